#include "tables/pr/ski_dim3_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableSKIDim3::TTableSKIDim3() : TBoundTable(u"IDSKIDIM.DAT", u"COMPANY", 0) {}

void TTableSKIDim3::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->GLPayrollAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
}

void TTableSKIDim3::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SkiDim3Object& row = *Obj();
  TValidationMessages messages(*this);
  const String number = RemoveChar(row.Number()->GetAsString(), u' ');
  if (number.empty()) {
    messages.Fail(u"Slá verður inn númer viðfangsefnis.", 3024113, row.Number());
  } else if (company.SKIDim3Exists(number, false) &&
             tables::SKIDim3Table(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
                 row.RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til færsla með tilteknu númeri viðfangsefnis", 3045798, row.Number());
  }
  const String account = RemoveChar(row.GLPayrollAccount()->GetAsString(), u' ');
  if (!account.empty() && !company.GLAccountExists(account, false)) {
    messages.Fail(u"Bókhaldslykill er ekki til", 3045760, row.GLPayrollAccount());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
