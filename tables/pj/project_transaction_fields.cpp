// The fields of a project transaction: look-up set-up, the calculated fields in their order and
// how each is filled from the job, phase, task, employee, customer, item, job request, goods
// receipt and, with project postings to the ledger on, the posting vouchers.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/generated/po_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/cr/crm_person.h"
#include "tables/pj/job_posting_tables.h"
#include "tables/pj/job_table.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"
#include "tables/pj/project_transaction_tables.h"

namespace brennic {
namespace {

constexpr int32_t kProjectTransRequestsSubView = 1;
constexpr int32_t kJobTypeList = 63, kItemClassList = 31;
// The company's label texts for ExtraInfo1, ExtraInfo2 and ExtraInfo6, in that order.
// DoCreateCalcFields pairs them with the field names by position, so a change of order here would
// swap the labels.
constexpr int32_t kExtraInfoStrings[] = {18001, 18002, 18006};

// PERSISTENT: the posting types of a G-journal line.
constexpr int32_t kPostedUnsold = 0, kPostedNowSold = 1, kPostedCost = 2;

// One calculated field as AddFields hands it to AddLookupField. A valueList of 0 is used for the
// fields that have no value list.
struct CalcFieldDef {
  const char16_t* name;
  const char16_t* label;  // null: no label
  int32_t messageId;
  TFieldType type;
  int32_t size;
  int32_t valueList;
};

// Up to MasterJobNumber, then UnSoldHours and the amounts.
constexpr CalcFieldDef kLeadingFields[] = {
    {u"JobName", u"Verkheiti", 3050167, ftString, 31, 0},
    {u"Group", u"Verkflokkur", 3021083, ftString, 7, 0},
    {u"Supervisor", u"Umsjónarmaður", 3021084, ftString, 13, 0},
    {u"Owner", u"Eigandi", 3021085, ftString, 13, 0},
    {u"PjJobType", u"Tegund verks", 3049063, ftInteger, 4, kJobTypeList},
    {u"PhaseName", u"Verkþáttarheiti", 3021272, ftString, 31, 0},
    {u"EmployeeShortName", u"Stm.nafn", 3021631, ftString, 11, 0},
    {u"EmployeeName", u"Nafn starfsm.", 3047607, ftString, 41, 0},
    {u"TaskName", u"Verkliðaheiti", 3024870, ftString, 31, 0},
    {u"CustomerReceive", u"Móttakandi", 3025291, ftString, 13, 0},
    {u"CustomerReceiveName", u"Móttakandaheiti", 3025292, ftString, 31, 0},
    {u"MasterJobNumber", u"Yfirverk", 3031761, ftString, 13, 0},
    {u"UnSoldHours", nullptr, 0, ftFloat, 8, 0},
    {u"UnSoldAmount", u"Seljanleg upphæð", 3039398, ftFloat, 8, 0},
    {u"OrgTotalAmount", u"Upprl. upphæð", 3042848, ftFloat, 8, 0},
    {u"OrgCurrentDiff", u"Mism. raun-upprl.upph.", 3043080, ftFloat, 8, 0},
};
// After the extra job information.
constexpr CalcFieldDef kItemAndSourceFields[] = {
    {u"ItemGroup", u"Vöruflokkur", 3045307, ftString, 7, 0},
    {u"ItemGroupName", u"Vörufl.heiti", 3047608, ftString, 31, 0},
    {u"ItemClass", u"Tegund vöru", 3046179, ftInteger, 4, kItemClassList},
    {u"JobRequestName", u"Verkbeiðna heiti", 3053219, ftString, 31, 0},
    {u"POJournalNumber", u"Vörumóttaka", 3054657, ftInteger, 4, 0},
};
// Only with project postings to the ledger.
constexpr CalcFieldDef kVoucherFields[] = {
    {u"PjGJournalPosted", u"Fjárhagsfært", 3047609, ftBoolean, 1, 0},
    {u"PjGJVoucherUnSold", u"Fskj óselt bókun", 3047610, ftString, 11, 0},
    {u"PjGJVoucherNowSold", u"Fskj selt bókun", 3047611, ftString, 11, 0},
    {u"PjGJVoucherCost", u"Fskj kostnaðarbókun", 3047612, ftString, 11, 0},
};

// The array's length is deduced, so a new entry needs no count elsewhere. Fields are created in
// array order.
template <size_t N>
void AddFields(TvqTable& table, const CalcFieldDef (&defs)[N]) {
  for (const CalcFieldDef& def : defs) {
    const String label =
        def.label == nullptr ? String() : FormatCatalogMessage(def.label, {}, def.messageId);
    table.AddLookupField(def.name, label, def.type, def.size, nullptr, false, def.valueList, 0);
  }
}

}  // namespace

// Looks among the table's own fields first and falls back to FindField. The result is null when
// neither knows the name or the field found is not a TvqField, so callers must allow for fields
// that were not created.
TvqField* TTablePJTrans::CalcField(const char16_t* name) {
  if (TvqField* field = vqFindField(name)) return field;
  return dynamic_cast<TvqField*>(FindField(name));
}

// Null for a field that is missing or inactive. The fill methods use it to skip look-ups whose
// result no active field would take.
TvqField* TTablePJTrans::ActiveCalcField(const char16_t* name) {
  TvqField* field = CalcField(name);
  return field != nullptr && field->Active() ? field : nullptr;
}

// The order of the calls is the order of the fields. Without a database the company cannot be
// asked, so the extra job fields are then created hidden and unlabelled, and the voucher fields
// are left out.
void TTablePJTrans::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddFields(*this, kLeadingFields);
  const bool company = Database() != nullptr;
  const bool extraShown = company && Company().PjJobExtraInfoVisible();
  for (size_t i = 0; i < std::size(kExtraInfoStrings); ++i) {
    // Index 0, 1 and 2 give ExtraInfo1, ExtraInfo2 and ExtraInfo6; the suffix is not the index
    // plus one.
    const String name = u"ExtraInfo" + String(i == 2 ? u"6" : i == 1 ? u"2" : u"1");
    // The labels are the company's own texts, read only where the fields are shown.
    const String label = extraShown ? Company().GetGeCtrlString(kExtraInfoStrings[i]) : String();
    // Created even when hidden, so that the names resolve in companies that do not show them.
    AddLookupField(name, label, ftString, 21, nullptr, !extraShown, 0, 0);
  }
  AddFields(*this, kItemAndSourceFields);
  // These four fields are created together or not at all, and CalcVoucherFields relies on that:
  // once it finds one active, it uses the others without a null check.
  if (company && Company().PjGJournalInCompanyVisible()) AddFields(*this, kVoucherFields);
  fCRMPerson->DoCreateCalcFields(u"cust_", String());
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Ítartexti", {}, 3039583), ftString,
                 pj::kMemoTextSize, nullptr, false, 0, 0);
}

