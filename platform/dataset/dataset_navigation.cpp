// Navigation of the dataset core. Every move is CheckBrowseMode, DoBeforeScroll, the reading
// hooks, a data event, DoAfterScroll:
//   First: ClearBuffers, InternalFirst, GetRecord gmNext        (deDataSetChange)
//   Last:  ClearBuffers, InternalLast, GetRecord gmPrior        (deDataSetChange)
//   Next / Prior: unless at the end, UpdateCursorPos, GetRecord gmNext / gmPrior
//                 (deDataSetScroll); a move that finds nothing leaves the cursor unknown
//   GotoBookmark: InternalGotoBookmark, Resync exact and centre
//   Refresh: the cursor back on the active record (always read again), DoBeforeRefresh,
//            InternalRefresh, Resync, DoAfterRefresh
#include "platform/dataset/dataset.h"

namespace brennic {

void DataSetCore::ClearBuffers() {
  fRecordCount = 0;
  fBof = fEof = false;
  fCurrentValid = false;
}

void DataSetCore::First() { MoveToEnd(true); }
void DataSetCore::Last() { MoveToEnd(false); }
void DataSetCore::Next() { Step(true); }
void DataSetCore::Prior() { Step(false); }

void DataSetCore::MoveToEnd(bool first) {
  CheckBrowseMode();
  DoBeforeScroll();
  ClearBuffers();
  first ? InternalFirst() : InternalLast();
  const bool found = GetRecord(fActiveBuffer, first ? gmNext : gmPrior, true) == grOK;
  fRecordCount = found ? 1 : 0;
  fCurrentValid = found;
  (first ? fBof : fEof) = true;
  (first ? fEof : fBof) = !found;
  DataEvent(deDataSetChange, 0);
  DoAfterScroll();
}

void DataSetCore::Step(bool forward) {
  CheckBrowseMode();
  DoBeforeScroll();
  bool& atEnd = forward ? fEof : fBof;
  if (atEnd) return;
  (forward ? fBof : fEof) = false;
  // The read goes on from the record shown, wherever the cursor went since.
  UpdateCursorPos();
  if (GetRecord(fActiveBuffer, forward ? gmNext : gmPrior, true) == grOK) {
    fRecordCount = 1;
    fCurrentValid = true;
    DataEvent(deDataSetScroll, 0);
  } else {
    atEnd = true;
    // The cursor stands past the end; the next move starts from the record shown.
    fCurrentValid = false;
    // Nothing shown and nothing found: an empty dataset has both ends.
    if (fRecordCount == 0) fBof = fEof = true;
  }
  DoAfterScroll();
}

// Puts the cursor back on the active record when it no longer stands there. Marked first, so
// that a dataset which finds the record gone can mark it again.
void DataSetCore::UpdateCursorPos() {
  if (fCurrentValid || fRecordCount == 0) return;
  fCurrentValid = true;
  InternalSetToRecord(fActiveBuffer);
}

void DataSetCore::InternalSetToRecord(TRecordBuffer buffer) {
  InternalGotoBookmark(GetBookmarkData(buffer));
}

void DataSetCore::Resync(int modes) {
  if (modes & rmExact) {
    CursorPosChanged();
    if (GetRecord(fActiveBuffer, gmCurrent, true) != grOK) Error(u"Record not found");
    fRecordCount = 1;
  } else if (GetRecord(fActiveBuffer, gmCurrent, false) == grOK ||
             GetRecord(fActiveBuffer, gmNext, false) == grOK ||
             GetRecord(fActiveBuffer, gmPrior, false) == grOK) {
    fRecordCount = 1;
  } else {
    fRecordCount = 0;
  }
  fCurrentValid = fRecordCount > 0;
  fBof = fEof = fRecordCount == 0;
  DataEvent(deDataSetChange, 0);
}

void DataSetCore::Refresh() {
  CheckBrowseMode();
  CursorPosChanged();
  UpdateCursorPos();
  DoBeforeRefresh();
  InternalRefresh();
  Resync(0);
  DoAfterRefresh();
}

TBookmark DataSetCore::GetBookmark() const {
  if (!Active() || fRecordCount == 0 || fState == dsInsert) return 0;
  return GetBookmarkData(fActiveBuffer);
}

void DataSetCore::GotoBookmark(TBookmark bookmark) {
  if (bookmark == 0) return;
  CheckBrowseMode();
  DoBeforeScroll();
  InternalGotoBookmark(bookmark);
  Resync(rmExact | rmCenter);
  DoAfterScroll();
}

}  // namespace brennic
