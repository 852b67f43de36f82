/*
 * Supplies defaults, derived texts and input checks for an employee's payroll settings. Field
 * creation ties fields to their look-up tables and keeps pointers that look-ups, validation and
 * MonthField() use later, so it has to run before them. Field changes and look-ups fetch texts
 * through the company database. The checks gather failures in a TValidationMessages and raise them
 * at the end.
 */
#include "tables/pr/pay_settings_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the calendar types' look-up sub-view and the value list of the kinds of absence.
constexpr int32_t kCalendarTypeSubView = 1;
constexpr int32_t kTypeOfAbsenceValueList = 407;

// PERSISTENT: the month names of the estimated salaries' fields.
constexpr const char16_t* kEstimatedSalaryMonths[12] = {
    u"January", u"Febuary", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",  u"September", u"October", u"November", u"Desember"};

// Shared by work periods and absences, so that both justify the number alike and look it up in the
// same employee table.
void SetUpEmployeeLookup(TvqField& employee) {
  employee.StringRJust = true;
  employee.Viewid = IDTABLEGEEMPLOYEES;
}

// The %s takes the field's display label, so one text serves every field that mustBeFilled
// reports.
constexpr char16_t kMustBeFilled[] = u"Nauðsynlegt að fylla út %s";

}  // namespace

TTablePrFixedPaymentCodes::TTablePrFixedPaymentCodes()
    : TBoundTable(u"COMPANY", IDTABLEPRFIXEDPAYMENTCODES) {
  SetSeqNumberIndexNumber(0);
}

void TTablePrFixedPaymentCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrFixedPaymentCodesObject& line = *Obj();
  line.Dim1()->Viewid = IDTABLEGEDIMENSION1;
  line.Dim2()->Viewid = IDTABLEGEDIMENSION2;
  line.Dim3()->Viewid = IDTABLEGEDIMENSION3;
  line.GeneralPaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
  line.ExtraJobID()->Viewid = IDTABLEPREMPLOYEEEXTRAJOB;
  line.PayTableNumber()->Viewid = IDTABLEPRPAYTABLEHEAD;
  // Visibility is read from the company when the fields are created, after the look-ups are set; a
  // hidden field therefore still has its look-up table.
  if (!company.Dim1Visible()) HideField(line.Dim1());
  if (!company.Dim2Visible()) HideField(line.Dim2());
  if (!company.Dim3Visible()) HideField(line.Dim3());
  if (!company.PrExtraJobsInCompanyVisible()) HideField(line.ExtraJobID());
  HideField(line.PayCodeLifeSpan());
  HideField(line.PayCodeDate());
}

void TTablePrFixedPaymentCodes::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  // Fields are told apart by address. Without this return a change to any other field would
  // overwrite a description the user has typed.
  if (&field != Obj()->GeneralPaymentCode()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  String description;
  // The description is read from the shared code table with no search in between, so it depends on
  // the existence check leaving that table on the row it found. Keep the two calls together.
  if (company.PrGeneralPaymentCodeExists(field.GetAsString(), false)) {
    description = tables::PrGeneralPaymentCodeTable(company)
                      .vqFieldByName(u"Description")
                      ->GetAsString();
  }
  Obj()->Description()->SetAsString(description);
}

void TTablePrFixedPaymentCodes::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrFixedPaymentCodesObject& line = *Obj();
  // The employee is found through HeadId, so the head's record id must already be in the new line.
  // If no number comes back, the dimensions stay as they are.
  const String employee = company.GetEmployeeNumber(line.HeadId()->GetAsInteger(), false);
  if (employee.empty()) return;
  // Pairs a line field with the company method that gives the employee's value for it, so that one
  // loop handles all three dimensions.
  struct Dimension {
    bool on;
    TvqField* field;
    String (TvqDefaultDatabase::*employeeDim)(const String&);
  };
  for (const Dimension& dim : {Dimension{company.Dim1Visible(), line.Dim1(),
                                         &TvqDefaultDatabase::EmployeeDim1},
                               Dimension{company.Dim2Visible(), line.Dim2(),
                                         &TvqDefaultDatabase::EmployeeDim2},
                               Dimension{company.Dim3Visible(), line.Dim3(),
                                         &TvqDefaultDatabase::EmployeeDim3}}) {
    // With dimension 1 visible and empty, 2 visible but already filled and 3 hidden, only
    // dimension 1 is written.
    if (dim.on && dim.field->GetAsString().empty()) {
      dim.field->SetAsString((company.*dim.employeeDim)(employee));
    }
  }
}

