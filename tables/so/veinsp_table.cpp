/*
 * Sets up the table of inspection types in the company folder and gives its item code the item
 * view.
 */
#include "tables/so/veinsp_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/vehicle_codes.h"

namespace brennic {

TTableSOVehicleInspectionTypes::TTableSOVehicleInspectionTypes() {
  SetTableName(u"SOVEINSP.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOVEHICLEINSPECTIONTYPES);
}

void TTableSOVehicleInspectionTypes::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Must precede any use of fObj, which is null until bound here.
  BindRecordObject(*this, fObj);
  fObj->ItemCode()->Viewid = so::kViewItems;
}

}  // namespace brennic
