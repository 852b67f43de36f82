#include "engine/file_schema.h"

#include <cstring>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/record_manager.h"

namespace brennic::engine {
namespace {

const char* const kMetaSql =
    "CREATE TABLE meta(id INTEGER PRIMARY KEY CHECK (id = 1), magic TEXT NOT NULL,"
    " format INTEGER NOT NULL, record_length INTEGER NOT NULL, page_size INTEGER NOT NULL,"
    " file_version INTEGER NOT NULL, file_flags INTEGER NOT NULL, key_count INTEGER NOT NULL,"
    " segments BLOB NOT NULL, owner_hash BLOB, owner_salt BLOB, owner_mode INTEGER NOT NULL,"
    " record_count INTEGER NOT NULL, next_position INTEGER NOT NULL,"
    " last_transaction INTEGER NOT NULL, change_count INTEGER NOT NULL)";
const char* const kRecordsSql =
    "CREATE TABLE records(pos INTEGER PRIMARY KEY, ver INTEGER NOT NULL, data BLOB NOT NULL)";

thread_local std::string gForeignSchema;

// Whether sql makes the table name as expected does; a renamed table (a key dropped before it)
// has its name quoted by SQLite.
bool SameTable(const std::string& sql, const std::string& name, const std::string& expected) {
  if (sql == expected) return true;
  const std::string plain = "CREATE TABLE " + name + "(";
  return expected.compare(0, plain.size(), plain) == 0 &&
         sql == "CREATE TABLE \"" + name + "\"(" + expected.substr(plain.size());
}

// The key number of a key table's name, or -1.
long KeyNumberOf(const std::string& name) {
  if (name.rfind("key_", 0) != 0 || name.size() == 4 || name.size() > 6) return -1;
  long k = 0;
  for (size_t i = 4; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || (i == 4 && name[i] == '0' && name.size() > 5)) return -1;
    k = k * 10 + (name[i] - '0');
  }
  return k;
}

bool IsOwnTable(const std::string& name, const std::string& sql, size_t keyCount,
                const std::vector<bool>& duplicates) {
  if (name == "meta") return sql == kMetaSql;
  if (name == "records") return sql == kRecordsSql;
  const long k = KeyNumberOf(name);
  if (k < 0 || static_cast<size_t>(k) >= keyCount) return false;
  const int key = static_cast<int>(k);
  if (!duplicates.empty()) return SameTable(sql, name, KeyTableSql(key, duplicates[key]));
  return SameTable(sql, name, KeyTableSql(key, false)) ||
         SameTable(sql, name, KeyTableSql(key, true));
}

}  // namespace

const char* BaseTablesSql() {
  static const std::string script = std::string(kMetaSql) + ";" + kRecordsSql + ";";
  return script.c_str();
}

std::string KeyTableSql(int k, bool duplicates) {
  return "CREATE TABLE key_" + std::to_string(k) + "(k BLOB NOT NULL, pos INTEGER NOT NULL," +
         (duplicates ? " PRIMARY KEY (k, pos)" : " PRIMARY KEY (k)") + ") WITHOUT ROWID";
}

std::string ForeignSchemaObject(sqlite3* db, size_t keyCount, const std::vector<bool>& duplicates) {
  sqlite3_stmt* s = nullptr;
  std::string foreign;
  int rc =
      sqlite3_prepare_v2(db, "SELECT type, name, sql FROM main.sqlite_schema", -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    while (foreign.empty() && (rc = sqlite3_step(s)) == SQLITE_ROW) {
      auto text = [&](int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return t ? std::string(t) : std::string();
      };
      const std::string type = text(0), name = text(1);
      if (type != "table" || !IsOwnTable(name, text(2), keyCount, duplicates)) {
        foreign = type + " \"" + name + "\"";
      }
    }
  }
  sqlite3_finalize(s);
  // A read that fails is no sign of a foreign file.
  if (foreign.empty() && rc != SQLITE_DONE) {
    if ((rc & 0xFF) == SQLITE_IOERR) Fail(kStatusIoError);
    foreign = "schema that cannot be read";
  }
  return foreign;
}

void GuardConnection(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

void NoteForeignSchema(const std::string& native, const std::string& object) {
  gForeignSchema = "The file \"" + native + "\" holds a " + object +
                   " that the record manager does not make: it is not opened, and nothing is "
                   "written to it. Remove that object from the file, or put back a copy of the "
                   "file from before it came, and run again.";
}

void NoteNotARegularFile(const std::string& native) {
  gForeignSchema = "The file \"" + native +
                   "\" is no regular file (a FIFO, a device or a socket): it is not opened. Put "
                   "the table's file back in its place and run again.";
}

void ForgetForeignSchema() { gForeignSchema.clear(); }

std::string LastForeignFileRefusal() { return gForeignSchema; }

}  // namespace brennic::engine
