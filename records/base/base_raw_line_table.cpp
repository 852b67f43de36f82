// The line's side of the head/line link: attaching, the head id and fixed line number of a new
// line, and the line writes that keep the head's counters in the same transaction.
//   Insert: DoBeforeInsert (SyncMasterToLine) -> DoOnNewRecord (RefreshHead -> AssignHeadId)
//           -> Post: DoBeforePost (AssignHeadId again) -> InternalPost
//   InternalPost / InternalDelete -> transaction { head: BeginHeadEdit, UpdateLineCounters,
//           PostHeadFromLine; inherited write }; a rollback gives the head back its pending edit
#include "records/base/base_raw_line_table.h"

#include "db/database.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "records/base/base_head_table.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"

namespace brennic {

BaseRawLineTable::BaseRawLineTable(TvqDatabase* database) : TvqTable(database) {}

BaseRawLineTable::~BaseRawLineTable() {
  if (fMasterIsSelfCreated) {
    FreeSelfCreatedMaster();
  } else if (fMasterTable) {
    if (fMasterTable->fDetailTable == this) fMasterTable->fDetailTable = nullptr;
    fMasterTable = nullptr;
  }
}

void BaseRawLineTable::ActiveMaster(BaseHeadTable* master, bool setRangeInDetail) {
  if (fSkipRefreshHead || fInActive) return;
  FlagScope active(fInActive, true);
  FlagScope noRange(fNotSetRangeInActiveMaster, !setRangeInDetail);
  if (fMasterTable) {
    if (!fMasterIsSelfCreated && fMasterTable->fDetailTable == this) fMasterTable->ActiveDetail(nullptr);
    if (fMasterIsSelfCreated && fMasterTable != master) FreeSelfCreatedMaster();
  }
  fMasterTable = master;
  if (!master) return;
  CheckTableActive();
  master->ActiveDetail(this);
}

// --- the head id and fixed number of a new line ---

void BaseRawLineTable::AssignHeadId(BaseHeadTable* master) {
  if (!master || fSkipRefreshHead || State() != dsInsert) return;
  const int32_t headId = master->RecordId() ? master->RecordId()->GetAsInteger() : 0;
  if (master == fMasterTable && MasterIsBlank()) {
    // A line under a head that has no row would be an orphan with fixed number 0.
    throw Exception(Format(u"Can not insert line in %s: the head with RecordId %d does not exist",
                           {TableName(), headId}));
  }
  if (headId == 0) throw Exception(u"Assigning Null to headid!");
  if (HeadId()) AssignValueNoChangeEvent(HeadId(), Variant::Integer(headId));
  TvqField* filler = FixedFiller();
  TvqField* headFiller = master->FixedFiller();
  if (!filler || !HasLineFixedNumber(*filler) || !headFiller || !HasHeadLineNumber(*headFiller)) return;
  SetLineFixedSeqNumber(*filler, HeadLineNextSeqNumber(*headFiller));
}

void BaseRawLineTable::RefreshHead(BaseHeadTable* master) {
  if (!fSkipRefreshHead) AssignHeadId(master);
}

void BaseRawLineTable::DoBeforeEdit() {
  SyncMasterToLine();
  TvqTable::DoBeforeEdit();
}

void BaseRawLineTable::DoBeforeInsert() {
  SyncMasterToLine();
  TvqTable::DoBeforeInsert();
}

void BaseRawLineTable::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  if (fMasterTable) RefreshHead(fMasterTable);
}

void BaseRawLineTable::DoBeforePost() {
  TvqTable::DoBeforePost();
  // The head's counter is read at post time: another line may have been posted meanwhile.
  if (fMasterTable && !fSkipRefreshHead && State() == dsInsert) AssignHeadId(fMasterTable);
}

// --- the line's writes ---

int32_t BaseRawLineTable::LineHeadId() const { return HeadId() ? HeadId()->GetAsInteger() : 0; }

