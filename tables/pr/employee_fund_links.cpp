/*
 * Shows and checks the rows that link an employee to a pension fund or a labour union. Both tables
 * share the helpers below, which differ between them only in the labels, message ids and look-ups
 * passed in. DoCreateCalcFields adds the calculated head fields, DoCreateFields finds them again
 * and keeps their pointers in fHead, and DoLookupFields fills them from the head row with the
 * link's number. The pension table goes one step further and searches the fund's lines to set
 * SortOrder. Validate passes its row, texts and two look-ups to CheckFundLink, which raises the
 * failures together.
 */
#include "tables/pr/employee_fund_links.h"

#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/index_layout_check.h"
#include "tables/pr/pension_union_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: key numbers and the look-up's sub-view.
constexpr int32_t kFundHeadsByNumber = 1;
// The Part names index 1 of the lines only by the values it is searched with (the head's id and a
// pay code): its fields are assumed (tools/sample/assumed_layouts.md).
constexpr int32_t kPensionLinesByHeadAndPayCode = 1;
constexpr int32_t kFundHeadSubView = 1;
// The pay code whose contribution line puts a pension fund first.
constexpr char16_t kFirstSortingPayCode[] = u"10";

// The labels of a link table's head fields; the six after the look-up number have consecutive
// message ids from firstHeadFieldMessage.
struct TFundLinkLabels {
  // The head id and number fields are named differently in the two link tables, so their names are
  // held here; the other head fields have the same names in both.
  const char16_t* headIdName;
  const char16_t* headIdLabel;
  int32_t headIdMessage;
  const char16_t* numberName;
  const char16_t* numberLabel;
  int32_t numberMessage;
  int32_t firstHeadFieldMessage;
};

// The six head fields take ids 3024693 to 3024698. The next one, 3024699, is already the union's
// number label, so a seventh field could not simply be added to the run.
constexpr TFundLinkLabels kPensionFundLabels{
    u"PensionFundHeadidLookup", u"Lífe.sj. headid", 3024734, u"PensionFundLookup",
    u"Lífeyrissjóður", 3024692, 3024693};
constexpr TFundLinkLabels kLabourUnionLabels{
    u"LabourUnionHeadidLookup", u"Stéttarf. headid", 3024735, u"LabourUnionLookup",
    u"Stéttarfélag", 3024699, 3024700};

struct TFundHeadField {
  const char16_t* name;
  const char16_t* label;
  TFieldType type;
  int32_t size;
};
// The order counts: a field's message id is the first id plus its position, so Name gets 3024693
// for pension funds and UseNumberForID 3024698. The names must also match those in the head
// tables, because ShowFundHead reads the head by the same names.
constexpr TFundHeadField kFundHeadFields[] = {
    {u"Name", u"Heiti", ftString, 61},
    {u"BankCode", u"Heiti", ftString, 9},
    {u"BankAccGroup", u"Höfuðbók", ftString, 5},
    {u"BankAccount", u"Reikningsnúmer", ftString, 11},
    {u"BankSSNumber", u"Knt. eig. banka", ftString, 11},
    {u"UseNumberForID", u"Nota númer fyrir rafrænar sendingar", ftBoolean, 1},
};

void AddFundHeadLookupFields(TvqTable& table, const TFundLinkLabels& labels) {
  table.AddLookupField(labels.headIdName,
                       FormatCatalogMessage(labels.headIdLabel, {}, labels.headIdMessage),
                       ftInteger, 4, nullptr, false, 0, 0);
  table.AddLookupField(labels.numberName,
                       FormatCatalogMessage(labels.numberLabel, {}, labels.numberMessage),
                       ftString, 7, nullptr, false, 0, 0);
  int32_t message = labels.firstHeadFieldMessage;
  for (const TFundHeadField& field : kFundHeadFields) {
    table.AddLookupField(field.name, FormatCatalogMessage(field.label, {}, message++), field.type,
                         field.size, nullptr, false, 0, 0);
  }
}

