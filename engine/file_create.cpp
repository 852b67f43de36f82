#include "engine/file_create.h"

#include <unistd.h>

#include <cstring>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/file_schema.h"
#include "engine/little_endian.h"

namespace brennic::engine {
namespace {

void Put16(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v);
  s[at + 1] = static_cast<char>(v >> 8);
}

void Check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    const int16_t status = StatusFromSqlite(rc);
    (void)db;
    Fail(status == kStatusDiskFull ? status : kStatusCreateIo);
  }
}

}  // namespace

int16_t ParseFileSpec(const uint8_t* data, uint32_t length, FileSpec& out) {
  if (!data || length < kStatFileSpecSize) return kStatusDataBufferLength;
  FileMeta& m = out.meta;
  m.recordLength = ReadU16(data);
  m.pageSize = ReadU16(data + 2);
  const int numKeys = data[4];
  m.fileVersion = data[5] ? data[5] : kDefaultFileVersion;
  m.fileFlags = ReadU16(data + 10);
  if (m.recordLength == 0) return kStatusRecordLength;
  if (m.pageSize == 0) m.pageSize = kDefaultPageSize;
  if (m.pageSize % 512 != 0 || m.pageSize > 16384) return kStatusPageSize;
  if (numKeys > kMaxSegments) return kStatusNumberOfKeys;
  size_t consumed = 0;
  return ParseKeySchema(data + kStatFileSpecSize, length - kStatFileSpecSize, numKeys,
                        m.recordLength, m.schema, consumed);
}

void WriteNewFile(const std::string& native, const FileSpec& spec) {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(native.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  bool created = rc == SQLITE_OK;
  try {
    Check(db, rc);
    sqlite3_extended_result_codes(db, 1);
    GuardConnection(db);
    std::string sql =
        "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) +
        ";"
        "BEGIN IMMEDIATE;";
    sql += BaseTablesSql();
    const auto& keys = spec.meta.schema.keys;
    for (size_t k = 0; k < keys.size(); ++k) {
      sql += KeyTableSql(static_cast<int>(k), keys[k].duplicates) + ";";
    }
    Check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
    sqlite3_stmt* s = nullptr;
    Check(db, sqlite3_prepare_v2(db,
                                 "INSERT INTO meta VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8,"
                                 " NULL, NULL, 0, 0, 1, 0, 0)",
                                 -1, &s, nullptr));
    const std::string segments = SerializeKeySchema(spec.meta.schema);
    sqlite3_bind_text(s, 1, kFileMagic, -1, SQLITE_STATIC);
    sqlite3_bind_int(s, 2, kFileFormat);
    sqlite3_bind_int64(s, 3, spec.meta.recordLength);
    sqlite3_bind_int(s, 4, spec.meta.pageSize);
    sqlite3_bind_int(s, 5, spec.meta.fileVersion);
    sqlite3_bind_int(s, 6, spec.meta.fileFlags);
    sqlite3_bind_int(s, 7, static_cast<int>(keys.size()));
    sqlite3_bind_blob(s, 8, segments.data(), static_cast<int>(segments.size()), SQLITE_STATIC);
    rc = sqlite3_step(s);
    sqlite3_finalize(s);
    Check(db, rc);
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    Check(db, sqlite3_close(db));
    db = nullptr;
  } catch (...) {
    if (db) sqlite3_close(db);
    if (created) {
      ::unlink(native.c_str());
      ::unlink((native + "-journal").c_str());
    }
    throw;
  }
}

std::string StatImage(const FileMeta& meta, uint32_t recordCount) {
  std::string out(kStatFileSpecSize, '\0');
  Put16(out, 0, meta.recordLength);
  Put16(out, 2, meta.pageSize);
  out[4] = static_cast<char>(meta.schema.keys.size());
  out[5] = static_cast<char>(meta.fileVersion);
  Put16(out, 6, recordCount);
  Put16(out, 8, recordCount >> 16);
  Put16(out, 10, meta.fileFlags);
  out += SerializeKeySchema(meta.schema);
  return out;
}

}  // namespace brennic::engine
