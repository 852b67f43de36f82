#include "tables/in/barcode_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

TTableInBarCodeLookup::TTableInBarCodeLookup() {
  SetTableName(IdTableConsToFileName(IDTABLEINBARCODES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBARCODES);
}

void TTableInBarCodeLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
