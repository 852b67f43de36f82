// The shared read-only lookup tables of one database: one table per table class, created and
// opened on its first request and kept open until the manager is cleared (when the database
// closes its tables) or freed. Callers must not rely on a lookup table's current record, and
// must not keep a reference to one past the clearing.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "db/database.h"
#include "db/table/table.h"

namespace brennic {

class TTableLookupManager {
 public:
  using TableFactory = TvqTable* (*)();

  explicit TTableLookupManager(TvqDatabase* database) : fDatabase(database) {}
  // Frees every table.
  ~TTableLookupManager();
  TTableLookupManager(const TTableLookupManager&) = delete;
  TTableLookupManager& operator=(const TTableLookupManager&) = delete;

  // Frees every table and empties the map.
  void Clear();
  // Clear, then work on the other database.
  void LinkTo(TvqDatabase* database);

  // The table of the class: the one in the map, opened again when it was closed; else a new one
  // from create on the manager's database, read-only and without calculated fields, opened and
  // kept. A failed open raises and keeps nothing.
  TvqTable& RegisterLookupTable(std::type_index tableClass, TableFactory create);
  template <class T>
  T& RegisterLookupTable() {
    return static_cast<T&>(RegisterLookupTable(typeid(T), [] { return static_cast<TvqTable*>(new T()); }));
  }

 private:
  TvqDatabase* fDatabase;
  std::map<std::type_index, std::unique_ptr<TvqTable>> fTableMap;
};

}  // namespace brennic
