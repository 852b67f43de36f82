// Copies every record of one open table into another whose fixed part may be shorter or longer,
// without business rules: the target's stamps are off, its secondary indexes are dropped before
// the copy and recreated after it, fixed-length targets are filled by the engine's extended
// insert and variable-length ones record by record with their memo text.
#pragma once

#include <cstdint>
#include <functional>

#include "upgrade/progress_handlers.h"

namespace brennic {

class TPlainSyncTable;

// True only while the synchronisation converts the old point-of-sale memo table: the source's
// memo text then leaves the copied fixed part.
extern bool PosMemoConversionMode;

// The target's secondary keys are recreated with their numbers, segments, flags and collating
// sequence. Each target record gets the first min(fixed sizes) bytes of its source record and zeros after
// them; a variable-length target also gets the source's memo text when both have a memo field.
// The source is read by record position, every record of it. A record that cannot be placed
// (its unique key is another's) raises, naming its position; so does a copy whose record count
// is not the source's. Raises on failure: without useTransaction the records inserted so far
// stay and the dropped indexes are not recreated (callers copy into a fresh file that they
// discard); with it every record is rolled back and the indexes are recreated.
void TransferTableRecords(TPlainSyncTable& source, TPlainSyncTable& target, bool useTransaction,
                          const TOnProgressCount& onProgressCount, const TOnMessage& onMessage);

// A test seam: asked of each source record the copy reads, by its position; false leaves the
// record out of the target, as an insert the record manager lost without a word would.
using TTransferRecordFilter = std::function<bool(uint32_t position)>;
void SetTransferRecordFilter(TTransferRecordFilter filter);

}  // namespace brennic
