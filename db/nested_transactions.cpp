// State per database: none -> outermost (one entry with began, engine transaction open) -> nested
// (further entries without). StartDatabaseTransaction pushes, CommitDatabaseTransaction and
// RollbackDatabaseTransaction pop; the engine transaction ends with the entry that began it.
#include "db/nested_transactions.h"

#include <exception>
#include <mutex>
#include <vector>

#include "db/database.h"
#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "foundation/critical_section.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/trace.h"

namespace brennic {
namespace {

struct Stack {
  std::mutex lock;
  std::vector<TransactionEntry> entries;
};

Stack& TheStack() {
  static auto* stack = new Stack();  // outlives every database freed at exit
  return *stack;
}

// The company field of an entry holds at most 8 eight-bit characters.
String EntryCompany(const String& company) { return FromAnsi(ToAnsi(company).substr(0, 8)); }

bool Belongs(const TransactionEntry& e, const String& company, const TTableClientID& clientId) {
  return CompareTextIcelandic(e.company, EntryCompany(company)) == 0 &&
         SameClientId(e.clientId, clientId);
}

// Every transaction call passes the same zeroed buffers and key number 0.
int16_t CallTransaction(TvqDatabase& database, uint16_t operation) {
  TPositionBlock block;
  uint8_t data[4] = {};
  uint32_t length = sizeof data;
  KeyBufferType key;
  TTableClientID clientId = database.ClientID();
  return CallBtrieve(operation, block.bytes, data, length, key.bytes, 0, clientId);
}

String CurrentExceptionMessage() {
  std::exception_ptr current = std::current_exception();
  if (!current) return String();
  try {
    std::rethrow_exception(current);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return FromUtf8(e.what());
  } catch (...) {
  }
  return String();
}

[[noreturn]] void NoTransactionError(const String& format, const TvqDatabase& database,
                                     const String& prefix) {
  const String message =
      prefix +
      Format(format, {static_cast<int>(database.ClientID().ClientIdentifier), database.Company()});
  // A warning: the exception tells the caller, who decides what the run makes of it.
  TraceText(TraceLevel::Warning, message + u"\n" + DescribeTransactionStack());
  throw Exception(message);
}

// Pops the topmost entry of the database when the scope ends, after the
// database's lock was released (declared before the lock guard), also when an exception leaves.
class PopOnExit {
 public:
  PopOnExit(const String& company, const TTableClientID& clientId)
      : fCompany(company), fClientId(clientId) {}
  ~PopOnExit() {
    if (!fArmed) return;
    TransactionEntry ignored;
    TopTransactionEntry(fCompany, fClientId, true, ignored);
  }
  void Arm() { fArmed = true; }

 private:
  String fCompany;
  TTableClientID fClientId;
  bool fArmed = false;
};

}  // namespace

void PushTransactionEntry(const TransactionEntry& entry) {
  Stack& s = TheStack();
  std::lock_guard<std::mutex> guard(s.lock);
  TransactionEntry stored = entry;
  stored.company = EntryCompany(entry.company);
  s.entries.push_back(stored);
}

bool HasTransactionEntry(const String& company, const TTableClientID& clientId) {
  Stack& s = TheStack();
  std::lock_guard<std::mutex> guard(s.lock);
  for (const TransactionEntry& e : s.entries) {
    if (Belongs(e, company, clientId)) return true;
  }
  return false;
}

bool TopTransactionEntry(const String& company, const TTableClientID& clientId, bool pop,
                         TransactionEntry& entry) {
  Stack& s = TheStack();
  std::lock_guard<std::mutex> guard(s.lock);
  for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
    if (!Belongs(*it, company, clientId)) continue;
    entry = *it;
    if (pop) s.entries.erase(std::next(it).base());
    return true;
  }
  return false;
}

String DescribeTransactionStack() {
  Stack& s = TheStack();
  std::lock_guard<std::mutex> guard(s.lock);
  if (s.entries.empty()) return u"[Stack empty]";
  String text = Format(u"[Stack size = %d]", {static_cast<int>(s.entries.size())});
  for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
    const String clientText = Format(u"%d", {static_cast<int>(it->clientId.ClientIdentifier)});
    text += u'\n';
    text += Format(u"[ClientID = %s, CompanyID = %s]", {clientText, it->company});
  }
  return text;
}

