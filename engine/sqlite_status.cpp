// How SQLite's result codes map onto the engine's statuses. Constraint violations only arise from
// a key table's primary key, so they mean a duplicate key value.
#include <sqlite3.h>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"

namespace brennic::engine {

int16_t StatusFromSqlite(int sqliteCode) {
  switch (sqliteCode & 0xFF) {
    case SQLITE_CONSTRAINT:
      return kStatusDuplicateKey;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return kStatusFileInUse;
    case SQLITE_FULL:
      return kStatusDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return kStatusAccessDenied;
    case SQLITE_NOTADB:
      return kStatusNotAnEngineFile;
    case SQLITE_CANTOPEN:
      return kStatusFileNotFound;
    default:
      return kStatusIoError;
  }
}

}  // namespace brennic::engine
