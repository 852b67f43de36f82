#include "tables/in/warehouse_location_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableInWhLocationHead::TTableInWhLocationHead() {
  SetUpCompanyTable(*this, IDTABLEINWHLOCATIONHEADS);
}

const TableClassInfo* TTableInWhLocationHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableInWhLocationLine");
}

void TTableInWhLocationHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableInWhLocationLine::TTableInWhLocationLine() {
  SetUpCompanyTable(*this, IDTABLEINWHLOCATIONLINES);
}

void TTableInWhLocationLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
