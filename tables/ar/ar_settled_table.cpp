#include "tables/ar/ar_settled_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableARSettled::TTableARSettled() {
  SetTableName(IdTableConsToFileName(IDTABLEARSETTLED, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEARSETTLED);
}

}  // namespace brennic
