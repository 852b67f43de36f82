#include "tables/ge/date_texts_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeDateTexts::TTableGeDateTexts() {
  SetTableName(IdTableConsToFileName(IDTABLEGEDATETEXTS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDATETEXTS);
}

void TTableGeDateTexts::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