// Looks up by name what AddFundHeadLookupFields added, so it needs those fields to exist already.
// A field added to the list above must be added here, in TFundHeadLookupFields and in ShowFundHead
// as well.
TFundHeadLookupFields FundHeadLookupFields(TvqTable& table, const TFundLinkLabels& labels) {
  TFundHeadLookupFields fields;
  fields.HeadId = table.vqFieldByName(labels.headIdName, true);
  fields.Number = table.vqFieldByName(labels.numberName, true);
  fields.Name = table.vqFieldByName(u"Name", true);
  fields.BankCode = table.vqFieldByName(u"BankCode", true);
  fields.BankAccGroup = table.vqFieldByName(u"BankAccGroup", true);
  fields.BankAccount = table.vqFieldByName(u"BankAccount", true);
  fields.BankSSNumber = table.vqFieldByName(u"BankSSNumber", true);
  fields.UseNumberForID = table.vqFieldByName(u"UseNumberForID", true);
  return fields;
}

// The head row the link names, shown in its calculated fields; false when no head has it.
bool ShowFundHead(TvqTable& heads, const String& number, const TFundHeadLookupFields& shown) {
  // The search is by the head's number, which is what the link row stores; the head's RecordId is
  // only learned from the row found.
  heads.SetIndexNumber(kFundHeadsByNumber);
  if (!heads.Findkey({Variant::Str(number)})) return false;
  // HeadId and Number are copied one by one because their names here differ from the head's
  // RecordId and Number. The text fields in the loop share their names with the head, and
  // UseNumberForID is apart only because it is a boolean.
  shown.HeadId->SetAsInteger(heads.vqFieldByName(u"RecordId")->GetAsInteger());
  shown.Number->SetAsString(heads.vqFieldByName(u"Number")->GetAsString());
  for (TvqField* field : {shown.Name, shown.BankCode, shown.BankAccGroup, shown.BankAccount,
                          shown.BankSSNumber}) {
    field->SetAsString(heads.vqFieldByName(field->FieldName())->GetAsString());
  }
  shown.UseNumberForID->SetAsBoolean(heads.vqFieldByName(u"UseNumberForID")->GetAsBoolean());
  return true;
}

void SetUpFundLinkFields(TvqTable& table, TvqField& employee, TvqField& number, int32_t headView,
                         TvqField& extraJob) {
  employee.StringRJust = true;
  number.Viewid = headView;
  number.SubViewid = kFundHeadSubView;
  number.StringRJust = true;
  extraJob.Viewid = IDTABLEPREMPLOYEEEXTRAJOB;
  // The extra job field is hidden, not removed, in a company that does not show extra jobs;
  // CheckFundLink still checks a value in it.
  if (!DefaultDatabase(table).PrExtraJobsInCompanyVisible()) HideField(&extraJob);
}

struct TFundLinkMessage {
  const char16_t* text;
  int32_t id;
};

// The texts of a link table's checks.
struct TFundLinkChecks {
  TFundLinkMessage missingNumber;
  TFundLinkMessage twin;
  TFundLinkMessage unknownNumber;
  TFundLinkMessage unknownExtraJob;
};

// Holds references to the link table's fields, so it must not outlive them; it is built for a
// single CheckFundLink call.
struct TFundLinkRow {
  TvqField& employee;
  TvqField& number;
  TvqField& extraJob;
  int32_t recordId;
};

