// Opening, closing and the state checks of the dataset core.
//
// Open:  DoBeforeOpen, OpenCursor (InternalOpen), AllocRecordBuffer, the first read
//        (GetRecord gmNext), state dsBrowse, DoAfterOpen, DoAfterScroll when not empty.
// Close: DoBeforeClose, FreeRecordBuffer, CloseCursor (InternalClose), state dsInactive (the
//        master-link observers hear "disabled"), DoAfterClose.
#include "platform/dataset/dataset.h"

namespace brennic {

void DataSetCore::Error(const char16_t* message) { throw EDatabaseError(message); }

void DataSetCore::Open() {
  if (Active()) return;
  DoBeforeOpen();
  // Set directly, so no event goes out. Active() stays false until SetState(dsBrowse), after the
  // first record has been read.
  fState = dsOpening;
  try {
    OpenCursor(false);
    fActiveBuffer = AllocRecordBuffer();
    fCalcBuffer = fActiveBuffer;
    ReadFirstAfterOpen();
  } catch (...) {
    // The buffer goes before the cursor, as in Close. CloseCursor runs even when OpenCursor itself
    // threw, so InternalClose must cope with a cursor that is only partly open.
    FreeActiveBuffer();
    fState = dsInactive;
    CloseCursor();
    throw;
  }
  SetState(dsBrowse);
  DoAfterOpen();
  if (!IsEmpty()) DoAfterScroll();
}

void DataSetCore::ReadFirstAfterOpen() {
  // The start is reported although a record may be shown; only fEof depends on whether the read
  // found one.
  fBof = true;
  fModified = false;
  if (GetRecord(fActiveBuffer, gmNext, true) == grOK) {
    fRecordCount = 1;
    fEof = false;
    fCurrentValid = true;
  } else {
    fRecordCount = 0;
    fEof = true;
    fCurrentValid = false;
  }
}

void DataSetCore::Close() {
  if (!Active()) return;
  DoBeforeClose();
  FreeActiveBuffer();
  CloseCursor();
  // The record count and the ends are reset before SetState, so observers told of the close
  // already see an empty dataset.
  fRecordCount = 0;
  fBof = fEof = true;
  fCurrentValid = false;
  SetState(dsInactive);
  DoAfterClose();
}

void DataSetCore::FreeActiveBuffer() {
  // There is no buffer yet when an open failed before AllocRecordBuffer returned.
  if (fActiveBuffer) FreeRecordBuffer(fActiveBuffer);
  fActiveBuffer = nullptr;
  fCalcBuffer = nullptr;
}

void DataSetCore::OpenCursor(bool) { InternalOpen(); }
void DataSetCore::CloseCursor() { InternalClose(); }

void DataSetCore::CheckActive() const {
  if (!Active()) Error(u"Cannot perform this operation on a closed dataset");
}

void DataSetCore::CheckInactive() const {
  if (Active()) Error(u"Cannot perform this operation on an open dataset");
}

void DataSetCore::CheckBrowseMode() {
  CheckActive();
  DataEvent(deCheckBrowseMode, 0);
  if (fState == dsEdit || fState == dsInsert) {
    // Sent before fModified is tested, so a field change made in answer to it still leads to Post
    // rather than Cancel.
    DataEvent(deUpdateRecord, 0);
    if (fModified) {
      Post();
    } else {
      Cancel();
    }
  } else if (fState == dsSetKey) {
    // The base Post returns without effect in dsSetKey; leaving that state is up to an override.
    Post();
  }
}

void DataSetCore::SetState(TDataSetState state) {
  // Setting the same state again sends no event and keeps fModified; a real change clears it.
  if (fState == state) return;
  fState = state;
  fModified = false;
  DataEvent(deUpdateState, 0);
}

TDataSetState DataSetCore::SetTempState(TDataSetState state) {
  const TDataSetState old = fState;
  fState = state;
  return old;
}

void DataSetCore::RestoreState(TDataSetState state) { fState = state; }

}  // namespace brennic