void TTablePJTrans::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fCRMPerson->DoCreateFields();
  PJTransObject& row = *Obj();
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.ItemNumber(), IDTABLEINITEMS},         {row.EmployeeNumber(), IDTABLEGEEMPLOYEES},
      {row.JobNumber(), IDTABLEPJJOB},            {row.FromJobNumber(), IDTABLEPJJOB},
      {row.CustomerNumber(), IDTABLEARCUSTOMERS}, {row.Dim1(), IDTABLEGEDIMENSION1},
      {row.Dim2(), IDTABLEGEDIMENSION2},          {row.Dim3(), IDTABLEGEDIMENSION3},
      {row.CurrencyCode(), IDTABLECURRENCYHEADS}, {row.Reference(), IDTABLEGEREFERENCE},
      {row.Warehouse(), IDTABLEINWAREHOUSE},      {row.UnitCode(), IDTABLEINUNITS},
      {row.PhaseId(), IDTABLEPJPHASES},           {row.TaskId(), IDTABLEPJTASKS},
      {row.GlAccount(), IDTABLEGLCHARTOFACCOUNTS}, {row.JobRequestId(), IDTABLEGEREQUEST},
      {row.ItemSalesPerson(), IDTABLEGESALESPERSONS},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.JobRequestId()->SubViewid = kProjectTransRequestsSubView;
  row.EmployeeNumber()->StringRJust = true;
  row.CustomerNumber()->StringRJust = true;
  const struct {
    const char16_t* name;
    int32_t view;
  } calcViews[] = {{u"Group", IDTABLEPJGROUPS},
                   {u"Supervisor", IDTABLEGEEMPLOYEES},
                   {u"Owner", IDTABLEGEEMPLOYEES},
                   {u"CustomerReceive", IDTABLEARCUSTOMERS},
                   {u"MasterJobNumber", IDTABLEPJJOB}};
  // The view can only be set on calculated fields that exist by now; a name that was not created
  // is passed over.
  for (const auto& view : calcViews) {
    if (TvqField* field = CalcField(view.name)) field->Viewid = view.view;
  }
  if (TvqField* receiver = CalcField(u"CustomerReceive")) receiver->StringRJust = true;
  if (Database() != nullptr) Company().SetExchangeDecimals(row.Exchange());
  // Percentages cannot be added up, so a total is weighted through the margin and the amount.
  // Margins of 50 on 100 and 30 on 300 make 80 on 400, which is 20 percent, where the plain
  // average of 50 and 10 percent would say 30.
  row.MarginRatioPercent()->FieldOptions = foSumKindWeightedAVG;
  row.MarginRatioPercent()->NumeratorField = row.MarginRatio();
  row.MarginRatioPercent()->DenominatorField = row.TotalAmount();
  // Kept in a member to spare later searches by name. The text is a calculated field, so it is
  // told explicitly to mark the record as modified when it changes.
  fMemoText = CalcField(u"MemoText");
  if (fMemoText != nullptr) fMemoText->RecordModifiedOnChange = true;
  ChangeLogSkipUpdate = true;
}

