/*
 * Both constructors share one setup that places the table in SYSTEM, outside any company or
 * country.
 */
#include "tables/system/default_rec_tables.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "platform/dataset/field_types.h"

namespace brennic {
namespace {

void SetUpSystemTable(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"SYSTEM");
  table.UseCompany = false;
  table.SetCountryDependent(false);
  table.SetTableID(tableId);
  // The record definition goes by a mapped id, which need not be the table's own.
  table.SetTableDefFileName(TableDefIdForTableId(tableId));
}

}  // namespace

TTableDefaultRec::TTableDefaultRec() {
  SetUpSystemTable(*this, IDTABLEDEFAULTREC);
  SetMemoFieldType(ftBlob);
}

TTableDefaultRecHead::TTableDefaultRecHead() { SetUpSystemTable(*this, IDTABLEDEFAULTRECHEAD); }

}  // namespace brennic
