// The detail side of a master/detail pair, and the table's data-event dispatch.
//
// While the link is active (master and detail open, a master set), every move of the master
// sets the detail's range to the master's link-field values on the detail's current index and
// puts the detail on its first record; a master that keeps its link values leaves the detail
// where it is. The master's closing cancels the range.
#include <algorithm>
#include <climits>
#include <exception>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_padding.h"
#include "db/table/table.h"
#include "platform/dataset/master_data_link.h"

namespace brennic {

DataSetCore* TvqTable::MasterSource() const { return fMasterLink->DataSource(); }

void TvqTable::SetMasterSource(DataSetCore* value) {
  if (value && (value == this || IsLinkedTo(value))) {
    RaiseDatabaseError(u"CircularDataLink in table \"%s\"", {DirectoryAndName()},
                       kErrCircularDataLink);
  }
  fMasterLink->SetDataSource(value);
}

String TvqTable::MasterFields() const { return fMasterLink->FieldNames(); }

void TvqTable::SetMasterFields(const String& value) { fMasterLink->SetFieldNames(value); }

void TvqTable::MasterChanged() {
  SafeCheckBrowseMode();
  ApplyMasterRange();
}

void TvqTable::MasterDisabled() { CancelRange(); }

void TvqTable::ApplyMasterRange() {
  const std::vector<TField*> master = fMasterLink->Fields();
  const int count = static_cast<int>(master.size());
  // The detail's index may have fewer fields than the link: the range restricts those it has.
  // The count stays the link's; what reads it (the range terms, a copy of the range, an index
  // change) takes no more fields than the range lists hold.
  const int restricted = std::min(count, fRangeStartList->Count());
  if (fRangeStartActive && fRangeEndActive && fRangeActiveCount == count) {
    bool same = true;
    for (int i = 0; i < restricted && same; ++i) {
      const String text = master[i]->GetAsString();
      same = fRangeStartList->Fields(i)->GetAsString() == text &&
             (i >= fRangeEndList->Count() || fRangeEndList->Fields(i)->GetAsString() == text);
    }
    if (same) return;
  }
  CancelRange();
  for (int i = 0; i < count; ++i) {
    const String text = master[i]->GetAsString();
    if (i < fRangeStartList->Count()) {
      fRangeStartList->Fields(i)->SetAsString(text);
      fRangeStartActive = true;
    }
    if (i < fRangeEndList->Count()) {
      fRangeEndList->Fields(i)->SetAsString(text);
      fRangeEndActive = true;
    }
  }
  PadRangeFields(count, count);
  DisableControls();
  try {
    fRangeActiveCount = count;
    ClearBuffers();
    ClearActiveRecordBuffers();
    DataEvent(deDataSetChange, 0);
    CursorPosChanged();
    First();
    if (OnRecordChange) OnRecordChange(*this, INT_MAX);
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
}

// --- data events ---

// The hook's own changes of fields run under the lock and do not call it again. A hook that asks
// for a focus field has the field-change event fired for the changed field, also when the hook
// failed (it typically names the field it complains about); there are no controls to focus, so
// the request stays readable in FocusControlField.
void TvqTable::RunFieldChangeHook(TvqField& field) {
  std::exception_ptr failure;
  LockDatachangeEvent();
  fFocusControlField = nullptr;
  try {
    DoFieldChange(field);
  } catch (...) {
    failure = std::current_exception();
  }
  UnLockDatachangeEvent();
  if (fFocusControlField) FireFieldChange(field);
  if (failure) std::rethrow_exception(failure);
}

void TvqTable::DataEvent(TDataEvent event, intptr_t info) {
  auto* field = event == deFieldChange ? dynamic_cast<TvqField*>(reinterpret_cast<TField*>(info))
                                       : nullptr;
  if (event == deUpdateState) fWasOpening = false;
  const TDataEvent before = fEvent;
  TvqField* changingBefore = fFieldChanging;
  fEvent = event;
  fFieldChanging = field;
  try {
    if (field && !fInDoFieldChange) RunFieldChangeHook(*field);
    DataSetCore::DataEvent(event, info);
  } catch (...) {
    fEvent = before;
    fFieldChanging = changingBefore;
    throw;
  }
  fEvent = before;
  fFieldChanging = changingBefore;
}

}  // namespace brennic
