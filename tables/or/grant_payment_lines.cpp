/*
 * Keeps the counters and batch status of a grant payment head in step with its lines, and fills
 * the lines' display fields from funds, grants and applications. Posts and deletes of open lines
 * bracket their counter changes with the head's EditFromLine and PostFromLine, inside one
 * transaction with the line itself. The head comes from the detail link; without one a post is
 * stored alone, while a delete opens a head table of its own. The application tables are opened
 * when a lookup needs them and freed in the destructor. The posted variant reuses all of this with
 * a flag that switches the counting off.
 */
#include "tables/or/grant_payment_lines.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/grant_payment_tables.h"
#include "tables/or/missing_head.h"
#include "companydb/generated/or_tables.h"

namespace brennic {
namespace {

using grant_payments::kLineInError;
using grant_payments::kLinePaid;
using grant_payments::kLineBooked;
using grant_payments::kBatchNotSent;
using grant_payments::kBatchFinished;
using grant_payments::kBatchCancelled;
using grant_payments::kBatchBooked;

// The index whose key is the application line's own id, as the search in LookupTaxPeriod needs.
constexpr int32_t kApplicationLinesByLineId = 1;
constexpr int32_t kPaymentCustomerLink = 1;

// One display column of a payment line. The name has to match the one DoCreateFields searches for.
struct PaymentLineCalcField {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  TFieldType type;
  int32_t size;
};
// A new row creates a field, but it stays empty until DoCreateFields binds it and DoLookupFields
// or LookupTaxPeriod fills it.
constexpr PaymentLineCalcField kPaymentLineCalcFields[] = {
    {u"VoucherTag", u"Innsend gögn", 3030147, ftString, 41},
    {u"GrantDescription", u"Styrkur", 3022797, ftString, 41},
    {u"FundDescription", u"Sjóður", 3022798, ftString, 61},
    {u"TaxPeriod", u"Staðgreiðslutímabil", 3027564, ftDate, 4},
    {u"Tax", u"Staðgr. samtals", 3032039, ftFloat, 8},
    {u"ConfirmedApAmount", u"Samþykkt upphæð", 3047914, ftFloat, 8},
};

// Zero is the empty date and is passed through, so callers can test the result against 0; 10 March
// 2023 gives 31 March 2023.
uint32_t MonthEndOrNone(uint32_t date) { return date == 0 ? 0 : LastDayOfMonthRec(date); }

// A status other than 1, 3 and 4 has no counter; the null it gives is skipped by AddTo.
TvqField* CounterOfStatus(ORGrantPaymentHeadObject& head, int32_t status) {
  switch (status) {
    case kLineInError: return head.ErrorCount();
    case kLinePaid: return head.PaidCount();
    case kLineBooked: return head.BookedCount();
    default: return nullptr;
  }
}

void AddTo(TvqField* counter, int32_t delta) {
  if (counter != nullptr) counter->SetAsInteger(counter->GetAsInteger() + delta);
}

// Skips the assignment when the value is already there, so nothing that hangs on a field change
// runs for an unchanged status.
void SetWhenOther(TvqField* field, int32_t value) {
  if (field->GetAsInteger() != value) field->SetAsInteger(value);
}

// The head is in edit state.
void MoveCounters(ORGrantPaymentHeadObject& head, int32_t oldStatus, int32_t newStatus,
                  int32_t delta) {
  // A booked line stays counted as paid.
  if (oldStatus != newStatus && !(oldStatus == kLinePaid && newStatus == kLineBooked)) {
    // From in error (1) to paid (3) this takes one off ErrorCount and the next step adds one to
    // PaidCount. From paid to booked it is skipped, so a batch of 5 can show 5 paid and 5 booked.
    AddTo(CounterOfStatus(head, oldStatus), -delta);
  }
  // With equal statuses this is the only counter change, which is how InternalDelete takes a line
  // off with a delta of -1.
  AddTo(CounterOfStatus(head, newStatus), delta);
  // The status is derived by comparing with PaymentCount, so a caller that changes the number of
  // lines has to store it in the head before calling.
  const int32_t count = head.PaymentCount()->GetAsInteger();
  // Booked is tested before paid because booked lines stay in PaidCount: with 3 lines, all paid
  // and booked, the next branch would call the batch finished. An empty batch is kept out here and
  // reaches that branch, where 0 paid of 0 lines holds.
  if (count != 0 && head.BookedCount()->GetAsInteger() >= count) {
    SetWhenOther(head.BatchStatus(), kBatchBooked);
    head.BookedCount()->SetAsInteger(count);
  } else if (head.ErrorCount()->GetAsInteger() == 0 && head.PaidCount()->GetAsInteger() >= count) {
    // A batch whose last line has gone has a count of 0 and becomes cancelled, a status in which
    // the head's CanDelete does not refuse it outright.
    SetWhenOther(head.BatchStatus(), count != 0 ? kBatchFinished : kBatchCancelled);
    head.PaidCount()->SetAsInteger(count);
  } else if (head.BatchStatus()->GetAsInteger() == kBatchFinished &&
             head.PaidCount()->GetAsInteger() < count) {
    // A finished batch falls back when a line stops being paid: 4 lines, all paid, one moved to in
    // error leaves PaidCount 3, so the batch is not sent again and loses its paid date. Other
    // statuses are left as they are.
    SetWhenOther(head.BatchStatus(), count != 0 ? kBatchNotSent : kBatchCancelled);
    head.DatePaid()->SetAsDate(0);
  }
}

}  // namespace

TTableORGrantPaymentLine::TTableORGrantPaymentLine()
    : TTableORGrantPaymentLine(IDTABLEORGRANTPAYMENTLINE) {}

// Protected in the class, so that the posted variant can run the same code on its own table id.
TTableORGrantPaymentLine::TTableORGrantPaymentLine(int32_t tableId)
    : TBoundTable(u"COMPANY", tableId), fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetSeqNumberIndexNumber(grant_payments::kLinesByHead);
}

