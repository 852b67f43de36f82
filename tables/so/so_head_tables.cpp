#include "tables/so/so_head_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

TTableSoHead::TTableSoHead() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  UseFileOf(IDTABLESOHEAD);
}

void TTableSoHead::UseFileOf(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"SOHEAD");
  SetTableID(tableId);
}

const TableClassInfo* TTableSoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSoLine");
}

void TTableSoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableSoHeadDB::TTableSoHeadDB() { UseFileOf(IDTABLESOHEADDB); }

TTableSoPostedHead::TTableSoPostedHead() { UseFileOf(IDTABLESOPOSTEDHEAD); }

const TableClassInfo* TTableSoPostedHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSoPostedLine");
}

TTableSoPostedHeadBQ::TTableSoPostedHeadBQ() { UseFileOf(IDTABLESOPOSTEDHEADBQ); }

const TableClassInfo* TTableSoPostedHeadBQ::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSoPostedLineBQ");
}

}  // namespace brennic