// twinRecordId: the record id of a row of the same employee and number, or 0 for none.
void CheckFundLink(TvqTable& table, const TFundLinkRow& row, const TFundLinkChecks& checks,
                   const std::function<int32_t()>& twinRecordId,
                   const std::function<bool(const String&)>& headExists) {
  TvqDefaultDatabase& company = DefaultDatabase(table);
  TValidationMessages messages(table);
  const String employee = row.employee.GetAsString();
  const String number = row.number.GetAsString();
  // A blank number gives this one message only: the twin and head look-ups would have nothing to
  // search for. With a number, both checks run and may both report on the same field.
  if (OnlySpaces(number)) {
    messages.Fail(checks.missingNumber.text, checks.missingNumber.id, &row.number);
  } else {
    const int32_t twin = twinRecordId();
    // Saving a stored row finds that row itself, which is no twin. Example: if the look-up returns
    // 7, row 7 passes and a row with another id is refused.
    if (twin != 0 && twin != row.recordId) {
      messages.Fail(checks.twin.text, checks.twin.id, &row.number);
    }
    if (!headExists(number)) {
      messages.Fail(checks.unknownNumber.text, checks.unknownNumber.id, &row.number);
    }
  }
  const String extraJob = row.extraJob.GetAsString();
  // The extra job is optional, so blank passes. A filled one must be registered on this same
  // employee; another employee's extra job does not count.
  if (!OnlySpaces(extraJob) && !company.PrEmployeeExtraJobExists(employee, extraJob, false)) {
    messages.Fail(checks.unknownExtraJob.text, checks.unknownExtraJob.id, &row.extraJob);
  }
  messages.RaiseIfAny();
}

// Reads the current row of the shared table, so it must follow directly on the look-up that set
// found, before anything else moves that table. Without a find the row is not read, and 0 tells
// CheckFundLink there is no twin.
int32_t FoundRecordId(bool found, TvqTable& shared) {
  return found ? shared.vqFieldByName(u"RecordId")->GetAsInteger() : 0;
}

// Takes the pointer by reference so that it can clear the member itself. A table with no database
// still frees its cursor; the delete is skipped only while a database is being destroyed, since a
// second delete would follow otherwise.
template <class T>
void FreePrivateTable(TvqDatabase* database, T*& table) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

}  // namespace

TTablePrEmployeePensionFunds::TTablePrEmployeePensionFunds() {
  SetUpCompanyTable(*this, IDTABLEPREMPLOYEEPENSIONFUND);
}

TTablePrEmployeePensionFunds::~TTablePrEmployeePensionFunds() {
  FreePrivateTable(Database(), fTablePrPensionFundHead);
  FreePrivateTable(Database(), fTablePrPensionFundLine);
}

void TTablePrEmployeePensionFunds::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Must come before the uses of fObj below, which is null until it is bound.
  BindRecordObject(*this, fObj);
  fHead = FundHeadLookupFields(*this, kPensionFundLabels);
  fHead.Number->StringRJust = true;
  fSortOrder = vqFieldByName(u"SortOrder", true);
  SetUpFundLinkFields(*this, *fObj->Employee(), *fObj->PensionFund(), IDTABLEPRPENSIONFUNDHEAD,
                      *fObj->ExtraJobID());
}

void TTablePrEmployeePensionFunds::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddFundHeadLookupFields(*this, kPensionFundLabels);
  AddLookupField(u"SortOrder", FormatCatalogMessage(u"Röð", {}, 3051950), ftInteger, 4, nullptr,
                 false, 0, 0);
}

void TTablePrEmployeePensionFunds::DoLookupFields() {
  TvqTable::DoLookupFields();
  OpenTableForDatabase(Database(), fTablePrPensionFundHead, false);
  // The head must be found first: its id is half of the key for the line search below. Without a
  // head the lines are not searched and SortOrder is not written.
  if (!ShowFundHead(*fTablePrPensionFundHead, fObj->PensionFund()->GetAsString(), fHead)) return;
  OpenTableForDatabase(Database(), fTablePrPensionFundLine, false);
  fTablePrPensionFundLine->SetIndexNumber(kPensionLinesByHeadAndPayCode);
  // The key below is a whole number followed by a text, which only makes sense if the index is
  // built on HeadId and then PaymentCode. The layout is therefore checked before the search relies
  // on it.
  RequireIndexFields(
      *fTablePrPensionFundLine, kPensionLinesByHeadAndPayCode,
      {{u"HeadId", KeyValueKind::kWholeNumber}, {u"PaymentCode", KeyValueKind::kText}});
  // Uses the head id ShowFundHead has just written, not the fund's number. Example: for a head
  // with RecordId 12 the key is (12, "10"); a line found gives SortOrder 0, none gives 1.
  const bool sortsFirst = fTablePrPensionFundLine->Findkey(
      {Variant::Integer(fHead.HeadId->GetAsInteger()), Variant::Str(kFirstSortingPayCode)});
  fSortOrder->SetAsInteger(sortsFirst ? 0 : 1);
}

