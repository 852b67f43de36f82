#include "upgrade/record_transfer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_insert_extended.h"
#include "upgrade/plain_sync_table.h"

namespace brennic {

bool PosMemoConversionMode = false;

namespace {

constexpr int32_t kMessageEvery = 100;

// The target's secondary keys come back exactly as they were: they are its template's.
void RecreateIndexes(TPlainSyncTable& target, const std::vector<TIndexSpec>& saved) {
  for (size_t k = 1; k < saved.size(); ++k) target.AddIndex(saved[k]);
}

// A variable-length target: one insert with the source's memo text, then its fixed bytes.
void InsertVariableRecord(TvqTable& source, TvqTable& target, uint32_t copySize) {
  std::vector<uint8_t> bytes(source.ActiveBuffer(), source.ActiveBuffer() + copySize);
  target.Insert();
  try {
    TvqField* sourceMemo = source.MemoField();
    TvqField* targetMemo = target.MemoField();
    if (sourceMemo != nullptr && targetMemo != nullptr) {
      targetMemo->SetAsString(sourceMemo->GetAsString());
      // The old memo layout keeps its text inside the fixed part: it must not come along.
      if (PosMemoConversionMode && static_cast<uint32_t>(sourceMemo->RecOffset()) < copySize) {
        const uint32_t end = std::min<uint32_t>(
            copySize, static_cast<uint32_t>(sourceMemo->RecOffset() + sourceMemo->GetDataSize()));
        std::fill(bytes.begin() + sourceMemo->RecOffset(), bytes.begin() + end, 0);
      }
    }
    std::memcpy(target.ActiveBuffer(), bytes.data(), copySize);
    target.Post();
  } catch (...) {
    if (target.State() == dsInsert) target.Cancel();
    throw;
  }
}

void CopyRecords(TvqTable& source, TvqTable& target, const TOnMessage& onMessage) {
  const uint32_t copySize = std::min(source.RecFixedSize(), target.RecFixedSize());
  std::unique_ptr<TTableInsertExtended> batch;
  if (!target.VarRec()) batch = std::make_unique<TTableInsertExtended>(target);
  int32_t n = 0;
  for (source.First(); !source.Eof(); source.Next()) {
    if (onMessage && ++n % kMessageEvery == 0) {
      onMessage(u"Transfer record:", source.TableName(), target.TableName(), n);
    }
    if (batch) {
      // The batch zero-fills what a shorter source lacks.
      batch->InsertRecord(std::span<const uint8_t>(source.ActiveBuffer(), copySize));
    } else {
      InsertVariableRecord(source, target, copySize);
    }
  }
  if (batch) batch->Post();
}

}  // namespace

void TransferTableRecords(TvqTable& source, TPlainSyncTable& target, bool useTransaction,
                          const TOnProgressCount& onProgressCount, const TOnMessage& onMessage) {
  if (onMessage) onMessage(u"Transfering record:", String(), String(), 0);
  target.TakeStampRecordsOff();
  // Switched off, a stamp would still go into an empty field; the fixed-length batch copies
  // bytes, and a variable-length row posted one by one must come over the same.
  target.KeepStampsAsTheyAre = true;
  if (onProgressCount) onProgressCount(source.EstimatedRecordCount());
  // The record manager changes indexes only outside a transaction, so they are dropped before it
  // starts and recreated after it ends.
  const std::vector<TIndexSpec> saved = target.IndexSpecs();
  for (int32_t k = static_cast<int32_t>(saved.size()) - 1; k >= 1; --k) target.DropIndex(k);
  TvqDatabase* database = target.Database();
  if (useTransaction) database->StartTransaction();
  try {
    CopyRecords(source, target, onMessage);
    if (useTransaction) database->Commit();
  } catch (...) {
    if (!useTransaction) throw;
    database->Rollback();
    RecreateIndexes(target, saved);
    throw;
  }
  RecreateIndexes(target, saved);
  if (onProgressCount) onProgressCount(0);
}

}  // namespace brennic
