// State: the thread map, the default database and the event-log database, all guarded by the
// global lock (recursive: the constructor and connection setter of a database register it while
// ThreadDatabase holds the lock).
#include "companydb/thread_databases.h"

#include <map>

#include "companydb/default_database.h"
#include "companydb/logg_database.h"
#include "db/record_manager_calls.h"
#include "foundation/critical_section.h"
#include "foundation/logger_manager.h"
#include "foundation/process_identity.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Keeps one company database per thread, keyed by thread id, next to a default database whose
// settings later threads copy when they log on. A lookup takes the global lock, returns the
// thread's entry or makes one, and holds the lock through the log-on, so other threads wait
// meanwhile. Closing takes the entry out of the map first and then frees the database if asked;
// shutdown repeats this until the map is empty and frees the event-log database last.
struct Registry {
  std::map<uint64_t, TvqDefaultDatabase*> threads;
  TvqDefaultDatabase* defaultDatabase = nullptr;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

TvqLoggDatabase*& LoggSingleton() {
  static TvqLoggDatabase* logg = nullptr;
  return logg;
}

// The format needs three %s in this order: thread id, company, user id.
void LogLine(const char16_t* format, uint64_t threadId, const TvqDefaultDatabase& database) {
  GetLoggerManager().LogMessage(Format(
      format, {IntToStr(static_cast<int64_t>(threadId)), database.Company(), database.UserId}));
}

// The caller must hold the global lock, since the map and the default are changed here without
// taking it.
TvqDefaultDatabase& MakeThreadDatabase(Registry& r, uint64_t threadId) {
  auto* database = new TvqDefaultDatabase();
  r.threads.emplace(threadId, database);  // the constructor may have entered it already
  if (IsMainThread(threadId)) {
    r.defaultDatabase = database;
    database->SetIsDefault(true);
    TTableClientID id;
    InitDefaultClientId(id);
    database->SetClientID(id);
    LogLine(u"Main thread database Create, ThreadId = %s, Company = %s, UserId = %s", threadId,
            *database);
  } else if (TvqDefaultDatabase* main = r.defaultDatabase) {
    // Logs the default's company and user, because the new database has not logged on yet.
    LogLine(u"New Async database Create, ThreadId = %s, Company = %s, UserId = %s", threadId,
            *main);
    database->LogOn(main->TableDefPath(), main->Directory(), main->UserId, main->Company(),
                    main->CountryDependentCode(), main->UserLanguage,
                    main->OnShowValidateErrorEvent, main->UserPath);
  } else {
    GetLoggerManager().LogWarning(
        Format(u"Async thread database Create and main database not found, ThreadId = %s",
               {IntToStr(static_cast<int64_t>(threadId))}));
  }
  return *database;
}

}  // namespace

TvqCriticalSection& GlobalDatabaseLock() {
  // The static is a pointer that is never deleted, so destructors running at process exit can
  // still take the lock.
  static TvqCriticalSection* lock = [] {
    auto* created = new TvqCriticalSection();  // lives to the end of the process
    created->Name = u"GlobalDatabaseLock";
    return created;
  }();
  return *lock;
}

void RegisterThreadDatabase(TvqDefaultDatabase* database) {
  TvqLockGuard guard(GlobalDatabaseLock());
  Registry& r = TheRegistry();
  r.threads.emplace(CurrentThreadId(), database);
  if (r.defaultDatabase == nullptr) {
    r.defaultDatabase = database;
    database->SetIsDefault(true);
  }
}

// The lock is released on return while the reference stays in use, so a thread's database must not
// be freed while that thread still works with it.
TvqDefaultDatabase& ThreadDatabase() {
  TvqLockGuard guard(GlobalDatabaseLock());
  Registry& r = TheRegistry();
  const uint64_t threadId = CurrentThreadId();
  if (auto it = r.threads.find(threadId); it != r.threads.end()) return *it->second;
  return MakeThreadDatabase(r, threadId);
}

TvqDefaultDatabase* DefaultDatabaseOrNull() {
  TvqLockGuard guard(GlobalDatabaseLock());
  return TheRegistry().defaultDatabase;
}

TvqLoggDatabase& LoggDatabase() {
  TvqLockGuard guard(GlobalDatabaseLock());
  if (LoggSingleton() == nullptr) new TvqLoggDatabase();  // stores itself as the singleton
  return *LoggSingleton();
}

TvqLoggDatabase* LoggDatabaseOrNull() {
  TvqLockGuard guard(GlobalDatabaseLock());
  return LoggSingleton();
}

// An unknown thread id is ignored. Without freeIt the database object stays alive but
// unregistered, and the thread's next ThreadDatabase call makes a new one.
void CloseThreadDatabase(uint64_t threadId, bool freeIt) {
  TvqLockGuard guard(GlobalDatabaseLock());
  Registry& r = TheRegistry();
  auto it = r.threads.find(threadId);
  if (it == r.threads.end()) return;
  TvqDefaultDatabase* database = it->second;
  if (IsMainThread(threadId)) {
    LogLine(u"Main thread database CLOSE, ThreadId = %s, Company = %s, UserId = %s", threadId,
            *database);
    r.defaultDatabase = nullptr;
  } else {
    LogLine(u"Async database CLOSE, ThreadId = %s, Company = %s, UserId = %s", threadId, *database);
    if (r.defaultDatabase == database) r.defaultDatabase = nullptr;
  }
  // Out of the map before it is freed: its destructor looks for its own entries.
  r.threads.erase(it);
  // The log line reads the database's company and user, so it must come before the delete.
  if (freeIt) {
    LogLine(u"FREE database, ThreadId = %s, Company = %s, UserId = %s", threadId, *database);
    database->SetIsDefault(false);
    delete database;
  }
}

// Each pass starts again from begin(), because a close erases its entry and the freed database's
// destructor may erase more, which would invalidate a kept iterator.
void CloseAllThreadDatabases() {
  TvqLockGuard guard(GlobalDatabaseLock());
  Registry& r = TheRegistry();
  while (!r.threads.empty()) CloseThreadDatabase(r.threads.begin()->first, true);
}

void ShutdownDatabaseRegistry() {
  TvqLockGuard guard(GlobalDatabaseLock());
  CloseAllThreadDatabases();
  if (TvqLoggDatabase* logg = LoggSingleton()) {
    // Cleared before the delete, so nothing that runs during destruction can fetch the
    // half-destroyed object.
    LoggSingleton() = nullptr;
    delete logg;
  }
}

void ForgetThreadDatabase(TvqDefaultDatabase* database) {
  TvqLockGuard guard(GlobalDatabaseLock());
  Registry& r = TheRegistry();
  // Erasing returns the next iterator, so the walk goes on without skipping: with 5:A, 7:B, 9:A,
  // forgetting A leaves only 7:B.
  for (auto it = r.threads.begin(); it != r.threads.end();) {
    it = it->second == database ? r.threads.erase(it) : std::next(it);
  }
  if (r.defaultDatabase == database) r.defaultDatabase = nullptr;
}

void SetLoggSingleton(TvqLoggDatabase* logg, bool set) {
  TvqLockGuard guard(GlobalDatabaseLock());
  // The first object set stays. A second one is not stored, and its clearing call changes nothing
  // because the pointers differ.
  if (set && LoggSingleton() == nullptr) LoggSingleton() = logg;
  if (!set && LoggSingleton() == logg) LoggSingleton() = nullptr;
}

}  // namespace brennic
