#include "upgrade/plain_sync_table.h"

#include "db/table_registry.h"

namespace brennic {

std::unique_ptr<TvqTable> NewPlainSyncTable(TvqDatabase& database, const String& folder,
                                            const String& fileName, const String& tableDefName) {
  auto table = std::make_unique<TvqTable>(&database);
  table->SetBoolProp(tbpDoNotCalcFields, true);
  table->SetTableName(fileName);
  table->SetDirectory(folder);
  const int32_t id = FileNameToTableId(fileName);
  table->SetTableID(id);
  if (!tableDefName.empty()) {
    table->SetTableDefFileName(tableDefName);
  } else if (id != 0) {
    table->SetTableDefFileName(TableDefIdForTableId(id));
  }
  return table;
}

}  // namespace brennic
