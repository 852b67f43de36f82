/*
 * Sets up the heads and lines of open and posted journals, where the posted classes reuse the open
 * ones and switch file and table id. On a line, DoFieldChange turns an employee or a pay code into
 * default values, DoOnCalcFields fills the two displayed names, and Validate checks the outcome.
 * TakePayCode reads the pay table and end date that TakeEmployee may have filled in, so the
 * employee's defaults have to be in place before the pay code is set if they are to decide the
 * rate.
 */
#include "tables/pr/payroll_journal_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/pay_table_dates.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "foundation/time_stamp.h"
#include "platform/datetime.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kViewEmployeesForJournal = 10250;

void UsePayrollJournalFile(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

// --- heads ---

TTablePrJournalHead::TTablePrJournalHead() {
  UsePayrollJournalFile(*this, u"PRJHEAD.DAT", IDTABLEPRJOURNALHEAD);
}

const TableClassInfo* TTablePrJournalHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTablePrJournalLine");
}

void TTablePrJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTablePrJournalHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  fObj->PrJournalType()->SetAsInteger(0);
  fObj->UserName()->SetAsString(DefaultDatabase(*this).UserId);
  fObj->CreatedDate()->SetAsTimeStamp(DateTimeToTimeStamp(Now()));
}

TTablePrPostedJournalHead::TTablePrPostedJournalHead() {
  UsePayrollJournalFile(*this, u"PRPJHEAD.DAT", IDTABLEPRPOSTEDJOURNALHEAD);
}

void TTablePrPostedJournalHead::DoCreateFields() {
  // The base call binds fObj, which the inherited DoOnNewRecord writes through; the second binding
  // adds the posted view of the record.
  TTablePrJournalHead::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

// --- lines ---

TTablePrJournalLine::TTablePrJournalLine() {
  UsePayrollJournalFile(*this, u"PRJLINE.DAT", IDTABLEPRJOURNALLINE);
  SetSeqNumberIndexNumber(0);
}

TTablePrPostedJournalLine::TTablePrPostedJournalLine() {
  // The base constructor has already named the open file and chosen index 0 for the sequence; this
  // replaces the file and id, while the index choice stays.
  UsePayrollJournalFile(*this, u"PRPJLINE.DAT", IDTABLEPRPOSTEDJOURNALLINE);
  SetTableDefFileName(u"PRJLINE");
  SetBoolProp(tbpIsPostedTable, true);
}

void TTablePrJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fEmployeeName = vqFieldByName(u"EmployeeName", true);
  fPayTableDescription = vqFieldByName(u"PayTableDescription", true);
  PrJournalLineObject& line = *fObj;
  line.Employee()->StringRJust = true;
  line.Employee()->Viewid = kViewEmployeesForJournal;
  line.PayTableNumber()->Viewid = IDTABLEPRPAYTABLEHEAD;
  line.GeneralPaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
  line.Units()->Decimals = 4;
  line.UnitRate()->Decimals = 2;
  line.Amount()->Decimals = 2;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.Dim1Visible()) HideField(line.Dim1());
  if (!company.Dim2Visible()) HideField(line.Dim2());
  if (!company.Dim3Visible()) HideField(line.Dim3());
}

void TTablePrJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"EmployeeName", FormatCatalogMessage(u"Nafn", {}, 3027334), ftString, 31, nullptr,
                 false, 0, 0);
  // The label id comes from a virtual method, so a posted line shows its own label without
  // repeating this method.
  AddLookupField(u"PayTableDescription",
                 FormatCatalogMessage(u"Heiti launatöflu", {}, PayTableDescriptionLabelId()),
                 ftString, 41, nullptr, false, 0, 0);
}

void TTablePrJournalLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The calculated fields can be absent or inactive, and then their look-ups are skipped for the
  // row.
  if (fEmployeeName != nullptr && fEmployeeName->Active()) {
    fEmployeeName->SetAsString(company.EmployeeName(fObj->Employee()->GetAsString()));
  }
  if (fPayTableDescription != nullptr && fPayTableDescription->Active()) {
    fPayTableDescription->SetAsString(
        company.PrPayHeadDescription(fObj->PayTableNumber()->GetAsString()));
  }
}

void TTablePrJournalLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  if (&field == fObj->Employee()) {
    TakeEmployee();
  } else if (&field == fObj->GeneralPaymentCode()) {
    TakePayCode();
  }
}

