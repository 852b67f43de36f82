#include "tables/or/mem_education_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

TTableORMemEducation::TTableORMemEducation() {
  SetTableName(u"ORMEMEDU.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEORMEMEDUCATION);
}

void TTableORMemEducation::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
