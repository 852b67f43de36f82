/*
 * Gives a table its .DAT file name, looked up by id, its data area, per-company flag and id.
 */
#include "tables/company_table_setup.h"

#include "db/table/table.h"
#include "db/table_registry.h"

namespace brennic {

void SetUpCompanyTable(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace brennic
