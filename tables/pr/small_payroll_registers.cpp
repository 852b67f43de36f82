/*
 * Checks contract rates and employees' extra jobs against the registers they refer to. Each
 * Validate tests a reference in steps, from blank to unknown and, for a pay table, to title, and
 * gives at most one message per field. The messages are collected and raised together at the end.
 */
#include "tables/pr/small_payroll_registers.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/pay_table_dates.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// A value of spaces alone counts as empty, so it gets the message for a missing value and is not
// looked up.
bool RegisterValueIsEmpty(const TvqField& field) {
  return RemoveChar(field.GetAsString(), u' ').empty();
}

}  // namespace

TTablePrProject::TTablePrProject() : TBoundTable(u"COMPANY", IDTABLEPRPROJECTS) {}

void TTablePrProject::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemCode()->Viewid = IDTABLEINITEMS;
  Obj()->PaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
}

void TTablePrProject::Validate(StringList*) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrProjectObject& row = *Obj();
  TValidationMessages messages(*this);
  // The two fields are checked independently, so a row with a blank item and an unknown pay code
  // raises both messages together.
  if (RegisterValueIsEmpty(*row.ItemCode())) {
    messages.Fail(u"Slá verður inn verktaxta", 3041286, row.ItemCode());
  } else if (!company.ItemExists(row.ItemCode()->GetAsString(), false)) {
    messages.Fail(u"Þessi Verktaxti er ekki til.", 3041287, row.ItemCode());
  }
  if (RegisterValueIsEmpty(*row.PaymentCode())) {
    messages.Fail(u"Slá verður inn launalið", 3041288, row.PaymentCode());
  } else if (!company.PrGeneralPaymentCodeExists(row.PaymentCode()->GetAsString(), false)) {
    messages.Fail(u"Þessi launaliður er ekki til.", 3041289, row.PaymentCode());
  }
  messages.RaiseIfAny();
}

TTablePrEmployeeExtraJob::TTablePrEmployeeExtraJob()
    : TBoundTable(u"COMPANY", IDTABLEPREMPLOYEEEXTRAJOB) {}

void TTablePrEmployeeExtraJob::DoCreateFields() {
  TBoundTable::DoCreateFields();
  PrEmployeeExtraJobObject& row = *Obj();
  row.SalaryCode()->Viewid = IDTABLEPRPAYTABLEHEAD;
  // These fields still exist in the record; they are only hidden from view.
  for (TvqField* unused : {row.PrCalculation(), row.LeaveCode(), row.LeavePercent(), row.Istarf95(),
                           row.WorkHours()}) {
    HideField(unused);
  }
}

void TTablePrEmployeeExtraJob::Validate(StringList*) {
  PrEmployeeExtraJobObject& row = *Obj();
  // This return comes before any lookup, so an inactive job may keep a blank pay table or one that
  // no longer exists. Setting it active again brings the checks back at the next validation.
  if (!row.Active()->GetAsBoolean()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  if (RegisterValueIsEmpty(*row.SalaryCode())) {
    messages.Fail(u"Slá verður inn launatöflu", 3042764, row.SalaryCode());
  } else if (!company.PrPayTableHeadExists(row.SalaryCode()->GetAsString(), kNoDateLimit, false)) {
    // The lookup is made with kNoDateLimit, so no date narrows which pay tables count as existing.
    messages.Fail(u"Innslegin launatafla er ekki til.", 3011214, row.SalaryCode());
  } else if (tables::PrPayTableHeadTable(company).vqFieldByName(u"IsTitle")->GetAsBoolean()) {
    // The title flag is read from the row that the lookup in the branch before it found, so this
    // test must stay after that one. A title is refused even though it exists in the register.
    messages.Fail(u"Innslegin launatafla er af gerðinni fyrirsögn.", 3048026, row.SalaryCode());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
