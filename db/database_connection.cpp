// The connection lifecycle: Connect takes a session (unless one was set beforehand, as the default
// id "AA" is) and reopens the tables; Disconnect closes them, ends an unfinished transaction, stops
// the engine session and gives the id back. A database that closes with its transaction still open
// rolls it back: the work of an interrupted block must not become permanent.
#include <exception>

#include "db/database.h"
#include "db/database_error.h"
#include "db/nested_transactions.h"
#include "db/record_manager_calls.h"
#include "db/table_field_manager.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"

namespace brennic {
namespace {

bool IsMissingFileOrFolder(const EvqDatabaseError& e) {
  return e.ErrorNumber() == engine::kStatusFileNotFound ||
         e.ErrorNumber() == engine::kStatusDirectoryError;
}

}  // namespace

void TvqDatabase::Open() {
  if (!fConnected) SetConnected(true);
}

void TvqDatabase::Close() {
  if (fConnected) SetConnected(false);
}

void TvqDatabase::SetConnected(bool value) {
  if (value) {
    Connect();
  } else if (fConnected) {
    Disconnect();
  }
}

void TvqDatabase::Connect() {
  if (fConnected) Disconnect();
  fConnected = true;
  if (fClientID.ClientIdentifier == 0) AcquireClientId(fClientID);
  ReopenDataSets();
  if (fIsDefault) LinkDefaultCompany(Company());
  if (!Company().empty()) SetTableOwner(LoadTableOwner());
}

void TvqDatabase::ReopenDataSets() {
  const bool noCompany = Company().empty();
  for (size_t i = fDataSets.size(); i-- > 0;) {
    if (i >= fDataSets.size()) continue;  // a failed open may have dropped more than one
    TvqDatabaseDataSet* table = fDataSets[i];
    if (table->Active()) continue;
    if (noCompany && table->Datapath() == u"COMPANY") continue;
    try {
      table->Open();
    } catch (const EvqDatabaseError& e) {
      if (!IsMissingFileOrFolder(e) || !table->HasLinkToVarible()) throw;
      // Handed out through OpenTable: its holder finds the variable empty and makes it anew.
      table->ClearLinkToVarible();
      delete table;
    }
  }
}

void TvqDatabase::Disconnect() {
  CloseDataSets(false);
  // A database that goes leaves none of its files open, not even for their next open.
  engine::CloseKeptConnections();
  const bool transactionWasActive = TransactionActive();
  std::exception_ptr failure;
  try {
    if (transactionWasActive) AbortDatabaseTransactions(*this);
    if (!fIsDefault && !IsDefaultClientId(fClientID)) StopEngine(fClientID);
  } catch (...) {
    failure = std::current_exception();
  }
  fConnected = false;
  if (!IsDefaultClientId(fClientID)) ReleaseClientId(fClientID);
  if (failure) std::rethrow_exception(failure);
  if (transactionWasActive)
    throw Exception(u"Error when closing database - Transaction was active!");
  if (fIsDefault) LinkDefaultCompany(String());
  SetTableOwner(String());
}

void TvqDatabase::LinkDefaultCompany(const String& company) {
  if (TvqDatabase* system = SystemDatabase(); system && system != this) {
    system->UserId = UserId;
    system->fCompany = company;
  }
  if (TTableFieldManager* manager = GlobalTableFieldManager()) manager->LinkTo(company, UserId);
}

}  // namespace brennic
