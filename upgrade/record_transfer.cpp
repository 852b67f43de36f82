#include "upgrade/record_transfer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "db/database.h"
#include "upgrade/sync_table.h"

namespace brennic {

bool PosMemoConversionMode = false;

namespace {

// An extended-insert request stays well inside one 64 KB call.
constexpr size_t kBatchBytes = 60000;
constexpr size_t kBatchRecords = 4000;
constexpr int32_t kMessageEvery = 100;
constexpr size_t kPosMemoClearedBytes = 20;

class TRecordBatch {
 public:
  explicit TRecordBatch(TSyncTable& target) : fTarget(target) {}
  void Add(std::vector<uint8_t> record) {
    fBytes += 2 + record.size();
    fRecords.push_back(std::move(record));
    if (fBytes >= kBatchBytes || fRecords.size() >= kBatchRecords) Flush();
  }
  void Flush() {
    fTarget.InsertRawBatch(fRecords);
    fRecords.clear();
    fBytes = 0;
  }

 private:
  TSyncTable& fTarget;
  std::vector<std::vector<uint8_t>> fRecords;
  size_t fBytes = 0;
};

// The target image of the current source record.
std::vector<uint8_t> TargetImage(TSyncTable& source, TSyncTable& target, uint32_t copySize) {
  std::vector<uint8_t> image = source.CurrentRecordImage();
  std::vector<uint8_t> record(target.RecFixedSize(), 0);
  const int32_t memoAt = source.MemoOffset();
  std::vector<uint8_t> memo;
  if (target.VarRec() && memoAt >= 0 && target.MemoOffset() >= 0 &&
      static_cast<size_t>(memoAt) < image.size()) {
    memo.assign(image.begin() + memoAt, image.end());
    // A memo read from inside the fixed part (the old memo layout) ends at its last text byte.
    while (!memo.empty() && memo.back() == 0) memo.pop_back();
    if (PosMemoConversionMode && static_cast<uint32_t>(memoAt) < copySize) {
      const size_t n = std::min<size_t>(kPosMemoClearedBytes, copySize - memoAt);
      std::memset(image.data() + memoAt, 0, n);
    }
  }
  std::memcpy(record.data(), image.data(), std::min<size_t>(copySize, image.size()));
  if (target.VarRec()) record.insert(record.end(), memo.begin(), memo.end());
  return record;
}

void CopyRecords(TSyncTable& source, TSyncTable& target, const TOnMessage& onMessage) {
  const uint32_t copySize = std::min(source.RecFixedSize(), target.RecFixedSize());
  TRecordBatch batch(target);
  int32_t n = 0;
  source.First();
  while (!source.Eof()) {
    if (onMessage && ++n % kMessageEvery == 0) {
      onMessage(u"Transfer record:", source.TableName(), target.TableName(), n);
    }
    std::vector<uint8_t> record = TargetImage(source, target, copySize);
    if (target.VarRec()) {
      target.InsertRawRecord(record.data(), static_cast<uint32_t>(record.size()));
    } else {
      batch.Add(std::move(record));
    }
    source.Next();
  }
  batch.Flush();
}

}  // namespace

void TransferTableRecords(TSyncTable& source, TSyncTable& target, bool useTransaction,
                          const TOnProgressCount& onProgressCount, const TOnMessage& onMessage) {
  if (onMessage) onMessage(u"Transfering record:", String(), String(), 0);
  if (onProgressCount) onProgressCount(source.EstimatedRecordCount());
  // The record manager changes indexes only outside a transaction, so they are dropped before it
  // starts and rebuilt after it ends.
  std::vector<TRawIndexSpec> saved = target.RawIndexes();
  if (!saved.empty()) saved.erase(saved.begin());
  for (int32_t k = static_cast<int32_t>(saved.size()); k >= 1; --k) target.DropIndexAt(k);
  TvqDatabase* database = target.Database();
  if (useTransaction) database->StartTransaction();
  try {
    CopyRecords(source, target, onMessage);
    if (useTransaction) database->Commit();
  } catch (...) {
    if (!useTransaction) throw;
    database->Rollback();
    for (const TRawIndexSpec& index : saved) target.CreateIndexLike(index);
    throw;
  }
  for (const TRawIndexSpec& index : saved) target.CreateIndexLike(index);
  if (onProgressCount) onProgressCount(0);
}

}  // namespace brennic
