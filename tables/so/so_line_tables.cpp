#include "tables/so/so_line_tables.h"

#include "db/table_ids.h"
#include "companydb/default_database.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_field_setup.h"

namespace brennic {

TTableSoLine::TTableSoLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOLINE);
}

void TTableSoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) SetupSoLineFields(*fObj, *company);
}

TTableSoPostedLine::TTableSoPostedLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINE, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

TTableSOPostedLineBQ::TTableSOPostedLineBQ() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINEBQ, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINEBQ);
}

}  // namespace brennic
