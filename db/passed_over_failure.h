// A failure that a caller reports and passes over must not leave half of its writes behind. The
// kernel's nested rollback pops only its own level and leaves the work to the outer level, whose
// commit keeps whatever the failed writes had done so far; only the outermost rollback discards
// it. So a failure is passed over only where the passing-over code began the outermost level,
// and inside a caller's transaction it leaves for the caller to roll back.
#pragma once

#include "db/database.h"
#include "db/transaction_scope.h"

namespace brennic {

// True when the database has no transaction open: one started now is the outermost, and its
// rollback discards its writes.
inline bool RollbackWouldDiscard(const TvqDatabase& database) { return !database.TransactionActive(); }

// Runs write in a transaction of its own. On a failure the transaction is rolled back; with no
// caller's transaction open the failure is handed to passOver and false answered, inside one it
// is raised again.
template <class Write, class PassOver>
bool WriteOrPassOver(TvqDatabase& database, Write&& write, PassOver&& passOver) {
  const bool outermost = RollbackWouldDiscard(database);
  try {
    RunInTransaction(database, std::forward<Write>(write));
  } catch (const std::exception& error) {
    if (!outermost) throw;
    passOver(error);
    return false;
  }
  return true;
}

}  // namespace brennic