void BaseRawLineTable::InternalPost() {
  // A head found again gives a new line its number as stored (and refuses it when it is gone).
  if (RefindMasterBeforeWrite()) AssignHeadId(fMasterTable);
  if (!MasterActive() || MasterIsBlank()) {
    TvqTable::InternalPost();
    return;
  }
  BaseHeadTable& head = *fMasterTable;
  const BaseHeadTable::PendingEdit pending = head.SavePendingEdit();
  const bool headWrites = !head.UpdatingDetail();
  TransactionScope transaction(*Database());
  try {
    if (HeadId() && HeadId()->GetAsInteger() == 0) throw Exception(u"Try to post Line with headId=0");
    if (headWrites) head.BeginHeadEdit();
    head.UpdateLineCounters(*this, false);
    if (headWrites) head.PostHeadFromLine();
    TvqTable::InternalPost();
    transaction.Commit();
  } catch (...) {
    transaction.Rollback();
    if (headWrites) head.RestorePendingEdit(pending);
    throw;
  }
}

bool BaseRawLineTable::LineInHeadRange() const {
  const bool onHeadRange = IndexNumber() == 0 && RangeStartActive() && RangeEndActive() &&
                           RangeStartList().Count() > 0 && RangeEndList().Count() > 0 &&
                           RangeStartList().Fields(0)->GetAsVariant() ==
                               RangeEndList().Fields(0)->GetAsVariant();
  if (onHeadRange) return true;
  const TvqField* headRecordId = fMasterTable->RecordId();
  return headRecordId && HeadId() && headRecordId->GetAsInteger() == HeadId()->GetAsInteger();
}

void BaseRawLineTable::InternalDelete() {
  if (!fCanDeleteLineSeperatly) RefindMasterBeforeWrite();
  if (!MasterActive() || fCanDeleteLineSeperatly || MasterIsBlank()) {
    TvqTable::InternalDelete();
    return;
  }
  BaseHeadTable& head = *fMasterTable;
  try {
    if (!LineInHeadRange()) {
      throw Exception(u"Can not delete line form " + TableName() + u" when no range is active!");
    }
    const bool countersKept = head.InDeleteProcess();
    const bool headWrites = !countersKept && !head.UpdatingDetail();
    const BaseHeadTable::PendingEdit pending = head.SavePendingEdit();
    TransactionScope transaction(*Database());
    try {
      if (headWrites) head.BeginHeadEdit();
      if (!countersKept) head.UpdateLineCounters(*this, true);
      if (headWrites) head.PostHeadFromLine();
      TvqTable::InternalDelete();
      transaction.Commit();
    } catch (...) {
      transaction.Rollback();
      if (headWrites) head.RestorePendingEdit(pending);
      throw;
    }
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

// --- index and key searches ---

double BaseRawLineTable::OldValueFloat(TvqField& field) {
  if (State() != dsEdit) return 0;
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsFloat();
}

Variant BaseRawLineTable::OldValue(TvqField& field) {
  if (State() != dsEdit) return Variant();
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsVariant();
}

void BaseRawLineTable::SetIndexNumber(int32_t value) {
  if (MasterActive() && !fMasterIsSelfCreated && value != 0) {
    throw Exception(u"Can not change index in _BaseRawLineTable if master active [" + TableName() +
                    u"]");
  }
  TvqTable::SetIndexNumber(value);
}

// The kernel's search ends any range: the head's range is set again afterwards, also when the
// search lands on another head's line.
bool BaseRawLineTable::Findkey(const std::vector<Variant>& keyValues) {
  const bool checked = MasterActive() && !fMasterIsSelfCreated &&
                       (IndexNumber() == 0 || RangeStartActive() || RangeEndActive());
  if (!checked) return TvqTable::Findkey(keyValues);
  const TvqField* headRecordId = fMasterTable->RecordId();
  const Variant headId = Variant::Integer(headRecordId ? headRecordId->GetAsInteger() : 0);
  const bool found = TvqTable::Findkey(keyValues);
  if (found && HeadId() && HeadId()->GetAsVariant() != headId) {
    SetRange(headId);
    throw Exception(u"Error Detail Findkey out of range!");
  }
  const TvqTableBookmark bookmark = found ? GetBookmark() : 0;
  SetRange(headId);
  if (found) GotoBookmark(bookmark);
  return found;
}

}  // namespace brennic
