#include "tables/in/stock_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {
namespace {

void ConfigureCompanyTable(TvqTable& table, const String& fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TTableInItemWarehouse::TTableInItemWarehouse() {
  ConfigureCompanyTable(*this, u"INITMWH.DAT", IDTABLEINITEMWAREHOUSE);
}

void TTableInItemWarehouse::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableINVariationItemWareHouse::TTableINVariationItemWareHouse() {
  ConfigureCompanyTable(*this, u"INVAITWH.DAT", IDTABLEINVARIATIONITEMWAREHOUSE);
}

void TTableINVariationItemWareHouse::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
