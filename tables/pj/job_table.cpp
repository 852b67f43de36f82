/*
 * Builds the job's fields, fills those that are calculated, and saves the row together with its
 * memos. SetUpLookups and HideSwitchedOffFields shape the fields once when they are created,
 * following the company's settings. Afterwards DoOnCalcFields derives names and amounts from other
 * tables, and DoLookupFields loads the memos and the latest transaction date. Memo edits are
 * tracked through each field's modified flag, which loading resets and InternalPost reads.
 */
#include "tables/pj/job_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/base/scope_guards.h"
#include "tables/ge/ge_groups_layout.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: where a job's memos are kept.
constexpr int32_t kDescriptionMemo = 200;
constexpr int32_t kEmailMemo = 300;
constexpr int32_t kNameSize = 31;
// PERSISTENT: the control numbers and strings of the jobs.
constexpr int32_t kNewJobsNeedRequest = 156;
// A base to which the field's place from 1 to 6 is added: the switch of the first extra field is
// 17505 and its label is control string 18001.
constexpr int32_t kExtraInfoSwitch = 17504;
constexpr int32_t kExtraInfoLabels = 18000;
// The sales orders by type and number.
constexpr int32_t kSalesOrderType = 1;
constexpr int32_t kSalesHeadsByTypeAndNumber = 2;
constexpr int32_t kTransactionsByJob = 1;

}  // namespace

TTablePJJob::TTablePJJob() : TBoundTable(u"COMPANY", IDTABLEPJJOB) {
  SetBoolProp(tbpUseDefaultRec, true);
}

// The search table is owned by this one. It is null when no sub-job number was ever sought, and
// deleting null does nothing.
TTablePJJob::~TTablePJJob() { delete fSubJobs; }

// These fields are not part of the stored row. DoCreateFields fetches them by the same names, so a
// rename has to be made in both places.
void TTablePJJob::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"SalesOrderAmount", pj::Label(u"Sölupöntunarupphæð", 3036776), ftFloat, 8,
                 nullptr, false, 0, 0);
  AddLookupField(u"SupervisorName", pj::Label(u"Nafn umsjónarm.", 3037110), ftString, kNameSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"PhaseName", pj::Label(u"Verkþátta heiti", 3054656), ftString, kNameSize, nullptr,
                 false, 0, 0);
  AddLookupField(u"MemoText", pj::Label(u"Ítartexti", 3039583), ftString, pj::kMemoTextSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"PJJobEmail", pj::Label(u"NetFang", 3049988), ftString, pj::kMemoTextSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"JobDescription", pj::Label(u"Verklýsing", 3045753), ftString, pj::kMemoTextSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"LastTransaction", u"Nýjasta hreyfing", ftDate, 4, nullptr, false, 0, 0);
}

void TTablePJJob::SetUpLookups() {
  PJJobObject& row = *Obj();
  // These customer and employee numbers are marked as right-justified text.
  for (TvqField* field : {row.CustomerToBill(), row.CustomerToRecieve(), row.Founder(),
                          row.Owner(), row.Supervisor(), row.Worker()}) {
    field->StringRJust = true;
  }
  // Pairs each field with the table its values are picked from. Several fields share a table, such
  // as the four employee roles, or the quotation and sales order, which both point at the sales
  // heads.
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.CustomerToBill(), IDTABLEARCUSTOMERS},   {row.CustomerToRecieve(), IDTABLEARCUSTOMERS},
      {row.Founder(), IDTABLEGEEMPLOYEES},          {row.Owner(), IDTABLEGEEMPLOYEES},
      {row.Supervisor(), IDTABLEGEEMPLOYEES},       {row.Worker(), IDTABLEGEEMPLOYEES},
      {row.MasterJobNumber(), IDTABLEPJJOB},        {row.Group(), IDTABLEPJGROUPS},
      {row.Dim1(), IDTABLEGEDIMENSION1},            {row.Dim2(), IDTABLEGEDIMENSION2},
      {row.Dim3(), IDTABLEGEDIMENSION3},            {row.PhaseId(), IDTABLEPJPHASES},
      {row.TaskId(), IDTABLEPJTASKS},               {row.QuotationNumber(), IDTABLESOHEAD},
      {row.SalesOrderNumber(), IDTABLESOHEAD},      {row.LedgerCode(), IDTABLEPJLEDGERCODES},
      {row.Serialnumber(), IDTABLEINSERIALNUMBERS}, {row.QuotationCurrencyCode(), IDTABLECURRENCYHEADS},
      {row.FarmNumber(), IDTABLEFARMNUMBER},        {row.ZipCode(), IDTABLEPOSTCODES},
      {row.JobContactNumber(), IDTABLEARCONTACTS},  {row.ServiceChargeForTools(), IDTABLEGEGROUPS},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  // Ties the contact lookup to the paying customer, because a contact number means something only
  // together with its customer.
  row.JobContactNumber()->LinkToField = row.CustomerToBill();
  row.JobContactNumber()->LinkToFieldRangeIndex = 1;
  row.ServiceChargeForTools()->FieldOptions = foLookup;
  // The general groups table holds several kinds of group, so the lookup is narrowed to tool fees.
  // ValidateParties checks the value against the same kind.
  row.ServiceChargeForTools()->SubViewid = kGroupKindToolFees;
}

