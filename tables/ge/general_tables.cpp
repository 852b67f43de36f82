/*
 * Adds the purchase manager's field setup and checks to the generated base. Both ask the company
 * database, one whether warehouses are in use and the other whether the employee exists, and both
 * skip that question when the table is on another kind of database.
 */
#include "tables/ge/general_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ge/ge_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewWarehouses = 9221;

}  // namespace

void TTableGePurchasePerson::DoCreateFields() {
  TBaseTableGePurchasePerson::DoCreateFields();
  Obj()->Employee()->Viewid = ge::kViewEmployees;
  Obj()->Warehouse()->Viewid = kViewWarehouses;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company != nullptr && !company->InWarehouseVisible()) {
    TvqField& warehouse = *Obj()->Warehouse();
    // The bit is added to the present state, so the field's other state bits stay as they were.
    warehouse.SetSystemState(warehouse.SystemState() | SystemStateBit(sfsNOTVisible));
  }
}

void TTableGePurchasePerson::Validate(StringList* warningMessage) {
  TBaseTableGePurchasePerson::Validate(warningMessage);
  TValidationMessages messages(*this);
  GePurchasePersonObject& row = *Obj();
  // Spaces are removed first, so a number of blanks alone counts as missing.
  if (RemoveChar(row.Number()->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn númer innkaupastjóra.", 3011242, row.Number());
  }
  const String employee = row.Employee()->GetAsString();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // A blank employee gets only the first message; existence is checked just for a filled one.
  if (RemoveChar(employee, u' ').empty()) {
    messages.Fail(u"Slá verður inn númer starfsmanns.", 3011243, row.Employee());
  } else if (company != nullptr && !company->GeEmployeeExists(employee, false)) {
    messages.Fail(u"Starfsmaður er ekki til.", 3011244, row.Employee());
  }
  // Raised last, so a missing number and a bad employee are reported together.
  messages.RaiseIfAny();
}

}  // namespace brennic
