// The dataset core: the state machine, one active record buffer, navigation, editing and their
// hook order, data events, the controls-disabled counter and the master-link observers. A table
// class derives from it and overrides the protected hooks; each public operation below is a
// fixed sequence of them (the .cpp files name the order next to each operation).
//
// Contract of the hooks: GetRecord fills the buffer only when it answers grOK; GetFieldData
// answers false (buffer untouched) when there is no current record, and with a null buffer only
// answers; SetFieldData with a null buffer stores an empty value. DataEvent(deFieldChange) carries
// the field as its info. Every operation raises EDatabaseError for a wrong state.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/dataset/dataset_error.h"
#include "platform/dataset/field_base.h"

namespace brennic {

// PERSISTENT ordinals of the framework (tested by number in places).
enum TDataSetState : int {
  dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue,
  dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening
};
enum TDataEvent : int {
  deFieldChange = 0, deRecordChange = 1, deDataSetChange = 2, deDataSetScroll = 3,
  deLayoutChange = 4, deUpdateRecord = 5, deUpdateState = 6, deCheckBrowseMode = 7
};
enum TGetMode : int { gmCurrent, gmNext, gmPrior };
enum TGetResult : int { grOK, grBOF, grEOF, grError };
enum TBookmarkFlag : int { bfCurrent, bfBOF, bfEOF, bfInserted };
enum TDataAction : int { daFail, daAbort, daRetry };
enum TResyncMode : int { rmExact = 1, rmCenter = 2 };

using TRecordBuffer = uint8_t*;
// The record manager's 4-byte record position; 0 = no record.
using TBookmark = uint32_t;

class DataSetCore;

// A detail that follows a master dataset.
class MasterLinkObserver {
 public:
  virtual ~MasterLinkObserver() = default;
  // The master moved, posted, cancelled or refreshed.
  virtual void MasterChanged() = 0;
  // The master closed.
  virtual void MasterDisabled() = 0;
  // The dataset that follows, for the circular-link check; may be null.
  virtual DataSetCore* DetailDataSet() const = 0;
};

class DataSetCore {
 public:
  using DataSetEvent = std::function<void(DataSetCore&)>;
  using DataSetErrorEvent = std::function<void(DataSetCore&, const EDatabaseError&, TDataAction&)>;
  using FilterRecordEvent = std::function<void(DataSetCore&, bool& accept)>;

  DataSetCore() = default;
  virtual ~DataSetCore() = default;
  DataSetCore(const DataSetCore&) = delete;
  DataSetCore& operator=(const DataSetCore&) = delete;

  TDataSetState State() const { return fState; }
  bool Active() const { return fState != dsInactive && fState != dsOpening; }
  void Open();
  void Close();
  void SetActive(bool value) { value ? Open() : Close(); }
  void CheckActive() const;
  void CheckInactive() const;
  // Posts a modified edit, cancels an unmodified one.
  void CheckBrowseMode();

  void First();
  void Last();
  void Next();
  void Prior();
  bool Bof() const { return fBof; }
  bool Eof() const { return fEof; }
  bool IsEmpty() const { return fRecordCount == 0; }
  void Refresh();
  void Resync(int modes);
  TBookmark GetBookmark() const;
  void GotoBookmark(TBookmark bookmark);

  void Insert();
  void Append();
  void Edit();
  // Virtual so that CheckBrowseMode posts through a dataset's own Post.
  virtual void Post();
  void Cancel();
  void Delete();
  bool Modified() const { return fModified; }
  virtual bool GetCanModify() const { return true; }

  // Nested; data events are held back while the count is above 0 and one change goes out when it
  // returns to 0.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return fDisableCount > 0; }

  // Fields are listed here, not owned.
  void AddField(TField* field);
  void RemoveField(TField* field);
  int FieldCount() const { return static_cast<int>(fFields.size()); }
  TField* Fields(int index) const { return fFields.at(index); }
  // By name, ASCII case ignored; FieldByName raises EDatabaseError when absent.
  TField* FindField(const String& name) const;
  TField* FieldByName(const String& name) const;

  // Observers are not owned; an observer removes itself before it goes.
  void AddMasterLinkObserver(MasterLinkObserver* observer);
  void RemoveMasterLinkObserver(MasterLinkObserver* observer);
  // True when dataSet follows this dataset through a chain of master links.
  bool IsLinkedTo(const DataSetCore* dataSet) const;

  DataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeInsert, AfterInsert,
      BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete,
      AfterDelete, BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh, OnNewRecord,
      OnCalcFields;
  FilterRecordEvent OnFilterRecord;
  DataSetErrorEvent OnPostError, OnDeleteError, OnEditError;

  // The table's field-data services (called by TField::GetData/SetData).
  virtual bool GetFieldData(const TField* field, uint8_t* buffer) const = 0;
  virtual void SetFieldData(TField* field, const uint8_t* buffer) = 0;

