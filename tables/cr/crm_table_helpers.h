// What the CRM tables do alike with the tables they make for themselves and the rows that hang
// on a row of theirs.
#pragma once

#include <vector>

#include "db/database.h"
#include "db/table/table.h"

namespace brennic::crm {

// A table deletes a member it made unless the database is freeing its tables (it then clears
// the member itself).
template <class Table>
void FreeOwned(Table*& table, TvqDatabase* database) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

// Deletes the table's rows of its current range, each through the table's own delete.
inline void DeleteAllInRange(TvqTable& table) {
  for (table.First(); !table.Eof() && !table.IsEmpty(); table.First()) table.Delete();
}

// Every row of the key on the index, each through the table's own delete; the range is lifted
// also on error.
inline void DeleteRangeOf(TvqTable& table, int32_t indexNumber, const std::vector<Variant>& key) {
  table.SetIndexNumber(indexNumber);
  table.SetRange(key, key);
  struct Lift {
    TvqTable& table;
    ~Lift() { table.CancelRange(); }
  } lift{table};
  DeleteAllInRange(table);
}

// The table on the row of the key (searched only when another row is current); false when
// there is none.
bool PositionOn(TvqTable& table, int32_t indexNumber, const std::vector<int32_t>& key);

}  // namespace brennic::crm
