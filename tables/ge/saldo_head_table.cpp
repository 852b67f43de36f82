#include "tables/ge/saldo_head_table.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeSaldoHead::TTableGeSaldoHead() {
  SetTableName(u"GESALDOH.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGESALDOHEAD);
}

void TTableGeSaldoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

const TableClassInfo* TTableGeSaldoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableGeSaldoLine");
}

}  // namespace brennic