// CalcJobFields must run before CalcNameFields, which reads the receiver's number from the
// calculated CustomerReceive field to find the name. Otherwise the name would be looked up from a
// number not yet filled for this row.
void TTablePJTrans::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  CalcJobFields();
  CalcNameFields();
  CalcAmounts();
  CalcItemFields();
  CalcVoucherFields();
  const PJTransObject& row = *Obj();
  TvqDefaultDatabase& company = Company();
  if (TvqField* request = ActiveCalcField(u"JobRequestName")) {
    request->SetAsString(company.PjJobRequestName(pj::Text(row.JobRequestId())));
  }
  if (TvqField* receipt = ActiveCalcField(u"POJournalNumber")) {
    // Zero stands for no receipt and also clears the previous row's number. HeadId is looked up as
    // a goods receipt only when the origin says so, because rows of another origin may carry the
    // same number for a different head.
    receipt->SetAsInteger(0);
    if (row.Origin()->GetAsInteger() == pj::kOriginGoodsReceipt &&
        company.PoJournalIDExists(row.HeadId()->GetAsInteger(), true, false)) {
      receipt->SetAsInteger(tables::PPostedOrderJournalHeadTable(company)
                                .vqFieldByName(u"POJournalFixedNumber")
                                ->GetAsInteger());
    }
  }
}

void TTablePJTrans::CalcJobFields() {
  bool wanted = false;
  for (const char16_t* name : {u"JobName", u"Group", u"Supervisor", u"Owner", u"CustomerReceive",
                               u"MasterJobNumber", u"ExtraInfo1", u"ExtraInfo2"}) {
    wanted = wanted || ActiveCalcField(name) != nullptr;
  }
  // Spares the job look-up when none of the listed fields is active. One active field is enough to
  // go on, and the loop below then fills the fields that exist, active or not.
  if (!wanted) return;
  PJJobObject& job = *GetPjJobObj();
  const struct {
    const char16_t* name;
    TvqField* source;
  } fields[] = {
      {u"JobName", job.Name()},
      {u"Group", job.Group()},
      {u"Supervisor", job.Supervisor()},
      {u"Owner", job.Owner()},
      {u"PjJobType", job.JobType()},
      {u"CustomerReceive", job.CustomerToRecieve()},
      {u"MasterJobNumber", job.MasterJobNumber()},
      {u"ExtraInfo1", job.ExtraInfo1()},
      {u"ExtraInfo2", job.ExtraInfo2()},
      {u"ExtraInfo6", job.ExtraInfo6()},
  };
  for (const auto& field : fields) {
    if (TvqField* target = CalcField(field.name)) target->SetAsVariant(field.source->GetAsVariant());
  }
}

