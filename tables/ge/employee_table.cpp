#include "tables/ge/employee_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeEmpl::TTableGeEmpl() {
  SetTableName(u"GEEMPL.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEEMPLOYEES);
}

void TTableGeEmpl::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
