#include "tables/ap/vendor_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

TTableAPVendor::TTableAPVendor() {
  SetTableName(u"APVEND.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPVENDORS);
}

void TTableAPVendor::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
