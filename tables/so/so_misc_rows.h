// The operations on the miscellaneous rows (quality notes) a table keeps per row in SOHMISC.
#pragma once

#include <array>
#include <cstdint>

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

// Copies every row of one owner to another through a second table object on misc's database; a
// row the target already has under the same sequence number is replaced only when
// overwriteExisting is set. misc's range is given back also when a copy fails.
void CopyTableSOMiscFromTo(TTableSOMisc& misc, int32_t tableIdFrom, int32_t recordIdFrom,
                           int32_t tableIdTo, int32_t recordIdTo, bool overwriteExisting);

// Whether the owner's quality row (sequence 1) asks for a check; false while quality control is
// off in the company.
bool NeedsQualityCheckingConfirmation(TTableSOMisc& misc, int32_t tableId, int32_t recordId);

}  // namespace brennic
