// The operations on the miscellaneous rows (quality notes) a table keeps per row in SOHMISC.
#pragma once

namespace brennic {

class TTableSOMisc;
class TvqTable;

// Deletes every row owned by the current row of masterTable (its table id and RecordId); the
// range is given back also when a delete fails.
void DeleteTableSOMisc(TTableSOMisc& misc, TvqTable& masterTable);

}  // namespace brennic