int TransactionStackSize() {
  Stack& s = TheStack();
  std::lock_guard<std::mutex> guard(s.lock);
  return static_cast<int>(s.entries.size());
}

void FreeTransactionStack() {
  Stack& s = TheStack();
  std::lock_guard<std::mutex> guard(s.lock);
  s.entries.clear();
}

void StartDatabaseTransaction(TvqDatabase& database, int32_t flags) {
  TvqLockGuard guard(database.CriticalSection());
  const String company = database.Company();
  const TTableClientID clientId = database.ClientID();
  if (HasTransactionEntry(company, clientId)) {
    PushTransactionEntry({company, clientId, false});
    return;
  }
  const int16_t status = CallTransaction(
      database, static_cast<uint16_t>(engine::kOpBeginConcurrentTransaction + flags));
  if (status != 0) RaiseDatabaseError(u"Error Starting transaction (%d).", {status}, status);
  PushTransactionEntry({company, clientId, true});
}

void CommitDatabaseTransaction(TvqDatabase& database) {
  const String company = database.Company();
  PopOnExit pop(company, database.ClientID());
  TvqLockGuard guard(database.CriticalSection());
  if (!database.ForceCommit()) {
    TransactionEntry top;
    if (!TopTransactionEntry(company, database.ClientID(), false, top)) {
      NoTransactionError(
          u"Transaction Commit error. No transaction active. "
          u"ClientID = %d, Company = %s",
          database, String());
    }
    pop.Arm();
    if (!top.began) return;
  }
  pop.Arm();
  const int16_t status = CallTransaction(database, engine::kOpEndTransaction);
  if (status != 0) {
    // A commit that failed must not leave the engine transaction open: the
    // caller's rollback would then find none, and later work would run inside it.
    CallTransaction(database, engine::kOpAbortTransaction);
    RaiseDatabaseError(u"Error Commiting (%d).", {status}, status);
  }
}

void RollbackDatabaseTransaction(TvqDatabase& database) {
  const String company = database.Company();
  PopOnExit pop(company, database.ClientID());
  TvqLockGuard guard(database.CriticalSection());
  TransactionEntry top;
  if (!TopTransactionEntry(company, database.ClientID(), false, top)) {
    const String handled = CurrentExceptionMessage();
    NoTransactionError(
        u"Transaction Rollback error. No transaction active. "
        u"ClientID = %d, Company = %s",
        database, handled.empty() ? String() : handled + u"\n");
  }
  pop.Arm();
  if (!top.began) return;
  const int16_t status = CallTransaction(database, engine::kOpAbortTransaction);
  if (status != 0) RaiseDatabaseError(u"Error in rollback (%d).", {status}, status);
  database.AfterEngineRollback();
}

void AbortDatabaseTransactions(TvqDatabase& database) {
  TvqLockGuard guard(database.CriticalSection());
  const String company = database.Company();
  bool began = false;
  TransactionEntry entry;
  while (TopTransactionEntry(company, database.ClientID(), true, entry))
    began = began || entry.began;
  if (!began) return;
  const int16_t status = CallTransaction(database, engine::kOpAbortTransaction);
  if (status != 0) RaiseDatabaseError(u"Error in rollback (%d).", {status}, status);
  database.AfterEngineRollback();
}

void TvqDatabase::StartTransaction(int32_t flags) { StartDatabaseTransaction(*this, flags); }
void TvqDatabase::StartNoWaitTransaction() { StartDatabaseTransaction(*this, 500); }
void TvqDatabase::Commit() { CommitDatabaseTransaction(*this); }
void TvqDatabase::Rollback() { RollbackDatabaseTransaction(*this); }

bool TvqDatabase::TransactionActive() const { return HasTransactionEntry(Company(), ClientID()); }

bool NoTransactionActive() { return TransactionStackSize() == 0; }

}  // namespace brennic
