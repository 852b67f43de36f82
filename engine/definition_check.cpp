#include "engine/definition_check.h"

#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"

namespace brennic::engine {
namespace {

constexpr int64_t kMaxRecordLength = 65535;  // the definition buffer's 16-bit field
constexpr int64_t kMaxPosition = 0x7FFFFFFF;

// Runs sql and gives its first row's integer columns; false when it cannot run (missing table or
// column). A read that fails is no sign of a foreign file: it throws 2.
bool Query(sqlite3* db, const std::string& sql, int64_t* out, int columns) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
  bool ok = rc == SQLITE_OK;
  if (ok) {
    rc = sqlite3_step(s);
    ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    for (int i = 0; i < columns; ++i) {
      out[i] = rc == SQLITE_ROW ? sqlite3_column_int64(s, i) : 0;
    }
  }
  sqlite3_finalize(s);
  if ((rc & 0xFF) == SQLITE_IOERR) Fail(kStatusIoError);
  return ok;
}

bool KeyTablesMatch(sqlite3* db, int64_t keyCount) {
  int64_t tables = 0;
  if (!Query(db,
             "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name GLOB 'key_[0-9]*'",
             &tables, 1) ||
      tables != keyCount) {
    return false;
  }
  for (int64_t k = 0; k < keyCount; ++k) {
    int64_t unused[2];
    if (!Query(db, "SELECT k, pos FROM key_" + std::to_string(k) + " LIMIT 0", unused, 0)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool DefinitionHolds(sqlite3* db, const StoredDefinition& d) {
  if (d.recordLength < 1 || d.recordLength > kMaxRecordLength) return false;
  if (d.pageSize < 512 || d.pageSize > 16384 || d.pageSize % 512 != 0) return false;
  if (d.keyCount < 0 || d.keyCount > kMaxSegments) return false;
  if (d.nextPosition < 1 || d.nextPosition > kMaxPosition + 1) return false;
  if (d.recordCount < 0 || d.recordCount >= d.nextPosition) return false;
  // Positions are distinct, at least 1 and below the next one, and the count matches whether
  // there are any.
  int64_t range[3];
  if (!Query(db, "SELECT min(pos), max(pos), count(ver) + count(data) FROM "
                 "(SELECT pos, ver, data FROM records ORDER BY pos LIMIT 1)",
             range, 3)) {
    return false;
  }
  int64_t last = 0;
  if (!Query(db, "SELECT max(pos) FROM records", &last, 1)) return false;
  const bool empty = range[2] == 0;
  if (empty != (d.recordCount == 0)) return false;
  if (!empty && (range[0] < 1 || last >= d.nextPosition || d.recordCount > last - range[0] + 1)) {
    return false;
  }
  return KeyTablesMatch(db, d.keyCount);
}

}  // namespace brennic::engine
