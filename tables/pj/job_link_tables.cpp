/*
 * Adds three calculated fields to the stored links between jobs and phases and keeps one of them,
 * the memo, in step with the row. The create methods define the fields and fetch their pointers,
 * DoLookupFields fills them from the company's memos, requests and jobs, and InternalPost writes
 * the memo back if it was edited. The modified flag joins these steps: loading clears it, editing
 * sets it, saving reads it. Company tables are used in place, so a lookup that narrows one has to
 * put it back.
 */
#include "tables/pj/job_link_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: where a link's memo is kept.
constexpr int32_t kMemoNumber = 200;
// The requests by type and phase, and the type of a job request.
constexpr int32_t kRequestsByPhase = 9;
constexpr int32_t kJobRequestType = 1;

}  // namespace

// The names given here are the ones DoCreateFields asks for, so the two lists have to change
// together, odd spelling included.
void TTablePjJobPhaseLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"ExtraDesc", pj::Label(u"Lýsing", 3049246), ftString, pj::kMemoTextSize, nullptr,
                 false, 0, 0);
  AddLookupField(u"LastWorked", pj::Label(u"Síðast unnið", 3049603), ftDate, 4, nullptr, false, 0,
                 0);
  AddLookupField(u"OrignalInOrderNumber", pj::Label(u"Staða í lista", 3049604), ftInteger, 4,
                 nullptr, false, 0, 0);
}

void TTablePjJobPhaseLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fExtraDesc = vqFieldByName(u"ExtraDesc", true);
  fLastWorked = vqFieldByName(u"LastWorked", true);
  fInOrderNumber = vqFieldByName(u"OrignalInOrderNumber", true);
  // Without this setting an edit would not show in Modified(), and InternalPost relies on that to
  // know whether the memo must be written.
  for (TvqField* field : {fExtraDesc, fLastWorked, fInOrderNumber}) {
    field->RecordModifiedOnChange = true;
  }
  Obj()->PhaseId()->Viewid = IDTABLEPJPHASES;
  Obj()->WorkGroup()->Viewid = IDTABLEGEDATAHEADS;
  HideField(Obj()->MaxTime());
}

// Reacts to the phase alone. A description already in the row is kept, so picking another phase
// later does not replace the text taken from the first one.
void TTablePjJobPhaseLink::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  PJJobPhaseLinkObject& row = *Obj();
  if (&field != row.PhaseId()) return;
  const String phase = field.GetAsString();
  if (phase.empty() || !row.Description()->GetAsString().empty()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The existence check also leaves the phase table on the phase it found, and the description is
  // then read from that row. Nothing that moves the table may come between the two.
  if (company.PjPhaseExists(phase, false)) {
    row.Description()->SetAsString(
        tables::PjPhaseTable(company).vqFieldByName(u"Description")->GetAsString());
  }
}

// Walks the job requests of this phase backwards in index order and takes the day of the first one
// marked as scheduled. The field stays empty when there is none.
void TTablePjJobPhaseLink::LookUpLastWorked() {
  TvqTable& requests = tables::GeRequestTable(DefaultDatabase(*this));
  const int32_t index = requests.IndexNumber();
  // Range and index are put back on the way out, whether the search found a request or not,
  // because other code may use the same request table.
  RestoreOnExit giveBack([&requests, index] {
    requests.CancelRange();
    requests.SetIndexNumber(index);
  });
  requests.SetIndexNumber(kRequestsByPhase);
  requests.SetRange({Variant::Integer(kJobRequestType), Variant::Str(Obj()->PhaseId()->GetAsString())});
  fLastWorked->Clear();
  for (requests.Last(); !requests.Bof(); requests.Prior()) {
    if (requests.vqFieldByName(u"Scheduled")->GetAsBoolean()) {
      // The whole part of the value is the day and the fraction the time, so 45000.75 is stored as
      // 45000.
      fLastWorked->SetAsDateTime(std::floor(requests.vqFieldByName(u"DateTimeFrom")->GetAsFloat()));
      break;
    }
  }
}

void TTablePjJobPhaseLink::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fExtraDesc != nullptr && fExtraDesc->Active()) {
    fExtraDesc->SetAsString(
        company.GetGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoNumber, pj::kMemoPage));
    // Filling the field counts as a change. Without this reset each loaded row would look edited
    // and its memo would be rewritten at the next save.
    fExtraDesc->SetModified(false);
  }
  if (fLastWorked != nullptr && fLastWorked->Active()) {
    LookUpLastWorked();
    fLastWorked->SetModified(false);
  }
  if (fInOrderNumber != nullptr && fInOrderNumber->Active()) {
    // The place in the list belongs to the job, not to the link, so it is read from the job row
    // that the existence check has just found.
    if (company.PjJobExists(Obj()->JobNumber()->GetAsString(), false)) {
      fInOrderNumber->SetAsInteger(
          tables::PjJobTable(company).vqFieldByName(u"InOrderNumber")->GetAsInteger());
    }
    fInOrderNumber->SetModified(false);
  }
}

void TTablePjJobPhaseLink::InternalPost() {
  const bool memoChanged = fExtraDesc != nullptr && fExtraDesc->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fExtraDesc->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    if (memoChanged) {
      // The memo is keyed by the link's record id, read after the row is written so that a new
      // link's memo hangs on the id it was stored with.
      DefaultDatabase(*this).InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoNumber,
                                                pj::kMemoPage, memo, pj::kMemoPrintWithLine,
                                                Database());
    }
  });
}

// Collects the failures of both fields and raises them together at the end. A number made up only
// of spaces counts as not entered.
void TTablePjJobPhaseLink::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PJJobPhaseLinkObject& row = *Obj();
  TValidationMessages messages(*this);
  const String job = row.JobNumber()->GetAsString();
  if (OnlySpaces(job)) messages.Fail(u"Slá verður inn verknúmer.", 3040797, row.JobNumber());
  if (!company.PjJobExists(job, false)) {
    messages.Fail(u"Verk %s er ekki til", {job}, 3040798, row.JobNumber());
  }
  const String phase = row.PhaseId()->GetAsString();
  if (OnlySpaces(phase)) messages.Fail(u"Slá verður inn verkþátt.", 3040799, row.PhaseId());
  if (!company.PjPhaseExists(phase, false)) {
    messages.Fail(u"Verkþáttur %s er ekki til í verkþáttaskrá", {phase}, 3040800, row.PhaseId());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
