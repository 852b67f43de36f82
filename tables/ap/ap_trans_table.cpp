#include "tables/ap/ap_trans_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableAPTrans::TTableAPTrans() {
  SetTableName(IdTableConsToFileName(IDTABLEAPTRANSACTIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPTRANSACTIONS);
}

}  // namespace brennic
