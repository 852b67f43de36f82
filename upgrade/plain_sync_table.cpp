#include "upgrade/plain_sync_table.h"

#include "db/field/field.h"
#include "db/field/field_list.h"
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

std::vector<String> IndexSegmentFieldNames(const TvqTable& table, int number) {
  std::vector<String> names;
  const TvqFieldList& fields = table.IndexFieldsList(number);
  for (int s = 0; s < fields.Count(); ++s) names.push_back(fields.Fields(s)->FieldName());
  return names;
}

}  // namespace brennic
