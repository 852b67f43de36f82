#include "tables/ap/ap_settled_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableAPSettled::TTableAPSettled() {
  SetTableName(IdTableConsToFileName(IDTABLEAPSETTLED, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPSETTLED);
}

}  // namespace brennic
