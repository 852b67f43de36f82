// Data events, the controls counter, master-link observers, fields and calculated fields of the
// dataset core.
#include <algorithm>

#include "platform/ascii_case_blind.h"
#include "platform/dataset/dataset.h"

namespace brennic {

#define BRENNIC_EVENT_HOOK(Hook, Event) \
  void DataSetCore::Hook() {            \
    if (Event) Event(*this);            \
  }
// An unassigned std::function tests false; calling it would throw std::bad_function_call.
BRENNIC_EVENT_HOOK(DoBeforeOpen, BeforeOpen)
BRENNIC_EVENT_HOOK(DoAfterOpen, AfterOpen)
BRENNIC_EVENT_HOOK(DoBeforeClose, BeforeClose)
BRENNIC_EVENT_HOOK(DoAfterClose, AfterClose)
BRENNIC_EVENT_HOOK(DoBeforeInsert, BeforeInsert)
BRENNIC_EVENT_HOOK(DoAfterInsert, AfterInsert)
BRENNIC_EVENT_HOOK(DoBeforeEdit, BeforeEdit)
BRENNIC_EVENT_HOOK(DoAfterEdit, AfterEdit)
BRENNIC_EVENT_HOOK(DoBeforePost, BeforePost)
BRENNIC_EVENT_HOOK(DoAfterPost, AfterPost)
BRENNIC_EVENT_HOOK(DoBeforeCancel, BeforeCancel)
BRENNIC_EVENT_HOOK(DoAfterCancel, AfterCancel)
BRENNIC_EVENT_HOOK(DoBeforeDelete, BeforeDelete)
BRENNIC_EVENT_HOOK(DoAfterDelete, AfterDelete)
BRENNIC_EVENT_HOOK(DoBeforeScroll, BeforeScroll)
BRENNIC_EVENT_HOOK(DoAfterScroll, AfterScroll)
BRENNIC_EVENT_HOOK(DoBeforeRefresh, BeforeRefresh)
BRENNIC_EVENT_HOOK(DoAfterRefresh, AfterRefresh)
BRENNIC_EVENT_HOOK(DoOnNewRecord, OnNewRecord)
BRENNIC_EVENT_HOOK(DoOnCalcFields, OnCalcFields)
#undef BRENNIC_EVENT_HOOK

void DataSetCore::DataEvent(TDataEvent event, intptr_t info) {
  if (event == deFieldChange) {
    const auto* field = reinterpret_cast<const TField*>(info);
    // Only these two kinds mark the record modified. A change to a field of another kind alone
    // leaves fModified as it was, and CheckBrowseMode then cancels the edit instead of posting it.
    if (field && (field->FieldKind() == fkData || field->FieldKind() == fkInternalCalc)) {
      fModified = true;
    }
  }
  // While controls are disabled, only events that matter to observers are remembered; a
  // deUpdateState counts just when it reports a close.
  if (fDisableCount == 0) {
    NotifyLinks(event);
  } else if (event == deDataSetChange || event == deDataSetScroll ||
             (event == deUpdateState && fState == dsInactive) || event == deLayoutChange) {
    fPendingEvent = true;
    // Once raised to deLayoutChange, the event stays so until the next outermost DisableControls:
    // a later deDataSetChange does not lower it.
    if (event == deUpdateState || event == deLayoutChange) fEnableEvent = deLayoutChange;
  }
}

// Observers follow moves and changes of the record set, and hear "disabled" when this closes.
void DataSetCore::NotifyLinks(TDataEvent event) {
  // A deUpdateState of an active dataset is neither case, so a step from dsBrowse to dsEdit tells
  // observers nothing.
  const bool disabled = !Active() && (event == deUpdateState || event == deLayoutChange);
  const bool changed = Active() && (event == deDataSetChange || event == deDataSetScroll ||
                                    event == deLayoutChange);
  if (!disabled && !changed) return;
  const std::vector<MasterLinkObserver*> observers = fObservers;  // an observer may detach
  for (MasterLinkObserver* observer : observers) {
    disabled ? observer->MasterDisabled() : observer->MasterChanged();
  }
}

void DataSetCore::DisableControls() {
  // Only the outermost call records the state and resets the pending event; a nested one would
  // lose what was held back so far.
  if (fDisableCount == 0) {
    fDisableState = fState;
    fEnableEvent = deDataSetChange;
    fPendingEvent = false;
  }
  ++fDisableCount;
}

void DataSetCore::EnableControls() {
  // A surplus call is ignored, so the count cannot go below 0.
  if (fDisableCount == 0) return;
  if (--fDisableCount > 0) return;
  // A dataset closed in the meantime reports MasterDisabled here, and the pending event below is
  // skipped. One closed and reopened has the same state as before, so only the pending
  // deLayoutChange goes out, as a single MasterChanged.
  if (fDisableState != fState) NotifyLinks(deUpdateState);
  if (fPendingEvent && fState != dsInactive) NotifyLinks(fEnableEvent);
  fPendingEvent = false;
}

void DataSetCore::AddMasterLinkObserver(MasterLinkObserver* observer) {
  // An observer added twice is listed once, hears each event once and is gone after one removal.
  if (std::find(fObservers.begin(), fObservers.end(), observer) == fObservers.end()) {
    fObservers.push_back(observer);
  }
}

void DataSetCore::RemoveMasterLinkObserver(MasterLinkObserver* observer) {
  fObservers.erase(std::remove(fObservers.begin(), fObservers.end(), observer), fObservers.end());
}

bool DataSetCore::IsLinkedTo(const DataSetCore* dataSet) const {
  for (const MasterLinkObserver* observer : fObservers) {
    const DataSetCore* detail = observer->DetailDataSet();
    // Searches depth first through the details of details. A detail that is this dataset itself is
    // compared but not entered, which would recurse without end.
    if (detail == dataSet || (detail && detail != this && detail->IsLinkedTo(dataSet))) {
      return true;
    }
  }
  return false;
}

void DataSetCore::AddField(TField* field) {
  fFields.push_back(field);
  field->SetDataSet(this);
}

void DataSetCore::RemoveField(TField* field) {
  fFields.erase(std::remove(fFields.begin(), fFields.end(), field), fFields.end());
  // The back pointer is cleared only while it still points here; a field added to another dataset
  // since then keeps its new one.
  if (field->DataSet() == this) field->SetDataSet(nullptr);
}

TField* DataSetCore::FindField(const String& name) const {
  // Every open binds its fields by name through here: no upper-case copies per comparison.
  const AsciiCaseBlindEqual same;
  for (TField* field : fFields) {
    // With two names that differ only in ASCII case, the field added first wins.
    if (same(field->FieldName(), name)) return field;
  }
  return nullptr;
}

TField* DataSetCore::FieldByName(const String& name) const {
  TField* field = FindField(name);
  if (!field) throw EDatabaseError(u"Field '" + name + u"' not found");
  return field;
}

void DataSetCore::BindFields(bool binding) {
  fCalcFieldsSize = 0;
  for (TField* field : fFields) {
    // Each calculated field takes its data size plus one null byte. With sizes 4 and 8 the offsets
    // are 0 and 5 and the area is 14 bytes. Other fields, and every field when unbinding, get -1.
    if (binding && field->Calculated()) {
      field->SetCalcOffset(fCalcFieldsSize);
      fCalcFieldsSize += field->GetDataSize() + 1;
    } else {
      field->SetCalcOffset(-1);
    }
  }
}

void DataSetCore::CalculateFields(TRecordBuffer buffer) {
  // Clearing comes before the event, or it would wipe the values the handler has just set.
  ClearCalcFields(buffer);
  DoOnCalcFields();
}

void DataSetCore::GetCalcFields(TRecordBuffer buffer) {
  if (fCalcFieldsSize == 0 && !OnCalcFields) return;
  // SetState would clear fModified and send deUpdateState; a calculation in the middle of an edit
  // must do neither. The old state comes back on an exception too, or the dataset would stay in
  // dsCalcFields.
  const TDataSetState old = SetTempState(dsCalcFields);
  fCalcBuffer = buffer;
  try {
    CalculateFields(buffer);
  } catch (...) {
    RestoreState(old);
    throw;
  }
  RestoreState(old);
}

}  // namespace brennic
