#include "upgrade/record_transfer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_insert_extended.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/shared_keys.h"

namespace brennic {

bool PosMemoConversionMode = false;

namespace {

constexpr int32_t kMessageEvery = 100;

TTransferRecordFilter& RecordFilter() {
  static TTransferRecordFilter filter;
  return filter;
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
        std::fill(bytes.begin() + sourceMemo->RecOffset(), bytes.begin() + end, uint8_t{0});
      }
    }
    std::memcpy(target.ActiveBuffer(), bytes.data(), copySize);
    target.Post();
  } catch (...) {
    if (target.State() == dsInsert) target.Cancel();
    throw;
  }
}

constexpr char16_t kCannotBeCopied[] = u": the table cannot be copied, and it stays as it was.";

// A record the copy cannot place in the target: the copy stops, naming both records, the index
// and their value, and the caller keeps the old table as it was.
[[noreturn]] void RaiseUnplacedRecord(TPlainSyncTable& source, TPlainSyncTable& target,
                                      uint32_t position) {
  const std::vector<TIndexSpec> keys = target.IndexSpecs();
  for (size_t k = 0; k < keys.size(); ++k) {
    if (!IsUniqueKey(keys[k])) continue;
    const std::optional<TSharedKey> shared =
        FirstSharedKey(source, keys[k], static_cast<uint32_t>(target.RecFixedSize()));
    if (!shared) continue;
    throw Exception(SharedKeyText(static_cast<int32_t>(k), source.Directory() + source.TableName(),
                                  *shared) +
                    kCannotBeCopied + kSharedKeyRemedy);
  }
  throw Exception(Format(
      u"The record at position %d of table \"%s\" has the value of a unique key that another "
      u"record has (status %d): it cannot be copied, and the table stays as it was.",
      {static_cast<int64_t>(position), source.Directory() + source.TableName(),
       int32_t{engine::kStatusDuplicateKey}}));
}

bool IsDuplicateKey(const EvqDatabaseError& error) {
  return error.ErrorNumber() == engine::kStatusDuplicateKey;
}

// The target's secondary keys come back exactly as they were: they are its template's. A unique
// one the record manager refuses over two records names them by their positions in the source,
// the table the administrator knows, not in the copy.
void RecreateIndexes(TPlainSyncTable& source, TPlainSyncTable& target,
                     const std::vector<TIndexSpec>& saved) {
  for (size_t k = 1; k < saved.size(); ++k) {
    try {
      target.AddIndex(saved[k]);
    } catch (const EvqDatabaseError& error) {
      if (!IsDuplicateKey(error)) throw;
      const std::optional<TSharedKey> shared =
          FirstSharedKey(source, saved[k], static_cast<uint32_t>(target.RecFixedSize()));
      if (!shared) throw;
      const String table = source.Directory() + source.TableName();
      throw Exception(SharedKeyText(static_cast<int32_t>(k), table, *shared) + kCannotBeCopied +
                      kSharedKeyRemedy);
    }
  }
}

// A batch goes in whole or not at all: when the engine refuses it for a duplicate, its records
// go in one by one until the one that cannot be placed.
void PostBatch(TPlainSyncTable& source, TPlainSyncTable& target, TTableInsertExtended& batch,
               std::vector<uint32_t>& positions, uint32_t copySize) {
  try {
    batch.Post();
  } catch (const EvqDatabaseError& error) {
    if (!IsDuplicateKey(error)) throw;
    for (const uint32_t position : positions) {
      source.GotoBookmark(position);
      TTableInsertExtended single(target);
      single.InsertRecord(std::span<const uint8_t>(source.ActiveBuffer(), copySize));
      try {
        single.Post();
      } catch (const EvqDatabaseError& each) {
        if (IsDuplicateKey(each)) RaiseUnplacedRecord(source, target, position);
        throw;
      }
    }
    throw;
  }
  positions.clear();
}

