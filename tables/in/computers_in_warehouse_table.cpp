/*
 * Binds the table of computers and their warehouses to its file and checks the two entries of a
 * row. Validate runs through its checks before RaiseIfAny, so a missing computer name and a bad
 * warehouse can be reported together.
 */
#include "tables/in/computers_in_warehouse_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/validation_messages.h"

namespace brennic {

TTableInComputersInWarehouse::TTableInComputersInWarehouse() {
  SetTableName(u"INCPWH.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINCOMPUTERSINWAREHOUSE);
}

void TTableInComputersInWarehouse::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  HideField(fObj->FixedWarehouse());
}

void TTableInComputersInWarehouse::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (fObj->ComputerName()->GetAsString().empty()) {
    messages.Fail(u"Slá verður inn heiti útstöðvar (tölvu).", 3011166, fObj->ComputerName());
  }
  const String warehouse = fObj->Warehouse()->GetAsString();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // An empty code skips this check and is reported below as missing, not as unknown. Without a
  // company database the existence of the warehouse is not checked.
  if (!warehouse.empty() && company && !company->WarehouseExists(warehouse, false)) {
    messages.Fail(u"Innslegin birgðageymsla er ekki til.", 3011168, fObj->Warehouse());
  }
  if (warehouse.empty()) {
    messages.Fail(u"Slá verður inn birgðageymslu.", 3011167, fObj->Warehouse());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
