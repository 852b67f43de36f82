// One dictionary table (TABLEDEF, FIELDDEF or FIELDSET) read and written through the record
// manager under the system database's session: open read-only or normal, find by a key prefix,
// walk a prefix, insert, update, delete, add a key. Records are byte images of at least the
// file's record length. Engine failures other than "not found" raise EvqDatabaseError with the
// engine status.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "db/dictionary_layouts.h"
#include "db/record_manager_calls.h"
#include "platform/text.h"

namespace brennic {

class TvqDatabase;

using DictionaryRecord = std::vector<uint8_t>;

class DictionaryTable {
 public:
  // recordLength: the file's fixed record length; records are at least recordBufferSize bytes.
  DictionaryTable(TvqDatabase& database, String tableName, uint32_t recordLength,
                  uint32_t recordBufferSize, std::vector<DictionaryKey> keys);
  ~DictionaryTable();
  DictionaryTable(const DictionaryTable&) = delete;
  DictionaryTable& operator=(const DictionaryTable&) = delete;

  const String& TableName() const { return fTableName; }
  void SetTableName(const String& name) { fTableName = name; }
  // The data directory's SYSTEM folder + TableName.
  String FilePath() const;
  bool Exists() const;

  // Opens in the mode unless already open in it (reopens otherwise).
  void Open(bool writable);
  void Close();
  bool Active() const { return fOpen; }
  // While a hold lasts the table stays open between calls (ClosesOnExit leaves it open); the last
  // hold's end closes it.
  void Hold() { ++fHolds; }
  void EndHold();
  bool Held() const { return fHolds > 0; }

  DictionaryRecord NewRecord() const { return DictionaryRecord(fRecordBufferSize, 0); }
  // Walks the records whose first `given` key segments equal those of probe, in key order; each
  // is passed to visit, which answers false to stop. visit must not insert or delete.
  void ForEach(int keyNumber, const DictionaryRecord& probe, int given,
               const std::function<bool(DictionaryRecord&)>& visit);
  // Whether the first `given` segments of key keyNumber are equal in a and b.
  bool SameKeyPrefix(int keyNumber, const DictionaryRecord& a, const DictionaryRecord& b,
                     int given) const {
    return SamePrefix(fKeys.at(static_cast<size_t>(keyNumber)), a, b, given);
  }
  // The first such record into found; false when there is none.
  bool FindKey(int keyNumber, const DictionaryRecord& probe, int given, DictionaryRecord& found);
  void Insert(DictionaryRecord& record);
  // Update acts on the record read last.
  void Update(DictionaryRecord& record);
  // Deletes the record of that record id (key 0); nothing when there is none.
  void DeleteRecordId(int32_t recordId);
  int KeyCount();
  // Adds key keyNumber (the file's key count) over every record.
  void CreateKey(const DictionaryKey& key, int keyNumber);
  // Tells the table the layout of a key the file already has beyond those it was made with.
  void DeclareKey(const DictionaryKey& key, int keyNumber);

 private:
  int16_t Call(uint16_t operation, void* data, uint32_t& length, int keyNumber);
  void Check(int16_t status, const char16_t* what);
  KeyBufferType KeyOf(const DictionaryKey& key, const DictionaryRecord& record, int given) const;
  bool SamePrefix(const DictionaryKey& key, const DictionaryRecord& a, const DictionaryRecord& b,
                  int given) const;

  TvqDatabase& fDatabase;
  String fTableName;
  uint32_t fRecordLength;
  uint32_t fRecordBufferSize;
  std::vector<DictionaryKey> fKeys;
  TPositionBlock fBlock;
  KeyBufferType fKey;
  bool fOpen = false;
  bool fWritable = false;
  int fHolds = 0;
};

// Closes a dictionary table when the scope ends, also when an exception leaves: between calls the
// dictionary's tables stay closed, unless a hold keeps them open.
class ClosesOnExit {
 public:
  explicit ClosesOnExit(DictionaryTable& table) : fTable(table) {}
  ~ClosesOnExit() {
    if (!fTable.Held()) fTable.Close();
  }
  ClosesOnExit(const ClosesOnExit&) = delete;
  ClosesOnExit& operator=(const ClosesOnExit&) = delete;

 private:
  DictionaryTable& fTable;
};

}  // namespace brennic
