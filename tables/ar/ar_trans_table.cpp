#include "tables/ar/ar_trans_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableARTrans::TTableARTrans() {
  SetTableName(IdTableConsToFileName(IDTABLEARTRANSACTIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEARTRANSACTIONS);
}

}  // namespace brennic
