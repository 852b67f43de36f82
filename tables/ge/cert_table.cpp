/*
 * Ties the certificate table to its file name, the company folder and its table id, and binds the
 * record object after the inherited fields are built.
 */
#include "tables/ge/cert_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeCert::TTableGeCert() {
  SetTableName(IdTableConsToFileName(IDTABLEGECERT, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECERT);
}

void TTableGeCert::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
