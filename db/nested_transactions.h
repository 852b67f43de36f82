// The process-wide stack of transaction entries behind TvqDatabase's nested transactions. The
// record manager has one flat transaction per client id: only the entry that began it (the
// outermost start of a company and client id) reaches the engine when it is removed.
//
// Invariants: each start pushes one entry and each commit or rollback pops one, also when it
// fails; a database has an engine transaction exactly while it has an entry with began = true;
// lock order is the database's lock, then the stack's lock.
#pragma once

#include <cstdint>

#include "db/client_id.h"
#include "platform/text.h"

namespace brennic {

class TvqDatabase;

struct TransactionEntry {
  String company;  // 8-bit characters, at most 8
  TTableClientID clientId;
  bool began = false;
};

// Operations on the stack (each atomic under the stack's own lock).
void PushTransactionEntry(const TransactionEntry& entry);
// Any entry of the company and client id.
bool HasTransactionEntry(const String& company, const TTableClientID& clientId);
// The topmost entry of the company and client id, removed when pop; false when there is none.
bool TopTransactionEntry(const String& company, const TTableClientID& clientId, bool pop,
                         TransactionEntry& entry);
// "[Stack empty]" or "[Stack size = n]" and one line per entry from the top down.
String DescribeTransactionStack();
int TransactionStackSize();
// Shutdown: drops every entry.
void FreeTransactionStack();

// The algorithms of TvqDatabase's transaction calls.
void StartDatabaseTransaction(TvqDatabase& database, int32_t flags);
void CommitDatabaseTransaction(TvqDatabase& database);
void RollbackDatabaseTransaction(TvqDatabase& database);
// Ends every level of the database's transaction at once: drops all its entries and rolls the
// engine transaction back (a closing database with unfinished work).
void AbortDatabaseTransactions(TvqDatabase& database);

}  // namespace brennic
