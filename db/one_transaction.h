// Runs a write inside one transaction of a database (nested in the caller's when one is open):
// committed when it returns, rolled back and raised again when it throws.
#pragma once

#include "db/database.h"

namespace brennic {

template <class Write>
void InOneTransaction(TvqDatabase& database, Write write) {
  database.StartTransaction();
  try {
    write();
  } catch (...) {
    database.Rollback();
    throw;
  }
  database.Commit();
}

}  // namespace brennic
