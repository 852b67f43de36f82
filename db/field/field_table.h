// What a field and a field list need of the table they belong to. TvqTable implements it beside
// the dataset core; a field finds it as its dataset.
#pragma once

#include <cstdint>

#include "platform/dataset/dataset.h"
#include "platform/text.h"

namespace brennic {

class TvqField;

class FieldTable {
 public:
  virtual ~FieldTable() = default;

  // The file name and the two agent letters of the table's session, for messages.
  virtual String FieldTableName() const = 0;
  virtual String FieldTableAgentLetters() const = 0;
  virtual bool FieldTableIsOpen() const = 0;
  // The current index number and the field names of that index, for range messages of the field
  // lists; the names may raise while the definition is incomplete.
  virtual int32_t FieldTableIndexNumber() const = 0;
  virtual String FieldTableIndexFieldNames() const = 0;

  // The 16-bit length of the active record buffer's variable tail (the memo length).
  virtual uint16_t VariableTailLength() const = 0;
  virtual void SetVariableTailLength(uint16_t length) = 0;
  // The count of mandatory fields; DecMandatoryCount never goes below 0.
  virtual void IncMandatoryCount() = 0;
  virtual void DecMandatoryCount() = 0;
  // The table's field-change notification (does nothing while the table is being destroyed, while
  // its own field-change handling runs or without a handler).
  virtual void NotifyFieldChange(TvqField& field) = 0;
  virtual void LockDatachangeEvent() = 0;
  virtual void UnLockDatachangeEvent() = 0;
  // A passing state without a data event (internal calculation for ClearNoEvent); returns the
  // state before.
  virtual TDataSetState SetFieldTableTempState(TDataSetState state) = 0;
  virtual void RestoreFieldTableState(TDataSetState state) = 0;
  // The active record is read again on the next access ("current record := -1").
  virtual void InvalidateActiveRecord() = 0;
  virtual void SetTableModified() = 0;
  virtual void SetHasNewRecordValue() = 0;
  // The table class's field-activation hook; it may change active.
  virtual void FieldActivation(TvqField& field, bool& active) = 0;
};

}  // namespace brennic