// The source is read in the order of its records' positions, not along a key: a record that a
// damaged index lost, or one whose unique key another record has, is not passed over.
int32_t CopyRecords(TPlainSyncTable& source, TPlainSyncTable& target, const TOnMessage& onMessage) {
  const uint32_t copySize = std::min(source.RecFixedSize(), target.RecFixedSize());
  std::unique_ptr<TTableInsertExtended> batch;
  if (!target.VarRec()) batch = std::make_unique<TTableInsertExtended>(target);
  std::vector<uint32_t> batchPositions;
  std::vector<uint8_t> record;
  uint32_t length = 0, position = 0;
  int32_t n = 0, copied = 0;
  for (bool first = true; source.StepRecord(first, record, length, position); first = false) {
    ++copied;
    if (RecordFilter() && !RecordFilter()(position)) continue;
    if (onMessage && ++n % kMessageEvery == 0) {
      onMessage(u"Transfer record:", source.TableName(), target.TableName(), n);
    }
    if (batch) {
      if (batch->RecordCount() == batch->MaxRecordCount()) {
        PostBatch(source, target, *batch, batchPositions, copySize);
      }
      // The batch zero-fills what a shorter source lacks.
      batch->InsertRecord(
          std::span<const uint8_t>(record.data(), std::min(copySize, length)));
      batchPositions.push_back(position);
      continue;
    }
    // The memo text comes through the fields: the table's own buffer must hold the record.
    source.GotoBookmark(position);
    try {
      InsertVariableRecord(source, target, copySize);
    } catch (const EvqDatabaseError& error) {
      if (IsDuplicateKey(error)) RaiseUnplacedRecord(source, target, position);
      throw;
    }
  }
  if (batch) PostBatch(source, target, *batch, batchPositions, copySize);
  return copied;
}

// Before the copy can replace anything it must hold every record of the source: the count the
// source's file keeps, the records read and the records the target gained must agree.
void CheckEveryRecordCame(TPlainSyncTable& source, TPlainSyncTable& target, int32_t targetBefore,
                          int32_t copied) {
  const int32_t sourceCount = source.StoredRecordCount();
  const int32_t gained = target.StoredRecordCount() - targetBefore;
  if (copied == sourceCount && gained == copied) return;
  throw Exception(Format(
      u"The copy of table \"%s\" holds %d records, the table %d (%d read): the table stays as "
      u"it was.",
      {source.Directory() + source.TableName(), gained, sourceCount, copied}));
}

}  // namespace

void SetTransferRecordFilter(TTransferRecordFilter filter) { RecordFilter() = std::move(filter); }

void TransferTableRecords(TPlainSyncTable& source, TPlainSyncTable& target, bool useTransaction,
                          const TOnProgressCount& onProgressCount, const TOnMessage& onMessage) {
  if (onMessage) onMessage(u"Transfering record:", String(), String(), 0);
  target.TakeStampRecordsOff();
  // Switched off, a stamp would still go into an empty field; the fixed-length batch copies
  // bytes, and a variable-length row posted one by one must come over the same.
  target.KeepStampsAsTheyAre = true;
  // Where the fixed part comes over whole, so does the place of the memo it names; a new fixed
  // size moves the memo, and the post says where.
  target.KeepBlobFieldsAsTheyAre = source.RecFixedSize() == target.RecFixedSize();
  if (onProgressCount) onProgressCount(source.EstimatedRecordCount());
  // The record manager changes indexes only outside a transaction, so they are dropped before it
  // starts and recreated after it ends.
  const std::vector<TIndexSpec> saved = target.IndexSpecs();
  for (int32_t k = static_cast<int32_t>(saved.size()) - 1; k >= 1; --k) target.DropIndex(k);
  const int32_t targetBefore = target.StoredRecordCount();
  TvqDatabase* database = target.Database();
  if (useTransaction) database->StartTransaction();
  try {
    CheckEveryRecordCame(source, target, targetBefore, CopyRecords(source, target, onMessage));
    if (useTransaction) database->Commit();
  } catch (...) {
    if (!useTransaction) throw;
    database->Rollback();
    RecreateIndexes(source, target, saved);
    throw;
  }
  RecreateIndexes(source, target, saved);
  if (onProgressCount) onProgressCount(0);
}

}  // namespace brennic
