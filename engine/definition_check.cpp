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

// Each key table's columns come from the schema SQLite has already read, without a statement
// (parsing one per key was most of what an open's check cost).
bool HasKeyColumns(sqlite3* db, const std::string& table) {
  for (const char* column : {"k", "pos"}) {
    if (sqlite3_table_column_metadata(db, "main", table.c_str(), column, nullptr, nullptr, nullptr,
                                      nullptr, nullptr) != SQLITE_OK) {
      return false;
    }
  }
  return true;
}

// Exactly key_0 .. key_<keyCount - 1>, each with its two columns; tables: how many bear such a
// name.
bool KeyTablesMatch(sqlite3* db, int64_t keyCount, int64_t tables) {
  if (tables != keyCount) return false;
  for (int64_t k = 0; k < keyCount; ++k) {
    if (!HasKeyColumns(db, "key_" + std::to_string(k))) return false;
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
  // there are any: the first position and the columns of its row that hold a value, the last
  // position, and how many tables bear a key table's name. Three plain statements: one statement
  // of subqueries for the same took twice as long to prepare, a tenth of a file's open.
  int64_t range[4];
  if (!Query(db,
             "SELECT pos, (ver IS NOT NULL) + (data IS NOT NULL) FROM records"
             " ORDER BY pos LIMIT 1",
             range, 2) ||
      !Query(db, "SELECT max(pos) FROM records", range + 2, 1) ||
      !Query(db,
             "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name GLOB 'key_[0-9]*'",
             range + 3, 1)) {
    return false;
  }
  const int64_t first = range[0], last = range[2];
  const bool empty = range[1] == 0;
  if (empty != (d.recordCount == 0)) return false;
  if (!empty && (first < 1 || last >= d.nextPosition || d.recordCount > last - first + 1)) {
    return false;
  }
  return KeyTablesMatch(db, d.keyCount, range[3]);
}

}  // namespace brennic::engine