// Hides what the company does not use, taking each code together with the setting that makes it
// required, so that no requirement can be ticked for a field that is not shown.
void TTablePJJob::HideSwitchedOffFields(TvqDefaultDatabase& company) {
  PJJobObject& row = *Obj();
  auto hideUnless = [](bool shown, std::initializer_list<TvqField*> fields) {
    if (shown) return;
    for (TvqField* field : fields) HideField(field);
  };
  hideUnless(company.Dim1Visible(), {row.Dim1(), row.Dim1Required()});
  hideUnless(company.Dim2Visible(), {row.Dim2(), row.Dim2Required()});
  // The third dimension can also serve as a fund code, and either use is enough to keep it
  // visible.
  hideUnless(company.Dim3Visible() || company.Dim3isFundcode(), {row.Dim3(), row.Dim3Required()});
  hideUnless(company.PjPhasesVisible(), {row.PhaseId(), row.PhaseRequired()});
  hideUnless(company.PjTasksVisible(), {row.TaskId(), row.TaskRequired()});
  hideUnless(company.PjJobRequestInCompanyVisible(), {row.JobRequestRequired()});
  hideUnless(company.PjForeignDescriptionVisible(), {row.ForeignName()});
  TvqField* const extraInfo[] = {row.ExtraInfo1(), row.ExtraInfo2(), row.ExtraInfo3(),
                                 row.ExtraInfo4(), row.ExtraInfo5(), row.ExtraInfo6()};
  const bool extraInfoOn = company.PjJobExtraInfoVisible();
  for (int n = 1; n <= 6; ++n) {
    TvqField* field = extraInfo[n - 1];
    // An extra field needs both the common setting and its own switch. When shown, it takes its
    // label from the company's control strings.
    if (extraInfoOn && company.GetGeCtrlNumber(kExtraInfoSwitch + n) != 0) {
      field->SetDisplayLabel(company.GetGeCtrlString(kExtraInfoLabels + n));
    } else {
      HideField(field);
    }
  }
  // These are hidden whatever the company's settings say.
  for (TvqField* field : {row.ShipNumber(), row.ForeignPriceForWork(), row.FarmNumber(),
                          row.Smavorugjald(), row.Velagjald()}) {
    HideField(field);
  }
}

// The pointers fetched here are null before the first open, which is why the methods that use them
// test for null first.
void TTablePJJob::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpLookups();
  fSalesOrderAmount = vqFieldByName(u"SalesOrderAmount", true);
  fSupervisorName = vqFieldByName(u"SupervisorName", true);
  fPhaseName = vqFieldByName(u"PhaseName", true);
  fMemoText = vqFieldByName(u"MemoText", true);
  fJobEmail = vqFieldByName(u"PJJobEmail", true);
  fJobDescription = vqFieldByName(u"JobDescription", true);
  fLastTransaction = vqFieldByName(u"LastTransaction", true);
  for (TvqField* memo : {fMemoText, fJobEmail, fJobDescription}) {
    // Makes an edit of a memo field show in Modified(), which is how InternalPost finds out what
    // to write.
    memo->RecordModifiedOnChange = true;
  }
  // Replaces the label the field was created with.
  fJobEmail->SetDisplayLabel(pj::Label(u"Netfang", 3049990));
  HideSwitchedOffFields(DefaultDatabase(*this));
}

void TTablePJJob::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  Obj()->FoundingDate()->SetAsDate(UtcTodayRec());
  Obj()->Founder()->SetAsString(company.Employee(String()));
  // The requirement is preset only if the company uses job requests at all and the control number
  // is exactly 1.
  if (company.PjJobRequestInCompanyVisible() && company.GetGeCtrlNumber(kNewJobsNeedRequest) == 1) {
    Obj()->JobRequestRequired()->SetAsBoolean(true);
  }
}

