// The operations on the miscellaneous rows (quality notes) a table keeps per row in SOHMISC.
#pragma once

#include <array>

namespace brennic {

class SOMiscObject;
class TTableSOMisc;
class TvqField;
class TvqTable;

// The eight quality-note fields of a row, in the order the owning tables show them.
std::array<TvqField*, 8> QualityNoteFields(SOMiscObject& note);

// Deletes every row owned by the current row of masterTable (its table id and RecordId); the
// range is given back also when a delete fails.
void DeleteTableSOMisc(TTableSOMisc& misc, TvqTable& masterTable);

}  // namespace brennic
