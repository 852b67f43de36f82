// Freeing a table the e-document classes opened for themselves.
#pragma once

#include "db/database.h"

namespace brennic {

// A table whose database went first was taken out of its variable by that database; one whose
// database is freeing its tables goes with them.
template <class T>
void FreeOwnTable(T*& table) {
  if (table != nullptr && (table->Database() == nullptr || !table->Database()->Destroying())) {
    delete table;
  }
  table = nullptr;
}

}  // namespace brennic