void TTablePrEmployeePensionFunds::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String employee = fObj->Employee()->GetAsString();
  // The lambdas capture locals by reference, which holds because CheckFundLink calls them before
  // it returns and does not keep them.
  CheckFundLink(
      *this, {*fObj->Employee(), *fObj->PensionFund(), *fObj->ExtraJobID(),
              fObj->RecordId()->GetAsInteger()},
      {{u"Slá verður inn númer lífeyrissjóðs.", 3043143},
       {u"Þegar er til færsla með sama lífeyrissjóð.", 3043144},
       {u"Númer á lífeyrissjóð finnst ekki.", 3043148},
       {u"Aukastarf með þessu auðkenni er ekki skráð á launþegann .", 3047617}},
      [&] {
        // The search is on employee and fund alone. The same fund under a different extra job is
        // thus also a twin and is refused.
        const bool found =
            company.PrEmployeePensionFundsExists(employee, fObj->PensionFund()->GetAsString());
        return FoundRecordId(found, tables::PrEmployeePensionFundsTable(company));
      },
      [&](const String& number) { return company.PrPensionFundHeadExists(number, false); });
}

TTablePrEmployeeLabourUnions::TTablePrEmployeeLabourUnions() {
  SetUpCompanyTable(*this, IDTABLEPREMPLOYEELABOURUNION);
}

TTablePrEmployeeLabourUnions::~TTablePrEmployeeLabourUnions() {
  FreePrivateTable(Database(), fTablePrLabourUnionHead);
}

void TTablePrEmployeeLabourUnions::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fHead = FundHeadLookupFields(*this, kLabourUnionLabels);
  SetUpFundLinkFields(*this, *fObj->Employee(), *fObj->LabourUnion(), IDTABLEPRLABOURUNIONHEAD,
                      *fObj->ExtraJobID());
}

void TTablePrEmployeeLabourUnions::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddFundHeadLookupFields(*this, kLabourUnionLabels);
}

void TTablePrEmployeeLabourUnions::DoLookupFields() {
  TvqTable::DoLookupFields();
  OpenTableForDatabase(Database(), fTablePrLabourUnionHead, false);
  // The result is not needed, as nothing here depends on the head having been found; unions have
  // no SortOrder.
  ShowFundHead(*fTablePrLabourUnionHead, fObj->LabourUnion()->GetAsString(), fHead);
}

void TTablePrEmployeeLabourUnions::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String employee = fObj->Employee()->GetAsString();
  // The texts go in by position: missing number, twin, unknown number, unknown extra job. The ids
  // do not run in that order here, since the unknown number has the lowest, 3043145, so text and
  // id must be moved as a pair.
  CheckFundLink(
      *this, {*fObj->Employee(), *fObj->LabourUnion(), *fObj->ExtraJobID(),
              fObj->RecordId()->GetAsInteger()},
      {{u"Slá verður inn númer stéttarfélags.", 3043146},
       {u"Þegar er til færsla með sama stéttarfélag.", 3043147},
       {u"Númer á stéttarfélagi finnst ekki.", 3043145},
       {u"Aukastarf með þessu auðkenni er ekki skráð á launþegann .", 3047618}},
      [&] {
        // As with pension funds, employee and union alone decide what a twin is, whatever the
        // extra job.
        const bool found =
            company.PrEmployeeLabourUnionsExists(employee, fObj->LabourUnion()->GetAsString());
        return FoundRecordId(found, tables::PrEmployeeLabourUnionsTable(company));
      },
      [&](const String& number) { return company.PrLabourUnionHeadExists(number); });
}

}  // namespace brennic
