// A table stand-in for field tests: one record of bytes that data fields read and write at their
// RecOffset, and counters for what the field asks of its table.
#pragma once

#include <cstring>
#include <vector>

#include "db/field/field.h"
#include "db/field/field_table.h"
#include "platform/dataset/dataset.h"

namespace brennic {

class FakeFieldTable : public DataSetCore, public FieldTable {
 public:
  // The record starts zeroed. A field's offset plus its size must stay within recordSize, because
  // the copies below do no range check.
  explicit FakeFieldTable(size_t recordSize = 64) : record(recordSize, 0) {}

  std::vector<uint8_t> record;
  bool hasRecord = true;
  bool open = true;
  uint16_t tailLength = 0;
  int mandatoryCount = 0;
  int fieldChanges = 0;
  int lockDepth = 0;
  int maxLockDepth = 0;
  int invalidations = 0;
  bool tableModified = false;
  bool hasNewRecordValue = false;
  TDataSetState tempState = dsBrowse;
  // Starts different from tempState, so a test can tell that a write has taken place from the
  // state it left here.
  TDataSetState stateDuringClear = dsInactive;

  // Field data at the field's offset.
  bool GetFieldData(const TField* field, uint8_t* buffer) const override {
    // Without a record the answer is false and the buffer stays untouched. A null buffer with a
    // record present merely asks whether there is one, and gets true.
    if (!hasRecord) return false;
    // RecOffset belongs to TvqField, so the fields attached to this table must be of that class;
    // the cast does not check it.
    const auto* f = static_cast<const TvqField*>(field);
    if (buffer) std::memcpy(buffer, record.data() + f->RecOffset(), f->GetDataSize());
    return true;
  }
  void SetFieldData(TField* field, const uint8_t* buffer) override {
    auto* f = static_cast<TvqField*>(field);
    // Taken on every write, clearing or not: it keeps the temporary state that was in force when
    // the field stored its bytes.
    stateDuringClear = tempState;
    if (buffer) {
      std::memcpy(record.data() + f->RecOffset(), buffer, f->GetDataSize());
    } else {
      // A null buffer clears the field: its own bytes become zero and its neighbours in the record
      // keep theirs.
      std::memset(record.data() + f->RecOffset(), 0, f->GetDataSize());
    }
  }

  String FieldTableName() const override { return u"/data/GECUST"; }
  String FieldTableAgentLetters() const override { return u"AA"; }
  bool FieldTableIsOpen() const override { return open; }
  int32_t FieldTableIndexNumber() const override { return 2; }
  String FieldTableIndexFieldNames() const override { return u"Number;Name"; }
  uint16_t VariableTailLength() const override { return tailLength; }
  void SetVariableTailLength(uint16_t length) override { tailLength = length; }
  void IncMandatoryCount() override { ++mandatoryCount; }
  // Stops at zero, so surplus decrements do not drive the count negative.
  void DecMandatoryCount() override { mandatoryCount = mandatoryCount > 0 ? mandatoryCount - 1 : 0; }
  void NotifyFieldChange(TvqField&) override { ++fieldChanges; }
  // The depth is raised first and then compared, so one lock gives a maximum of 1. The maximum
  // stays after unlocking, which lets a test see that a lock was held during an operation that has
  // ended.
  void LockDatachangeEvent() override { maxLockDepth = std::max(maxLockDepth, ++lockDepth); }
  void UnLockDatachangeEvent() override { --lockDepth; }
  TDataSetState SetFieldTableTempState(TDataSetState state) override {
    // The previous state goes back to the caller, who hands it to RestoreFieldTableState when
    // done.
    const TDataSetState old = tempState;
    tempState = state;
    return old;
  }
  void RestoreFieldTableState(TDataSetState state) override { tempState = state; }
  void InvalidateActiveRecord() override { ++invalidations; }
  void SetTableModified() override { tableModified = true; }
  void SetHasNewRecordValue() override { hasNewRecordValue = true; }
  void FieldActivation(TvqField&, bool&) override {}

  // A data field of this table.
  TvqField& AddDataField(const String& name, int32_t code, int32_t size, uint16_t offset = 0) {
    // The table owns the field through a unique_ptr, so the returned reference stays valid when
    // later additions make the vector grow. Fields added without an offset all start at byte 0 and
    // overlap.
    fields.push_back(std::make_unique<TvqField>());
    TvqField& field = *fields.back();
    field.SetFieldName(name);
    AddField(&field);
    field.SetInternalDataType(code);
    field.SetDataSize(size);
    field.SetRecOffset(offset);
    return field;
  }

 protected:
  void InternalOpen() override {}
  void InternalClose() override {}
  // The buffer handed out is the storage of the record vector itself, so freeing it only clears
  // the caller's pointer.
  TRecordBuffer AllocRecordBuffer() override { return record.data(); }
  void FreeRecordBuffer(TRecordBuffer& buffer) override { buffer = nullptr; }
  void InternalInitRecord(TRecordBuffer) override {}
  TBookmarkFlag GetBookmarkFlag(TRecordBuffer) const override { return bfCurrent; }
  void SetBookmarkFlag(TRecordBuffer, TBookmarkFlag) override {}
  TBookmark GetBookmarkData(TRecordBuffer) const override { return 1; }
  void SetBookmarkData(TRecordBuffer, TBookmark) override {}
  TGetResult GetRecord(TRecordBuffer, TGetMode, bool) override { return grOK; }
  void InternalFirst() override {}
  void InternalLast() override {}
  void InternalGotoBookmark(TBookmark) override {}
  void InternalRefresh() override {}
  void InternalPost() override {}
  void InternalDelete() override {}

 private:
  std::vector<std::unique_ptr<TvqField>> fields;
};

// A holder field (kind ifkBuffer) with its own value buffer.
inline std::unique_ptr<TvqField> MakeBufferField(int32_t code, int32_t size,
                                                 const String& name = u"Value") {
  auto field = std::make_unique<TvqField>();
  field->SetFieldName(name);
  field->SetInternalDataType(code);
  field->MakeHolder(ifkBuffer, size);
  return field;
}

}  // namespace brennic