// Fills names from codes. Each target is cleared before its look-up, so an empty or unknown code
// shows no name instead of the one from the row calculated before.
void TTablePJTrans::CalcNameFields() {
  const PJTransObject& row = *Obj();
  TvqDefaultDatabase& company = Company();
  const struct {
    const char16_t* name;
    TvqField* number;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    TvqTable& (*table)(TvqDefaultDatabase&);
  } described[] = {{u"PhaseName", row.PhaseId(), &TvqDefaultDatabase::PjPhaseExists,
                    &tables::PjPhaseTable},
                   {u"TaskName", row.TaskId(), &TvqDefaultDatabase::PjTaskExists,
                    &tables::PjTasksTable}};
  for (const auto& field : described) {
    TvqField* target = ActiveCalcField(field.name);
    if (target == nullptr) continue;
    target->Clear();
    // The exists call comes first because the description is then read from the row it found in
    // the company's table.
    if ((company.*field.exists)(pj::Text(field.number), false)) {
      target->SetAsString(field.table(company).vqFieldByName(u"Description")->GetAsString());
    }
  }
  TvqField* shortName = ActiveCalcField(u"EmployeeShortName");
  TvqField* name = ActiveCalcField(u"EmployeeName");
  // One employee look-up serves both names, so either active field fills the pair. Both come from
  // kLeadingFields, so where one exists the other does too.
  if (shortName != nullptr || name != nullptr) {
    TvqField* both[] = {CalcField(u"EmployeeShortName"), CalcField(u"EmployeeName")};
    for (TvqField* field : both) field->Clear();
    if (company.GeEmployeeExists(pj::Text(row.EmployeeNumber()), false)) {
      TvqTable& employees = tables::GeEmployeeTable(company);
      both[0]->SetAsString(employees.vqFieldByName(u"ShortName")->GetAsString());
      both[1]->SetAsString(employees.vqFieldByName(u"Name")->GetAsString());
    }
  }
  TvqField* receiverName = ActiveCalcField(u"CustomerReceiveName");
  TvqField* receiver = ActiveCalcField(u"CustomerReceive");
  // The receiver's number is not on the transaction itself but comes from the job through
  // CustomerReceive, so the name is filled only while that field is active as well.
  if (receiverName != nullptr && receiver != nullptr) {
    receiverName->Clear();
    if (company.ARCustomerExists(pj::Text(receiver), false, false)) {
      receiverName->SetAsString(tables::ARCustomerTable(company).vqFieldByName(u"Name")->GetAsString());
    }
  }
}

void TTablePJTrans::CalcAmounts() {
  const PJTransObject& row = *Obj();
  const double total = row.TotalAmount()->GetAsFloat();
  const double original = row.PjOrgUnitPrice()->GetAsFloat() * row.Quantity()->GetAsFloat();
  if (TvqField* unsold = ActiveCalcField(u"UnSoldAmount")) {
    unsold->Clear();
    // An amount is still to be sold when the row should be billed, its billed status is 0 and it
    // has no invoice number. If one of these fails, the field stays cleared.
    if (row.ShouldBeBilled()->GetAsBoolean() && row.BilledStatus()->GetAsInteger() == 0 &&
        row.InvoiceNumber()->GetAsInteger() == 0) {
      unsold->SetAsFloat(unsold->GetAsFloat() + total);
    }
  }
  TvqField* orgTotal = ActiveCalcField(u"OrgTotalAmount");
  if (orgTotal != nullptr) {
    // Rows of job code 1 are rounded to whole units, others to two decimals: 2 at an original
    // price of 33.33 gives 67 for code 1 and 66.66 otherwise.
    orgTotal->SetAsFloat(RoundToDecimals(row.JobCode()->GetAsInteger() == 1 ? 0 : 2, original));
  }
  if (TvqField* diff = ActiveCalcField(u"OrgCurrentDiff")) {
    // The difference is taken from the rounded original when that field is active, so the two
    // columns agree on screen. With a total of 70 and the code 1 row above it is 3; without the
    // column it is 3.34.
    diff->SetAsFloat(total - (orgTotal != nullptr ? orgTotal->GetAsFloat() : original));
  }
}

