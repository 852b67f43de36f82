/*
 * Keeps one process-wide database, created and connected by the first GetSystemDatabase call,
 * whose directory stays in force until FreeSystemDatabase removes the object and lets a later call
 * make another.
 */
#include "db/database.h"
#include "db/nested_transactions.h"
#include "db/table_field_manager.h"

namespace brennic {
namespace {

TvqDatabase*& TheSystemDatabase() {
  static TvqDatabase* database = nullptr;
  return database;
}

}  // namespace

TvqDatabase& GetSystemDatabase(const String& directory) {
  TvqDatabase*& database = TheSystemDatabase();
  if (database == nullptr) {
    auto created = std::make_unique<TvqDatabase>();
    created->SetDatabaseName(u"SystemDatabase");
    created->SetDirectory(directory);
    created->SetConnected(true);
    // Stored only once connected: if a step above throws, the unique_ptr frees the object and the
    // next call starts afresh.
    database = created.release();
  }
  return *database;
}

TvqDatabase* SystemDatabase() { return TheSystemDatabase(); }

void FreeSystemDatabase() {
  TvqDatabase*& database = TheSystemDatabase();
  delete database;
  database = nullptr;
}

void ShutdownDatabaseLayer() {
  FreeTransactionStack();
  SetGlobalTableFieldManager(nullptr);
  ResetTableDefCache();
  FreeSystemDatabase();
}

}  // namespace brennic
