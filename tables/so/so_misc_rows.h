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
// Gives every row of the first owner to the second. A row the second owner has with the same
// sequence number is deleted first; a duplicate-key failure that finds no such row is raised.
// The range is given back also on failure.
void MoveTableSOMiscFromTo(TTableSOMisc& misc, int32_t tableIdFrom, int32_t recordIdFrom,
                           int32_t tableIdTo, int32_t recordIdTo);
// Copies every row of the first owner to the second through a second table object on the same
// database; a row the target has with the same sequence number is replaced only when
// overwriteExisting. The range is given back also on failure.
void CopyTableSOMiscFromTo(TTableSOMisc& misc, int32_t tableIdFrom, int32_t recordIdFrom,
                           int32_t tableIdTo, int32_t recordIdTo, bool overwriteExisting);
// Whether the owner's quality row (sequence number 1) has a box set; false without reading
// anything while control number 25765 is 0.
bool NeedsQualityCheckingConfirmation(TTableSOMisc& misc, int32_t tableId, int32_t recordId);

}  // namespace brennic
