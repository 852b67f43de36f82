#include "tables/in/computers_in_warehouse_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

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
}

}  // namespace brennic
