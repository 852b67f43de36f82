/*
 * Binds the extra data of sales lines to one record class for three files, the posted variants
 * being the open-line table pointed at another file by UseFileOf.
 */
#include "tables/so/so_extended_lines.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

TTableSoLineExtended::TTableSoLineExtended() {
  SetTableName(IdTableConsToFileName(IDTABLESOLINEEX, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOLINEEX);
}

// Runs in a derived constructor, after the base one has set up SOLINEX, and so replaces its file
// name and table id while the data path and UseCompany stay.
void TTableSoLineExtended::UseFileOf(int32_t tableId, bool posted) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"SOLINEX");
  SetTableID(tableId);
  SetBoolProp(tbpIsPostedTable, posted);
}

void TTableSoLineExtended::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableSoPostedLineExtended::TTableSoPostedLineExtended() {
  UseFileOf(IDTABLESOPOSTEDLINEEX, true);
}

TTableSOPostedLineBQEx::TTableSOPostedLineBQEx() { UseFileOf(IDTABLESOPOSTEDLINEBQEX, true); }

}  // namespace brennic