// Each field is worked out only while it is active, which spares the reads in other tables when
// nobody shows it.
void TTablePJJob::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PJJobObject& row = *Obj();
  if (fSalesOrderAmount != nullptr && fSalesOrderAmount->Active()) {
    const int32_t order = row.SalesOrderNumber()->GetAsInteger();
    // The amount stays at zero both when the job has no sales order and when the order is not
    // found, so a figure from the previous row is not carried over.
    double amount = 0;
    TvqTable& heads = tables::SoHeadTable(company);
    // The search leaves the heads table on the order it found, and the amount is read from that
    // row. Order type comes first in the key, so a quotation with the same number is not picked
    // up.
    if (order != 0 &&
        lookups::FindByPrefix(heads, kSalesHeadsByTypeAndNumber,
                              {Variant::Integer(kSalesOrderType), Variant::Integer(order)})) {
      amount = heads.vqFieldByName(u"NetAmount")->GetAsFloat();
    }
    fSalesOrderAmount->SetAsFloat(amount);
  }
  if (fSupervisorName != nullptr && fSupervisorName->Active()) {
    const String supervisor = row.Supervisor()->GetAsString();
    fSupervisorName->SetAsString(supervisor.empty() ? String() : company.EmployeeName(supervisor));
  }
  if (fPhaseName != nullptr && fPhaseName->Active()) {
    const String phase = row.PhaseId()->GetAsString();
    if (!phase.empty()) fPhaseName->SetAsString(company.PjPhaseName(phase));
  }
}

// Loads the values that need a search of their own: the two memos by record id, then the date of
// the job's last transaction.
void TTablePJJob::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  const struct {
    TvqField* field;
    int32_t memo;
  } memos[] = {{fJobDescription, kDescriptionMemo}, {fJobEmail, kEmailMemo}};
  for (const auto& memo : memos) {
    if (memo.field == nullptr || !memo.field->Active()) continue;
    memo.field->SetAsString(company.GetGeMemo(TableID(), recordId, memo.memo, pj::kMemoPage));
    // Setting the text marks the field as changed. Clearing the mark keeps a save from writing
    // back a memo that was only read.
    memo.field->SetModified(false);
  }
  if (fLastTransaction == nullptr || !fLastTransaction->Active()) return;
  const String number = Obj()->Number()->GetAsString();
  if (!company.PjJob_HasTransactions(number)) return;
  TvqTable& transactions = tables::PjTransTable(company);
  // The transaction table is not this table's own, so its range is lifted again however the method
  // ends.
  RestoreOnExit giveBack([&transactions] { transactions.CancelRange(); });
  transactions.SetIndexNumber(kTransactionsByJob);
  transactions.SetRange({Variant::Str(number)});
  // The range holds this job's transactions alone, and the date comes from the last of them in
  // index order.
  transactions.Last();
  fLastTransaction->SetAsDate(transactions.vqFieldByName(u"JournalDate")->GetAsDate());
}

void TTablePJJob::InternalPost() {
  // The flags are taken before the write together with the texts. A memo that was emptied counts
  // as changed too, and is passed on as empty text.
  const bool descriptionChanged = fJobDescription != nullptr && fJobDescription->Modified();
  const bool emailChanged = fJobEmail != nullptr && fJobEmail->Modified();
  // The write reads the row back into the buffer: the memos are taken before it.
  const String description = descriptionChanged ? fJobDescription->GetAsString() : String();
  const String email = emailChanged ? fJobEmail->GetAsString() : String();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String customer = Obj()->CustomerToBill()->GetAsString();
  RunInTransaction(*Database(), [&] {
    // No customer has an empty number: its name is empty without asking.
    Obj()->CustomerNameToBill()->SetAsString(customer.empty() ? String()
                                                              : company.CustomerName(customer));
    TBoundTable::InternalPost();
    // Read after the row is written, so the memos of a new job hang on the id the row was stored
    // with.
    const int32_t recordId = RecordId()->GetAsInteger();
    // An untouched memo is not written. If writing a changed one fails, the transaction takes the
    // row's change back as well.
    if (descriptionChanged) {
      company.InsertUpdateGeMemo(TableID(), recordId, kDescriptionMemo, pj::kMemoPage, description,
                                 pj::Label(u"Verklýsing - 1", 3045754), pj::kMemoPrintWithLine,
                                 Database());
    }
    if (emailChanged) {
      company.InsertUpdateGeMemo(TableID(), recordId, kEmailMemo, pj::kMemoPage, email,
                                 pj::Label(u"Netfang", 3049989), pj::kMemoPrintWithLine,
                                 Database());
    }
  });
}

// The decision and the error text both come from the company database, which is asked by job
// number, not by record id.
bool TTablePJJob::CanDelete(String& errorText) {
  return DefaultDatabase(*this).PjJob_CanDelete(Obj()->Number()->GetAsString(), errorText);
}

}  // namespace brennic