TTableORGrantPaymentLine::~TTableORGrantPaymentLine() {
  TvqDatabase* database = Database();
  crm::FreeOwned(fApplicationHeads, database);
  crm::FreeOwned(fApplicationLines, database);
  // Unlinking here keeps the head from holding a pointer to a line table that is gone.
  LinkMaster(nullptr);
}

// Also called directly by the head's DeleteLines. The argument is not used, as the head comes from
// the link; with none linked the current range stays.
void TTableORGrantPaymentLine::AfterMasterScroll(TvqTable&) {
  if (TTableORGrantPaymentHead* head = Master()) {
    RangeOnHeadRecord(*this, grant_payments::kLinesByHead,
                      head->Obj()->RecordId()->GetAsInteger());
  }
}

// Unlike the post and delete paths, this neither opens the head for editing nor stores it; both
// are left to the caller.
void TTableORGrantPaymentLine::UpdateHeadCounters(int32_t oldStatus, int32_t newStatus,
                                                  int32_t delta) {
  if (TTableORGrantPaymentHead* head = Master()) {
    MoveCounters(*head->Obj(), oldStatus, newStatus, delta);
  }
}

void TTableORGrantPaymentLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const PaymentLineCalcField& f : kPaymentLineCalcFields) {
    AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size, nullptr,
                   false, 0, 0);
  }
  fCRMPerson->DoCreateCalcFields(String(), String());
}

void TTableORGrantPaymentLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORGrantPaymentLineObject& line = *Obj();
  line.MemberNumber()->StringRJust = true;
  line.MemberNumber()->LookupChangeField = true;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (TvqField* amount : {line.PaymentAmount(), line.GrantAmount(), line.TaxAmount(),
                           line.PersonalAllowanceAmount()}) {
    company.SetAmountDecimals(amount, false);
  }
  // Bound once, so that DoLookupFields need not search by name for each record. The accessors
  // return null until this has run.
  fVoucherTag = vqFieldByName(u"VoucherTag", true);
  fGrantDescription = vqFieldByName(u"GrantDescription", true);
  fFundDescription = vqFieldByName(u"FundDescription", true);
  fTaxPeriod = vqFieldByName(u"TaxPeriod", true);
  fTax = vqFieldByName(u"Tax", true);
  fConfirmedApAmount = vqFieldByName(u"ConfirmedApAmount", true);
  fCRMPerson->DoCreateFields();
}

void TTableORGrantPaymentLine::DoOnNewRecord() {
  // The table layer's new-record defaults and events are not applied to payment lines.
  if (TTableORGrantPaymentHead* head = Master()) {
    // The same RecordId that AfterMasterScroll ranges on, so the new line falls within its head's
    // range.
    Obj()->HeadId()->SetAsInteger(head->Obj()->RecordId()->GetAsInteger());
  }
}

