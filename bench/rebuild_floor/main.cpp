// The floor of a rebuild, for the upgrade benchmark (bench/upgrade_bench.py): every record file
// named on standard input, one path a line, is read whole and written to a new file in the target
// folder, with the SQLite library the program links (the one the upgrade runs on) and the storage
// settings of the record manager's files: rollback journal, synchronous FULL, its page cache, no
// memory-mapped reads, one transaction a file. Each table's rows go over by prepared statements,
// value by value, in the source's order; each explicit index is made after its rows. What the
// upgrade does besides (decoding records, converting fields, keys, its own checks) is not here.
// Usage: sqlite_rebuild_floor TARGET_FOLDER < file-list. Prints the files, tables and rows copied.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_connection.h"

namespace {

[[noreturn]] void Fail(const std::string& what, sqlite3* db) {
  std::fprintf(stderr, "sqlite_rebuild_floor: %s: %s\n", what.c_str(),
               db != nullptr ? sqlite3_errmsg(db) : "out of memory");
  std::exit(1);
}

void Exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql, db);
}

sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail(sql, db);
  return statement;
}

std::string Quoted(const std::string& name) {
  std::string text = "\"";
  for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

struct Counts {
  int64_t files = 0, tables = 0, rows = 0;
};

// One table's rows, value by value: what a rebuild must at least read and write.
int64_t CopyRows(sqlite3* source, sqlite3* target, const std::string& table) {
  sqlite3_stmt* read = Prepare(source, "SELECT * FROM " + Quoted(table));
  const int columns = sqlite3_column_count(read);
  std::string places;
  for (int i = 0; i < columns; ++i) places += i == 0 ? "?" : ", ?";
  sqlite3_stmt* write =
      Prepare(target, "INSERT INTO " + Quoted(table) + " VALUES (" + places + ")");
  int64_t rows = 0;
  int rc;
  while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
    for (int i = 0; i < columns; ++i) sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
    if (sqlite3_step(write) != SQLITE_DONE) Fail("insert into " + table, target);
    sqlite3_reset(write);
    ++rows;
  }
  if (rc != SQLITE_DONE) Fail("read of " + table, source);
  sqlite3_finalize(write);
  sqlite3_finalize(read);
  return rows;
}

void RebuildFile(const std::string& path, const std::string& copy, Counts& counts) {
  sqlite3* source = nullptr;
  if (sqlite3_open_v2(path.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    Fail(path, source);
  }
  std::vector<std::pair<std::string, std::string>> tables, indexes;
  sqlite3_stmt* schema = Prepare(source,
                                 "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL"
                                 " AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
  while (sqlite3_step(schema) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
    std::pair<std::string, std::string> entry{
        reinterpret_cast<const char*>(sqlite3_column_text(schema, 1)),
        reinterpret_cast<const char*>(sqlite3_column_text(schema, 2))};
    if (type == "table") tables.push_back(std::move(entry));
    if (type == "index") indexes.push_back(std::move(entry));
  }
  sqlite3_finalize(schema);
  std::remove(copy.c_str());
  sqlite3* target = nullptr;
  if (sqlite3_open(copy.c_str(), &target) != SQLITE_OK) Fail(copy, target);
  Exec(target, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA mmap_size = 0;"
               " PRAGMA cache_size = -" +
                   std::to_string(brennic::engine::kPageCacheKiB));
  Exec(target, "BEGIN IMMEDIATE");
  for (const auto& [name, sql] : tables) {
    Exec(target, sql);
    counts.rows += CopyRows(source, target, name);
    ++counts.tables;
  }
  for (const auto& index : indexes) Exec(target, index.second);
  Exec(target, "COMMIT");
  sqlite3_close(target);
  sqlite3_close(source);
  ++counts.files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sqlite_rebuild_floor TARGET_FOLDER < file-list\n");
    return 2;
  }
  const std::string target = argv[1];
  Counts counts;
  for (std::string path; std::getline(std::cin, path);) {
    if (path.empty()) continue;
    RebuildFile(path, target + "/" + std::to_string(counts.files) + ".db", counts);
  }
  std::printf("%lld files, %lld tables, %lld rows; SQLite %s\n",
              static_cast<long long>(counts.files), static_cast<long long>(counts.tables),
              static_cast<long long>(counts.rows), sqlite3_libversion());
  return 0;
}
