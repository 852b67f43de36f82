/*
 * Keeps tax rates either on the payroll year or on a department's row for that year, and shows and
 * checks them according to company control numbers. Creating the fields hides the rates that
 * belong to the other table, and Validate collects messages from the shared rate checks before
 * raising them together. Both classes read the same control numbers, so a change to a condition in
 * one needs a look at its counterpart in the other.
 */
#include "tables/pr/pr_year_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/text_helpers.h"
#include "tables/pr/payroll_tax_rates.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// A year made up of spaces alone counts as empty too.
bool YearIsEmpty(const TvqField& year) { return RemoveChar(year.GetAsString(), u' ').empty(); }

void ShowOnlyWhen(bool shown, TvqField* field) {
  if (!shown) HideField(field);
}

}  // namespace

TTablePrYear::TTablePrYear() {
  SetTableID(IDTABLEPRYEAR);
  SetTableName(IdTableConsToFileName(IDTABLEPRYEAR, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
}

void TTablePrYear::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Ownership of the record object moves into LinkObjToFields; fObj only borrows the reference it
  // returns, so this class must not delete it.
  fObj = &static_cast<PrYearObject&>(LinkObjToFields(std::make_unique<PrYearObject>()));
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fObj->TryggingagjaldsprFra1Juli2009()->SetDisplayLabel(
      FormatCatalogMessage(u"Trgj.prós frá 1. júlí", {}, 3043419));
  const bool dim1On = company.Dim1Visible();
  // Both social-security rates leave the year row when departments are in use and control number
  // 42 is 1. With departments off, they stay visible here whatever that number says.
  if (dim1On && company.GetGeCtrlNumber(kPrRatesByDepartment) == 1) {
    HideField(fObj->Tryggingagjaldsprosenta());
    HideField(fObj->TryggingagjaldsprFra1Juli2009());
  }
  // The financial-sector rate has two reasons to be hidden: the tax is not active, or it is kept
  // per department while departments are in use.
  if (company.GetGeCtrlNumber(kPrFinancialSectorTaxActive) == 0 ||
      (dim1On && company.GetGeCtrlNumber(kPrFinancialSectorTaxByDepartment) == 1)) {
    HideField(fObj->FinancialSectorTaxPercentage());
  }
}

void TTablePrYear::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The struct is filled by position: year, rate, rate from July, financial-sector rate. All are
  // TvqField pointers, so the compiler would not notice two of them swapped.
  const TPayrollRateFields rates{fObj->Year(), fObj->Tryggingagjaldsprosenta(),
                                 fObj->TryggingagjaldsprFra1Juli2009(),
                                 fObj->FinancialSectorTaxPercentage()};
  TValidationMessages messages(*this);
  if (YearIsEmpty(*rates.year)) messages.Fail(u"Slá verður inn launaár.", 3011379, rates.year);
  if (company.GetGeCtrlNumber(kPrRatesByDepartment) == 0) {
    // The last argument is this table's own message id for the July text; the department table
    // passes 3043417 for the same check.
    CheckSocialSecurityRates(messages, rates, 3043420);
  }
  // An inactive tax skips the check, so a leftover rate of 0.5, which the check would refuse, does
  // not block saving the year.
  if (company.GetGeCtrlNumber(kPrFinancialSectorTaxActive) == 1 &&
      company.GetGeCtrlNumber(kPrFinancialSectorTaxByDepartment) == 0) {
    CheckFinancialSectorRate(messages, rates);
  }
  messages.RaiseIfAny();
}

TTablePrTrgjaldDimension1::TTablePrTrgjaldDimension1()
    : TBoundTable(u"PRTRGD1.DAT", u"COMPANY", IDTABLEPRTRGJALDDIMENSION1) {}

void TTablePrTrgjaldDimension1::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrTrgjaldDimension1Object& row = *Obj();
  row.TryggingagjaldsprFra1Juli2009()->SetDisplayLabel(
      FormatCatalogMessage(u"Trgj.prós frá 1. júlí", {}, 3043416));
  const bool dim1On = company.Dim1Visible();
  const bool ratesHere = dim1On && company.GetGeCtrlNumber(kPrRatesByDepartment) == 1;
  // These conditions mirror the ones that hide the fields in TTablePrYear: with departments in use
  // and control number 42 at 1, the rates show here and are hidden there.
  ShowOnlyWhen(ratesHere, row.Tryggingagjaldsprosenta());
  ShowOnlyWhen(ratesHere, row.TryggingagjaldsprFra1Juli2009());
  ShowOnlyWhen(company.GetGeCtrlNumber(kPrFinancialSectorTaxActive) == 1 && dim1On &&
                   company.GetGeCtrlNumber(kPrFinancialSectorTaxByDepartment) == 1,
               row.FinancialSectorTaxPercentage());
}

void TTablePrTrgjaldDimension1::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrTrgjaldDimension1Object& row = *Obj();
  const TPayrollRateFields rates{row.Year(), row.Tryggingagjaldsprosenta(),
                                 row.TryggingagjaldsprFra1Juli2009(),
                                 row.FinancialSectorTaxPercentage()};
  TValidationMessages messages(*this);
  if (YearIsEmpty(*rates.year)) messages.Fail(u"Slá verður inn launaár.", 3011379, rates.year);
  // This is a separate test, not an else of the one above, so it also runs for an empty year. Its
  // message is tied to no field.
  if (!company.PrYearExists(rates.year->GetAsString(), false)) {
    messages.Fail(u"Innslegið launaár er ekki til.", 3011380, nullptr);
  }
  // Control number 42 picks the table that checks the social-security rates: 0 the year table, 1
  // this one.
  if (company.GetGeCtrlNumber(kPrRatesByDepartment) == 1) {
    CheckSocialSecurityRates(messages, rates, 3043417);
  }
  if (company.GetGeCtrlNumber(kPrFinancialSectorTaxActive) == 1 &&
      company.GetGeCtrlNumber(kPrFinancialSectorTaxByDepartment) == 1) {
    CheckFinancialSectorRate(messages, rates);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