 protected:
  // Cursor.
  virtual void OpenCursor(bool infoQuery);
  virtual void CloseCursor();
  virtual void InternalOpen() = 0;
  virtual void InternalClose() = 0;
  // Buffers.
  virtual TRecordBuffer AllocRecordBuffer() = 0;
  virtual void FreeRecordBuffer(TRecordBuffer& buffer) = 0;
  virtual void InternalInitRecord(TRecordBuffer buffer) = 0;
  virtual void InitRecord(TRecordBuffer buffer);
  virtual void ClearBuffers();
  // The buffer no longer holds a record (a search that found nothing cleared it): the dataset is
  // empty until the next read; the ends and the cursor stay as they were.
  void ForgetActiveRecord() { fRecordCount = 0; }
  // As ForgetActiveRecord, the dataset then standing past its end (atEnd) or before its start:
  // a move away from that end reads from the key the search left behind.
  void ForgetActiveRecordAtEnd(bool atEnd) {
    fRecordCount = 0;
    fCurrentValid = false;
    fEof = atEnd;
    fBof = !atEnd;
  }
  virtual TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const = 0;
  virtual void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag) = 0;
  virtual TBookmark GetBookmarkData(TRecordBuffer buffer) const = 0;
  virtual void SetBookmarkData(TRecordBuffer buffer, TBookmark bookmark) = 0;
  // Navigation.
  virtual TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) = 0;
  virtual void InternalFirst() = 0;
  virtual void InternalLast() = 0;
  virtual void InternalGotoBookmark(TBookmark bookmark) = 0;
  virtual void InternalSetToRecord(TRecordBuffer buffer);
  virtual void InternalRefresh() = 0;
  // Editing.
  virtual void InternalInsert() {}
  virtual void InternalEdit() {}
  virtual void InternalPost() = 0;
  virtual void InternalCancel() {}
  virtual void InternalDelete() = 0;
  // Calculated fields.
  virtual void CalculateFields(TRecordBuffer buffer);
  virtual void ClearCalcFields(TRecordBuffer) {}
  // Gives each calculated field its place in the calculated area (its data size and a null byte).
  virtual void BindFields(bool binding);
  virtual void DestroyFields() { fFields.clear(); }
  // Framework dispatch; overrides call it.
  virtual void DataEvent(TDataEvent event, intptr_t info);
  // Event hooks: each fires its event when assigned.
  virtual void DoBeforeOpen(), DoAfterOpen(), DoBeforeClose(), DoAfterClose(), DoBeforeInsert(),
      DoAfterInsert(), DoBeforeEdit(), DoAfterEdit(), DoBeforePost(), DoAfterPost(),
      DoBeforeCancel(), DoAfterCancel(), DoBeforeDelete(), DoAfterDelete(), DoBeforeScroll(),
      DoAfterScroll(), DoBeforeRefresh(), DoAfterRefresh(), DoOnNewRecord(), DoOnCalcFields();

  void SetState(TDataSetState state);
  // A passing state (calculation, old values) without a data event; RestoreState undoes it.
  TDataSetState SetTempState(TDataSetState state);
  void RestoreState(TDataSetState state);
  void SetModified(bool value) { fModified = value; }
  // The cursor no longer stands on the active record ("current record := -1"): the next
  // UpdateCursorPos, and so the next move, edit, post or delete, puts it back there first.
  void CursorPosChanged() { fCurrentValid = false; }
  void UpdateCursorPos();
  bool CurrentValid() const { return fCurrentValid; }
  TRecordBuffer ActiveBuffer() const { return fActiveBuffer; }
  TRecordBuffer CalcBuffer() const { return fCalcBuffer; }
  int BufferRecordCount() const { return fRecordCount; }
  int32_t CalcFieldsSize() const { return fCalcFieldsSize; }
  void GetCalcFields(TRecordBuffer buffer);

 private:
  void ReadFirstAfterOpen();
  void MoveToEnd(bool first);
  void Step(bool forward);
  void BeginInsertAppend();
  void EndInsertAppend();
  void CheckOperation(void (DataSetCore::*operation)(), const DataSetErrorEvent& onError);
  void NotifyLinks(TDataEvent event);
  void FreeActiveBuffer();
  [[noreturn]] static void Error(const char16_t* message);

  TDataSetState fState = dsInactive;
  TDataSetState fDisableState = dsInactive;
  TDataEvent fEnableEvent = deDataSetChange;
  bool fPendingEvent = false;
  int fDisableCount = 0;
  int fRecordCount = 0;  // 0 or 1: the one buffer holds a record
  bool fBof = true;
  bool fEof = true;
  bool fModified = false;
  bool fCurrentValid = false;
  int32_t fCalcFieldsSize = 0;
  TRecordBuffer fActiveBuffer = nullptr;
  TRecordBuffer fCalcBuffer = nullptr;
  std::vector<TField*> fFields;
  std::vector<MasterLinkObserver*> fObservers;
};

}  // namespace brennic
