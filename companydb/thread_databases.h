// The per-thread company databases: one TvqDefaultDatabase per thread and the default one (the
// main thread's), made on first use; the event-log database singleton; and the one global lock
// that guards them. Every entry point takes the global lock, so registration from a worker
// thread cannot race ThreadDatabase.
//
// States of a thread's entry: none -> entered (RegisterThreadDatabase or ThreadDatabase) ->
// removed (CloseThreadDatabase, the database's own destruction, shutdown).
#pragma once

#include <cstdint>

namespace brennic {

class TvqCriticalSection;
class TvqDefaultDatabase;
class TvqLoggDatabase;

TvqCriticalSection& GlobalDatabaseLock();

// Enters database for the calling thread unless the thread has one; makes it the default (and
// sets its IsDefault) when there is none.
void RegisterThreadDatabase(TvqDefaultDatabase* database);
// The calling thread's database, made on first use: on the main thread it becomes the default
// with the default engine client id; on another thread it logs on with the default's settings
// (a failing log-on reaches the caller, the new database stays entered unconnected).
TvqDefaultDatabase& ThreadDatabase();
inline TvqDefaultDatabase& CurrentDatabase() { return ThreadDatabase(); }
// The default database, or null.
TvqDefaultDatabase* DefaultDatabaseOrNull();
TvqLoggDatabase& LoggDatabase();
// The event-log database, or null when none was made.
TvqLoggDatabase* LoggDatabaseOrNull();

// Takes a thread's entry out (clearing the default when it is the main thread's or the default);
// with freeIt the database is freed as well.
void CloseThreadDatabase(uint64_t threadId, bool freeIt);
// Closes and frees every registered database.
void CloseAllThreadDatabases();
// CloseAllThreadDatabases, then frees the event-log database.
void ShutdownDatabaseRegistry();

// A database going away takes every entry that refers to it out (and clears the default when
// it is the default). Called by the database's destructor.
void ForgetThreadDatabase(TvqDefaultDatabase* database);
// The event-log database's constructor (set) and destructor (clear) keep the singleton.
void SetLoggSingleton(TvqLoggDatabase* logg, bool set);

}  // namespace brennic
