// Editing of the dataset core:
//   Insert / Append: CheckBrowseMode, DoBeforeInsert, DoBeforeScroll, InternalInsert, InitRecord
//                    (InternalInitRecord, ClearCalcFields, bookmark flag bfInserted, or bfEOF for
//                    an append), state dsInsert, DoOnNewRecord, deDataSetChange, DoAfterInsert,
//                    DoAfterScroll
//   Edit:   CheckBrowseMode, DoBeforeEdit, UpdateCursorPos, InternalEdit, GetCalcFields, state
//           dsEdit, deRecordChange, DoAfterEdit (an empty dataset inserts instead)
//   Post:   deUpdateRecord, DoBeforePost, UpdateCursorPos, InternalPost, state dsBrowse, Resync,
//           DoAfterPost
//   Cancel: DoBeforeCancel, UpdateCursorPos, InternalCancel, state dsBrowse, Resync,
//           DoAfterCancel, and DoAfterScroll after an insert
//   Delete: DoBeforeDelete, DoBeforeScroll, UpdateCursorPos, InternalDelete, state dsBrowse,
//           Resync (the table reads on from the deleted position), DoAfterDelete, DoAfterScroll
// InternalEdit, InternalPost and InternalDelete run under their error events: daFail passes the
// error on, daAbort ends silently, daRetry runs the hook again.
#include "platform/dataset/dataset.h"

namespace brennic {

void DataSetCore::CheckOperation(void (DataSetCore::*operation)(),
                                 const DataSetErrorEvent& onError) {
  for (;;) {
    try {
      (this->*operation)();
      return;
    } catch (const EDatabaseError& error) {
      TDataAction action = daFail;
      if (onError) onError(*this, error, action);
      if (action == daFail) throw;
      if (action == daAbort) Abort();
    }
  }
}

void DataSetCore::InitRecord(TRecordBuffer buffer) {
  InternalInitRecord(buffer);
  ClearCalcFields(buffer);
  SetBookmarkFlag(buffer, bfInserted);
}

void DataSetCore::BeginInsertAppend() {
  CheckBrowseMode();
  if (!GetCanModify()) Error(u"Cannot modify a read-only dataset");
  DoBeforeInsert();
  DoBeforeScroll();
  UpdateCursorPos();
  InternalInsert();
}

void DataSetCore::EndInsertAppend() {
  fBof = fEof = false;
  fCurrentValid = false;
  SetState(dsInsert);
  try {
    DoOnNewRecord();
  } catch (...) {
    SetState(dsBrowse);
    Resync(0);
    throw;
  }
  fModified = false;
  DataEvent(deDataSetChange, 0);
  DoAfterInsert();
  DoAfterScroll();
}

void DataSetCore::Insert() {
  BeginInsertAppend();
  InitRecord(fActiveBuffer);
  EndInsertAppend();
}

void DataSetCore::Append() {
  BeginInsertAppend();
  InitRecord(fActiveBuffer);
  SetBookmarkFlag(fActiveBuffer, bfEOF);
  EndInsertAppend();
}

void DataSetCore::Edit() {
  if (fState == dsEdit || fState == dsInsert) return;
  CheckActive();
  if (IsEmpty()) {
    Insert();
    return;
  }
  CheckBrowseMode();
  if (!GetCanModify()) Error(u"Cannot modify a read-only dataset");
  DoBeforeEdit();
  UpdateCursorPos();
  CheckOperation(&DataSetCore::InternalEdit, OnEditError);
  GetCalcFields(fActiveBuffer);
  SetState(dsEdit);
  DataEvent(deRecordChange, 0);
  DoAfterEdit();
}

void DataSetCore::Post() {
  DataEvent(deUpdateRecord, 0);
  if (fState != dsEdit && fState != dsInsert) return;
  DataEvent(deCheckBrowseMode, 0);
  DoBeforePost();
  UpdateCursorPos();
  CheckOperation(&DataSetCore::InternalPost, OnPostError);
  SetState(dsBrowse);
  Resync(0);
  DoAfterPost();
}

void DataSetCore::Cancel() {
  if (fState != dsEdit && fState != dsInsert) return;
  DataEvent(deCheckBrowseMode, 0);
  DoBeforeCancel();
  const bool wasInsert = fState == dsInsert;
  UpdateCursorPos();
  InternalCancel();
  SetState(dsBrowse);
  Resync(0);
  DoAfterCancel();
  if (wasInsert) DoAfterScroll();
}

void DataSetCore::Delete() {
  CheckActive();
  if (fState == dsInsert) {
    Cancel();
    return;
  }
  if (IsEmpty()) Error(u"Cannot perform this operation on an empty dataset");
  DataEvent(deCheckBrowseMode, 0);
  DoBeforeDelete();
  DoBeforeScroll();
  UpdateCursorPos();
  CheckOperation(&DataSetCore::InternalDelete, OnDeleteError);
  SetState(dsBrowse);
  Resync(0);
  DoAfterDelete();
  DoAfterScroll();
}

}  // namespace brennic
