// Damage done to an engine file through the storage library, as a bad disk or a careless tool
// would, for the tests of what the engine answers on such a file.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace brennic::test {

// Runs sql on the closed engine file at path.
inline void Damage(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << sql << ": " << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Keeps the first keep bytes of the closed file's stored key definitions and appends tail.
inline void RewriteStoredKeys(const std::string& path, size_t keep, const std::string& tail) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  std::string keys;
  if (sqlite3_prepare_v2(db, "SELECT segments FROM meta", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    keys.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  }
  sqlite3_finalize(s);
  keys = keys.substr(0, keep) + tail;
  ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE meta SET segments = ?1", -1, &s, nullptr), SQLITE_OK);
  sqlite3_bind_blob(s, 1, keys.data(), static_cast<int>(keys.size()), SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// One integer the storage library reads from the closed file (-1 when it cannot).
inline int64_t StoredValue(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  int64_t v = -1;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    v = sqlite3_column_int64(s, 0);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return v;
}

// What another connection of the storage library sees: the committed records only.
inline int64_t CommittedRecords(const std::string& path) {
  return StoredValue(path, "SELECT count(*) FROM records");
}

}  // namespace brennic::test