TTablePrEmployeeWorkPeriod::TTablePrEmployeeWorkPeriod()
    : TBoundTable(u"COMPANY", IDTABLEPREMPLOYEEWORKPERIOD) {}

void TTablePrEmployeeWorkPeriod::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpEmployeeLookup(*Obj()->Employee());
}

TTablePrEmployeeAbsence::TTablePrEmployeeAbsence()
    : TBoundTable(u"COMPANY", IDTABLEPREMPLOYEEABSENCE) {}

// DoCreateFields() fetches these four fields by name, so a name changed here must be changed there
// too.
void TTablePrEmployeeAbsence::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"EmployeeName", ftString, 31);
  AddLookupField(u"Caption", ftString, 41);
  AddLookupField(u"LabelColor", ftInteger, 4);
  AddLookupField(u"TypeOfAbsence", ftString, 40);
}

void TTablePrEmployeeAbsence::DoCreateFields() {
  TBoundTable::DoCreateFields();
  PrEmployeeAbsenceObject& row = *Obj();
  SetUpEmployeeLookup(*row.Employee());
  // The pointers are kept because DoLookupFields() uses them for each row; they are null until
  // this has run.
  fEmployeeName = vqFieldByName(u"EmployeeName", true);
  fCaption = vqFieldByName(u"Caption", true);
  fLabelColor = vqFieldByName(u"LabelColor", true);
  fTypeOfAbsence = vqFieldByName(u"TypeOfAbsence", true);
  fEmployeeName->SetDisplayLabel(FormatCatalogMessage(u"Nafn launþega", {}, 3025474));
  fCaption->SetDisplayLabel(FormatCatalogMessage(u"Lýsing", {}, 3025475));
  fLabelColor->SetDisplayLabel(FormatCatalogMessage(u"Litur", {}, 3025482));
  fTypeOfAbsence->SetDisplayLabel(FormatCatalogMessage(u"Tegund fjarvistar", {}, 3053098));
  row.CalendarType()->Viewid = IDTABLEGECALENDARTYPES;
  row.CalendarType()->SubViewid = kCalendarTypeSubView;
  row.TransType()->Viewid = IDTABLEGETRANSTYPE;
}

void TTablePrEmployeeAbsence::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->Options()->SetAsInteger(1);
}

// In this order: the name, the caption made of it, the colour and the kind of absence.
void TTablePrEmployeeAbsence::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrEmployeeAbsenceObject& row = *Obj();
  // The name is fetched once for both fields, and not at all when neither is active. The caption
  // needs it even if the name field itself is inactive.
  if (fEmployeeName->Active() || fCaption->Active()) {
    const String name = company.EmployeeName(row.Employee()->GetAsString());
    if (fEmployeeName->Active()) fEmployeeName->SetAsString(name);
    if (fCaption->Active()) {
      // The name "Anna" and the description "Leave" give "Anna - Leave"; an empty description
      // still leaves the dash after the name.
      fCaption->SetAsString(name + u" - " + row.Description()->GetAsString());
    }
  }
  const String calendarType = row.CalendarType()->GetAsString();
  String kind;
  // A blank type skips the search. After a hit the shared calendar-type table is read where the
  // check left it, for both the colour and the kind.
  if (!OnlySpaces(calendarType) && company.GeCalendarTypeExists(calendarType, false)) {
    TvqTable& calendarTypes = tables::GeCalendarTypeTable(company);
    if (fLabelColor->Active()) {
      fLabelColor->SetAsInteger(calendarTypes.vqFieldByName(u"ColorCode")->GetAsInteger());
    }
    EnumValueText(kTypeOfAbsenceValueList,
                  calendarTypes.vqFieldByName(u"TypeOfAbsence")->GetAsInteger(), false, kind,
                  true);
  }
  fTypeOfAbsence->SetAsString(kind);
}

