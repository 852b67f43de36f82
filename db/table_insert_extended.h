// A batch of records written to one table with a single Insert Extended call of the record
// manager. The records go to the file in the order they were added and bypass the table's
// posting rules, stamps and change log. The caller posts the last, partly filled batch itself;
// records not posted are lost when the batch is freed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brennic {

class TvqTable;

// How many records of a fixed length one batch holds and the size of its buffer: u16 count, then
// per record a u16 length and the record. A batch aims at 61,437 bytes but always holds at least
// one record, so that long records (up to the engine's 65,535 bytes) still go in.
struct InsertExtendedBatchSize {
  uint32_t extRecordLength;  // record length + 2
  uint32_t maxRecordCount;
  uint32_t bufferSize;
};
InsertExtendedBatchSize InsertExtendedBatchSizeFor(uint32_t fixedRecordLength);

class TTableInsertExtended {
 public:
  // The table must be open: the batch takes its fixed record length now. Not owned.
  explicit TTableInsertExtended(TvqTable& table);
  TTableInsertExtended(const TTableInsertExtended&) = delete;
  TTableInsertExtended& operator=(const TTableInsertExtended&) = delete;

  // Adds the first fixed-record-length bytes of record (zeros for what a shorter record lacks);
  // posts the batch first when it is full.
  void InsertRecord(std::span<const uint8_t> record);
  // Writes the batch; nothing when it is empty. A non-zero status raises EvqDatabaseError
  // "Insert extended error %d in table "%s"" with the status and keeps the batch.
  void Post();

  uint32_t RecordCount() const { return fRecordCount; }
  uint32_t MaxRecordCount() const { return fSize.maxRecordCount; }

 private:
  InsertExtendedBatchSize fSize;
  uint32_t fRecordLength;
  uint32_t fRecordCount = 0;
  std::vector<uint8_t> fRecords;
  TvqTable& fTable;
};

}  // namespace brennic
