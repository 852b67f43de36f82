/*
 * Hands out references to opened tables kept in a map by class; the map's unique_ptr owns them, so
 * clearing, relinking or destroying the manager ends the references given out earlier.
 */
#include "db/table_lookup_manager.h"

namespace brennic {

TTableLookupManager::~TTableLookupManager() { Clear(); }

void TTableLookupManager::Clear() {
  // Moved out first, so that the map is already empty while the tables go.
  auto tables = std::move(fTableMap);
  fTableMap.clear();
  tables.clear();
}

void TTableLookupManager::LinkTo(TvqDatabase* database) {
  Clear();
  fDatabase = database;
}

TvqTable& TTableLookupManager::RegisterLookupTable(std::type_index tableClass,
                                                   TableFactory create) {
  if (auto found = fTableMap.find(tableClass); found != fTableMap.end()) {
    TvqTable& table = *found->second;
    if (!table.Active()) table.Open();
    return table;
  }
  std::unique_ptr<TvqTable> table(create());
  table->SetDatabase(fDatabase);
  table->SetOpenMode(omREADONLY);
  table->SetBoolProp(tbpDoNotCalcFields, true);
  table->Open();
  // Taken before the move: ownership passes to the map, but the table object stays at the same
  // address.
  TvqTable& opened = *table;
  fTableMap.emplace(tableClass, std::move(table));
  return opened;
}

}  // namespace brennic