void TTablePJTrans::CalcItemFields() {
  TvqField* group = ActiveCalcField(u"ItemGroup");
  TvqField* itemClass = ActiveCalcField(u"ItemClass");
  TvqField* groupName = ActiveCalcField(u"ItemGroupName");
  if (group == nullptr && itemClass == nullptr && groupName == nullptr) return;
  InItemObject& item = *GetInitemsobj();
  if (group != nullptr) group->SetAsString(pj::Text(item.Group()));
  if (itemClass != nullptr) itemClass->SetAsInteger(item.ItemClass()->GetAsInteger());
  // The group is read from the item, not from the ItemGroup field, so the name is right even when
  // that field is inactive.
  if (groupName != nullptr) groupName->SetAsString(Company().ItemGroupName(pj::Text(item.Group())));
}

// Looks for one posting line per posting type and shows the voucher of its head. A row counts as
// posted as soon as one type has a line. With only a cost line, the first two searches miss, and
// the third sets the flag and the cost voucher.
void TTablePJTrans::CalcVoucherFields() {
  if (fPostingLines == nullptr || !fPostingLines->Active()) return;
  TvqField* posted = ActiveCalcField(u"PjGJournalPosted");
  const struct {
    const char16_t* name;
    int32_t type;
  } vouchers[] = {{u"PjGJVoucherUnSold", kPostedUnsold},
                  {u"PjGJVoucherNowSold", kPostedNowSold},
                  {u"PjGJVoucherCost", kPostedCost}};
  bool any = posted != nullptr;
  for (const auto& voucher : vouchers) any = any || ActiveCalcField(voucher.name) != nullptr;
  if (!any) return;
  TvqField* postedField = CalcField(u"PjGJournalPosted");
  // The flag and vouchers are reset before the search, since a type without a line leaves its
  // field untouched and would keep the previous row's voucher.
  postedField->SetAsBoolean(false);
  for (const auto& voucher : vouchers) CalcField(voucher.name)->SetAsString(String());
  const int32_t recordId = RecordId()->GetAsInteger();
  for (const auto& voucher : vouchers) {
    TvqField* target = ActiveCalcField(voucher.name);
    // The first type also answers the posted flag; the others only while it is still unknown.
    const bool forPosted = posted != nullptr &&
                           (voucher.type == kPostedUnsold || !postedField->GetAsBoolean());
    // With only the posted flag active, a line of the first type settles the answer and the other
    // two searches are skipped; if it is missing, they go on until one is found.
    if (target == nullptr && !forPosted) continue;
    // The key below is given in this index's order, transaction id and then posting type, so the
    // index must be set before Findkey.
    fPostingLines->SetIndexNumber(pj::kPostingLinesByTransaction);
    if (!fPostingLines->Findkey({Variant::Integer(recordId), Variant::Integer(voucher.type)})) {
      continue;
    }
    postedField->SetAsBoolean(true);
    fPostingHeads->SetIndexNumber(pj::kPostingHeadsById);
    const bool headFound =
        fPostingHeads->Findkey({Variant::Integer(fPostingLines->Obj()->HeadId()->GetAsInteger())});
    // A line whose head is missing shows ERROR, which keeps it apart from a type that was never
    // posted and stays empty.
    CalcField(voucher.name)
        ->SetAsString(headFound ? pj::Text(fPostingHeads->Obj()->Voucher()) : String(u"ERROR"));
  }
}

}  // namespace brennic