// Runs for each record looked up and relies on OpenTableForDatabase to reuse a table the pointer
// already holds.
void TTableORGrantPaymentLine::OpenApplicationTables() {
  OpenTableForDatabase(Database(), fApplicationHeads, false);
  OpenTableForDatabase(Database(), fApplicationLines, false);
}

void TTableORGrantPaymentLine::DoLookupFields() {
  TBoundTable::DoLookupFields();
  ORGrantPaymentLineObject& line = *Obj();
  fCRMPerson->DoOnLookupfields(kPaymentCustomerLink, line.MemberNumber()->GetAsString(),
                               String());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String fund = line.FundCode()->GetAsString();
  if (fGrantDescription->Active()) {
    fGrantDescription->SetAsString(company.OrGrantName(fund, line.Grant()->GetAsString()));
  }
  if (fFundDescription->Active()) fFundDescription->SetAsString(company.DoFundName(fund));
  // The three values come from the same application, so one active column is enough to run the
  // searches, and LookupTaxPeriod then fills all three.
  if (fTaxPeriod->Active() || fVoucherTag->Active() || fConfirmedApAmount->Active()) {
    LookupTaxPeriod();
  }
  if (fTax->Active()) {
    fTax->SetAsFloat(line.TaxAmount()->GetAsFloat() + line.PersonalAllowanceAmount()->GetAsFloat());
  }
}

void TTableORGrantPaymentLine::LookupTaxPeriod() {
  OpenApplicationTables();
  const uint32_t paidMonthEnd = MonthEndOrNone(Obj()->ActualPaymentDate()->GetAsDate());
  // Set before the searches, so that a line whose application line or head is not found still
  // shows its payment month.
  fTaxPeriod->SetAsDate(paidMonthEnd);
  TTableORApplicationLineLookup& lines = *fApplicationLines;
  lines.SetIndexNumber(kApplicationLinesByLineId);
  if (!lines.Findkey({Variant::Integer(Obj()->ApplicationLineId()->GetAsInteger())})) return;
  TTableORApplicationHead& heads = *fApplicationHeads;
  heads.SetIndexNumber(0);
  if (!heads.Findkey({Variant::Integer(lines.Obj()->HeadId()->GetAsInteger())})) return;
  // The application line's own period is taken as it stands; only the head's PeriodTo is moved to
  // the end of its month.
  uint32_t candidate = lines.Obj()->Taxperiod()->GetAsDate();
  if (candidate == 0) candidate = MonthEndOrNone(heads.Obj()->PeriodTo()->GetAsDate());
  if (candidate == 0) candidate = paidMonthEnd;
  // The earlier month wins. Paid on 10 March 2023, an application period ending 15 January shows
  // 31 January, and one ending 30 June shows 31 March. An unpaid line has paidMonthEnd 0, so its
  // period stays empty.
  fTaxPeriod->SetAsDate(std::min(candidate, paidMonthEnd));
  fVoucherTag->SetAsString(heads.Obj()->VoucherTag()->GetAsString());
  fConfirmedApAmount->SetAsFloat(heads.Obj()->TotalAmount()->GetAsFloat());
}

void TTableORGrantPaymentLine::InternalPost() {
  // Taken before the base post, which ends the insert state.
  const bool inserting = State() == dsInsert;
  int32_t oldStatus = Obj()->Status()->GetAsInteger();
  if (!inserting) {
    // In this state the fields give the stored values, so the status is read as it was before the
    // edit. The real state has to be back before anything is posted. An insert has no stored
    // record and skips this.
    const TDataSetState saved = SetTempState(dsOldValue);
    oldStatus = Obj()->Status()->GetAsInteger();
    RestoreState(saved);
  }
  TTableORGrantPaymentHead* head = Master();
  if (BoolProp(tbpIsPostedTable) || head == nullptr) {
    TBoundTable::InternalPost();
    return;
  }
  PostCountedOn(*head, inserting, oldStatus);
}