// Stops at the first problem, so at most one message of its own is reported: employee, then
// calendar type, then dates. The returns after RaiseIfAny() keep the later checks from running on
// a row already found incomplete.
void TTablePrEmployeeAbsence::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  PrEmployeeAbsenceObject& row = *Obj();
  TValidationMessages messages(*this);
  const auto mustBeFilled = [&](TvqField* field, int32_t id) {
    messages.Fail(kMustBeFilled, {FormatArg(field->DisplayLabel())}, id, field);
  };
  if (OnlySpaces(row.Employee()->GetAsString())) {
    mustBeFilled(row.Employee(), 3025483);
    messages.RaiseIfAny();
    return;
  }
  // A row that comes from a time-clock event may lack a calendar type; any other row needs one.
  if (!row.TimeClockEvent()->GetAsBoolean() && OnlySpaces(row.CalendarType()->GetAsString())) {
    mustBeFilled(row.CalendarType(), 3025484);
    messages.RaiseIfAny();
    return;
  }
  const int64_t dateFrom = row.DateFrom()->GetAsInteger();
  const int64_t dateTo = row.DateTo()->GetAsInteger();
  // A date that reads as 0 counts as not filled. The order is compared only when both are present,
  // and equal dates pass as a one-day absence; an end before the start is reported on DateFrom.
  if (dateFrom == 0) {
    mustBeFilled(row.DateFrom(), 3025485);
  } else if (dateTo == 0) {
    mustBeFilled(row.DateTo(), 3025486);
  } else if (dateTo < dateFrom) {
    messages.Fail(u"Dagsetning frá verður að vera á undan dagsetningu til", 3025487,
                  row.DateFrom());
  }
  messages.RaiseIfAny();
}

TTablePrEstimatedSalaries::TTablePrEstimatedSalaries()
    : TBoundTable(u"COMPANY", IDTABLEPRESTIMATEDSALARIES) {}

void TTablePrEstimatedSalaries::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
  Obj()->Employee()->Viewid = IDTABLEGEEMPLOYEES;
  Obj()->Year()->Viewid = IDTABLEPRYEAR;
  // Month 1 gives the field name JanuaryIncomeTaxBase and goes to fMonths[0]; month 12 goes to
  // fMonths[11].
  for (int32_t month = 1; month <= 12; ++month) {
    fMonths[month - 1] = vqFieldByName(String(kEstimatedSalaryMonths[month - 1]) + u"IncomeTaxBase");
  }
}

TvqField* TTablePrEstimatedSalaries::MonthField(int32_t month) const {
  // The range check must precede the array access. It is handed the January field by reference, so
  // the fields must have been created before this is called.
  CheckMonthIndex(month, *fMonths[0]);
  return fMonths[month - 1];
}

void TTablePrEstimatedSalaries::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  PrEstimatedSalariesObject& row = *Obj();
  TValidationMessages messages(*this);
  const String year = row.Year()->GetAsString();
  // Blank and unknown years exclude each other, but the amounts are checked in either case, so a
  // year message and an amount message can be raised together.
  if (OnlySpaces(year)) {
    messages.Fail(u"Slá verður inn launaár.", 3011382, row.Year());
  } else if (!DefaultDatabase(*this).PrYearExists(year, false)) {
    messages.Fail(u"Valið launaár er ekki til.", 3011383, row.Year());
  }
  for (TvqField* amount : fMonths) {
    // The small tolerance lets rounding noise through: -0.00005 passes, -0.01 fails. The loop ends
    // at the first negative month, so twelve bad amounts give one message.
    if (amount->GetAsFloat() <= -0.0001) {
      messages.Fail(u"Upphæð má ekki vera negatíf.", 3011386, amount);
      break;
    }
  }
  messages.RaiseIfAny();
}

TTablePrKauptrygging::TTablePrKauptrygging() : TBoundTable(u"COMPANY", IDTABLEPRKAUPTRYGGING) {}

void TTablePrKauptrygging::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  PrKauptryggingObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Code()->GetAsString())) {
    messages.Fail(u"Slá verður inn númer.", 3041284, row.Code());
  }
  // Zero and 0.0001 fail, 0.01 passes. Written as a negated comparison, the test also rejects a
  // value that is not a number.
  if (!(row.MonthlyAmount()->GetAsFloat() > 0.0001)) {
    messages.Fail(u"Slá verður upphæð kauptryggingar.", 3041285, row.MonthlyAmount());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
