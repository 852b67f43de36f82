#include "records/base/scope_guards.h"

#include "db/database.h"
#include "platform/exception.h"

namespace brennic {

TransactionScope::TransactionScope(TvqDatabase& database) : fDatabase(database) {
  fDatabase.StartTransaction();
}

TransactionScope::~TransactionScope() { Rollback(); }

void TransactionScope::Commit() {
  fOpen = false;  // a failing commit has ended the level already
  fDatabase.Commit();
}

void TransactionScope::Rollback() noexcept {
  if (!fOpen) return;
  fOpen = false;
  try {
    fDatabase.Rollback();
  } catch (const std::exception&) {
    // The failure that led here is the one to report.
  }
}

}  // namespace brennic