void TTableORGrantPaymentLine::PostCountedOn(TTableORGrantPaymentHead& head, bool inserting,
                                             int32_t oldStatus) {
  ORGrantPaymentHeadObject& counters = *head.Obj();
  // The line and the head's counters are one change: a failing head post takes the line back.
  RunInTransaction(*Database(), [&] {
    if (inserting) {
      // Kept as the batches were always counted: a new line adds neither to TotalAmount nor to
      // the counter of its status, while its delete takes both off.
      head.EditFromLine();
      // The batch status is not derived here; that waits for a status change or a delete.
      AddTo(counters.PaymentCount(), 1);
      head.PostFromLine();
      TBoundTable::InternalPost();
      return;
    }
    TBoundTable::InternalPost();
    // Read after the base post, so that a status altered while posting is the one counted.
    const int32_t newStatus = Obj()->Status()->GetAsInteger();
    // An edit that keeps the status leaves the counters alone: counting it again would count
    // the same line twice.
    if (newStatus == oldStatus) return;
    head.EditFromLine();
    MoveCounters(counters, oldStatus, newStatus, 1);
    head.PostFromLine();
  });
}

void TTableORGrantPaymentLine::InternalDelete() {
  if (BoolProp(tbpIsPostedTable)) {
    TBoundTable::InternalDelete();
    return;
  }
  ORGrantPaymentLineObject& line = *Obj();
  TTableORGrantPaymentHead* head = Master();
  // Lives until the function returns, so a head found here stays valid through the whole
  // transaction.
  std::unique_ptr<TTableORGrantPaymentHead> own;
  // A missing head raises before the transaction begins, with the line still in place.
  if (head == nullptr) {
    own = std::make_unique<TTableORGrantPaymentHead>();
    own->SetDatabase(Database());
    own->Open();
    own->SetIndexNumber(0);
    const int32_t headId = line.HeadId()->GetAsInteger();
    if (!own->Findkey({Variant::Integer(headId)})) {
      RaiseMissingHead(*line.HeadId(), headId, own->TableName());
    }
    head = own.get();
  }
  RunInTransaction(*Database(), [&] {
    if (!head->InDeleteProcess()) {
      ORGrantPaymentHeadObject& counters = *head->Obj();
      const int32_t status = line.Status()->GetAsInteger();
      head->EditFromLine();
      // Lowered before MoveCounters compares with it. Deleting the one failed line of a batch of 3
      // with 2 paid leaves a count of 2, no errors and 2 paid, and the batch becomes finished.
      AddTo(counters.PaymentCount(), -1);
      counters.TotalAmount()->SetAsFloat(counters.TotalAmount()->GetAsFloat() -
                                         line.GrantAmount()->GetAsFloat());
      MoveCounters(counters, status, status, -1);
      head->PostFromLine();
    }
    // Comes last, since the steps above still read the line's status and amount.
    TBoundTable::InternalDelete();
  });
}

// The text is set even when the delete is allowed, so callers have to go by the result. RecordPaid
// decides here, not Status.
bool TTableORGrantPaymentLine::CanDelete(String& errorText) {
  errorText = FormatCatalogMessage(u"Færsla greidd", {}, 3024732);
  return !Obj()->RecordPaid()->GetAsBoolean();
}

TTableORGrantPostedPaymentLine::TTableORGrantPostedPaymentLine()
    : TTableORGrantPaymentLine(IDTABLEORGRANTPOSTEDPAYMENTLINE) {
  // Without the flag, posting or deleting a posted line would change the counters of its head.
  SetBoolProp(tbpIsPostedTable, true);
}

void TTableORGrantPostedPaymentLine::DoCreateCalcFields() {
  TTableORGrantPaymentLine::DoCreateCalcFields();
  AddLookupField(u"MemberShip", FormatCatalogMessage(u"Aðildarfélag", {}, 3053137), ftString, 11,
                 nullptr, false, 0, 0);
}

void TTableORGrantPostedPaymentLine::DoCreateFields() {
  TTableORGrantPaymentLine::DoCreateFields();
  fMemberShip = vqFieldByName(u"MemberShip", true);
}

void TTableORGrantPostedPaymentLine::DoLookupFields() {
  TTableORGrantPaymentLine::DoLookupFields();
  if (!fMemberShip->Active()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String member = Obj()->MemberNumber()->GetAsString();
  // The date is read from the current record of the company's application head table with no
  // search in between, so this call has to come directly before it. If the application is not
  // found, MemberShip is not written.
  if (company.ORApplicationExists(Obj()->ApplicationNumber()->GetAsInteger(), member, false)) {
    const int32_t applied =
        tables::ORApplicationHeadTable(company).vqFieldByName(u"ApplicationDate")->GetAsInteger();
    fMemberShip->SetAsString(company.GetORMembershipCompanyFromJournal(member, applied));
  }
}

}  // namespace brennic
