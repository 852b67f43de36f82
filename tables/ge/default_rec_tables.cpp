#include "tables/ge/default_rec_tables.h"

#include "platform/dataset/field_types.h"
#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableGEDefaultRec::TTableGEDefaultRec() {
  SetTableName(IdTableConsToFileName(IDTABLEGEDEFAULTRECORDS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDEFAULTRECORDS);
  SetMemoFieldType(ftBlob);
}

TTableGEDefaultRecHead::TTableGEDefaultRecHead() {
  SetTableName(IdTableConsToFileName(IDTABLEGEDEFAULTRECORDSHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDEFAULTRECORDSHEAD);
}

}  // namespace brennic