// The pay table and dimensions are emptied first, so that nothing from the previous employee
// remains when the new one is unknown or lacks a value. The period is not emptied: it changes only
// if a payroll entry is found.
void TTablePrJournalLine::TakeEmployee() {
  PrJournalLineObject& line = *fObj;
  for (TvqField* taken : {line.PayTableNumber(), line.Dim1(), line.Dim2(), line.Dim3()}) {
    taken->SetAsString(String());
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = line.Employee()->GetAsString();
  if (!company.GeEmployeeExists(number, false)) return;
  TvqTable& employee = tables::GeEmployeeTable(company);
  auto value = [&employee](const char16_t* name) {
    return employee.vqFieldByName(name)->GetAsString();
  };
  // Read before the look-ups below move the employee table.
  const String salaryCode = value(u"SalaryCode");
  const String dims[] = {value(u"Dim1"), value(u"Dim2"), value(u"Dim3")};
  // The employee's salary code serves as a pay table number and is taken over only if such a table
  // exists; otherwise the field stays empty.
  if (!salaryCode.empty() && company.PrPayTableHeadExists(salaryCode, kNoDateLimit, false)) {
    line.PayTableNumber()->SetAsString(salaryCode);
  }
  // Each row pairs a visibility switch and an existence test with its target field. The order must
  // match dims, which is read by the same index.
  const struct {
    bool on;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    TvqField* field;
  } dimensions[] = {{company.Dim1Visible(), &TvqDefaultDatabase::Dim1Exists, line.Dim1()},
                    {company.Dim2Visible(), &TvqDefaultDatabase::Dim2Exists, line.Dim2()},
                    {company.Dim3Visible(), &TvqDefaultDatabase::Dim3Exists, line.Dim3()}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& dimension = dimensions[i];
    // A Dim1 of "10" on the employee is copied only if the company shows dimension 1 and "10"
    // exists there; failing either, the line's field stays empty.
    if (dimension.on && !dims[i].empty() && (company.*dimension.exists)(dims[i], false)) {
      dimension.field->SetAsString(dims[i]);
    }
  }
  if (company.PrPaymentInfoHeadExists(number, String(), 0, false)) {
    TvqTable& entries = tables::PrPaymentInfoHeadTable(company);
    line.FromDate()->SetAsInteger(entries.vqFieldByName(u"PeriodFrom")->GetAsInteger());
    line.ToDate()->SetAsInteger(entries.vqFieldByName(u"PeriodTo")->GetAsInteger());
  }
}

// A description already on the line is kept, while rate and amount are overwritten when a pay
// table row is found and left as they are when none is.
void TTablePrJournalLine::TakePayCode() {
  PrJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String code = line.GeneralPaymentCode()->GetAsString();
  if (line.Description()->GetAsString().empty()) {
    line.Description()->SetAsString(company.PrGeneralPaymentCodeDescription(code));
  }
  const uint32_t toDate = static_cast<uint32_t>(line.ToDate()->GetAsInteger());
  // An end date of 0 counts as no date, so the row is sought without a date limit; any other date
  // is passed on unchanged.
  if (company.PrPayTableLineExists(line.PayTableNumber()->GetAsString(),
                                   toDate == 0 ? kNoDateLimit : toDate, code, false)) {
    TvqTable& rates = tables::PrPayTableLineTable(company);
    line.UnitRate()->SetAsFloat(rates.vqFieldByName(u"UnitRate")->GetAsFloat());
    line.Amount()->SetAsFloat(rates.vqFieldByName(u"Amount")->GetAsFloat());
  }
}

// Employee and pay code are both required and must exist. The messages are gathered until
// RaiseIfAny, so a line missing both reports both.
void TTablePrJournalLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrJournalLineObject& line = *fObj;
  TValidationMessages messages(*this);
  const String employee = line.Employee()->GetAsString();
  if (employee.empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út launþega", 3029859, line.Employee());
  } else if (!company.GeEmployeeExists(employee, false)) {
    messages.Fail(u"Launþeginn %s er ekki til", {FormatArg(employee)}, 3029860, line.Employee());
  }
  const String code = line.GeneralPaymentCode()->GetAsString();
  if (code.empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út launalið", 3029861, line.GeneralPaymentCode());
  } else if (!company.PrGeneralPaymentCodeExists(code, false)) {
    messages.Fail(u"Launaliðurinn %s er ekki til", {FormatArg(code)}, 3029862,
                  line.GeneralPaymentCode());
  }
  // With the flag on, the employee must also have a payroll entry. Employee numbers are
  // right-justified, so the padding is trimmed for the message, which is tied to no field.
  if (UseMaxValidation && !company.PrPaymentInfoHeadExists(employee, String(), 0, false)) {
    messages.Fail(u"Launþeginn %s er ekki í launakeyrslu", {FormatArg(TrimChar(employee, u' '))},
                  3040251, nullptr);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
