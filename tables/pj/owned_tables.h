// The private tables a project table opens for itself.
#pragma once

#include "db/database.h"

namespace brennic::pj {

// The table deletes a member it made unless the database is freeing its tables (it then clears
// the member itself).
template <class Table>
void FreeOwned(Table*& table, TvqDatabase* database) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

}  // namespace brennic::pj
