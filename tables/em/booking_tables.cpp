// The resource-group owner's file and fields.
#include "tables/em/booking_tables.h"

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableEMResourceGroupOwner::TTableEMResourceGroupOwner() {
  SetUpCompanyTable(*this, IDTABLEEMRESOURCEGROUPOwner);
}

void TTableEMResourceGroupOwner::DoCreateFields() {
  TvqTable::DoCreateFields();
  // The inherited step must run first, so that there are fields to bind; fObj is null until this
  // call, so nothing may use Obj() before the fields are created.
  BindRecordObject(*this, fObj);
  if (!DefaultDatabase(*this).Dim1Visible()) HideField(fObj->Dim1());
}

}  // namespace brennic
