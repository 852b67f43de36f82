// Create and Drop Supplemental Index (31, 32).
//
// Create takes the new key's 16-byte segments (and the collating sequence) in the data buffer and
// builds the key over every record; a unique key over duplicate values answers 5 and leaves the
// file as it was. The key number must be the number of keys (or -1 for it): key numbers stay
// dense. Drop removes a key and moves the higher ones down. Both change the file's definitions,
// which every connection reads when it opens, so they need the file to themselves: no other
// connection of this process and no other process may have it open (85), and no transaction may
// be active (41).
#include <sqlite3.h>

#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/file_schema.h"
#include "engine/operations.h"
#include "engine/record_key_function.h"
#include "engine/stored_record.h"
#include "engine/write_unit.h"

namespace brennic::engine {
namespace {

std::string KeyTable(int k) { return "key_" + std::to_string(k); }

void Exec(FileConnection& f, const std::string& sql) {
  const int rc = sqlite3_exec(f.db(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) f.FailSqlite(rc);
}

void StoreKeys(FileConnection& f, const KeySchema& schema) {
  const std::string segments = SerializeKeySchema(schema);
  Statement s(f, Sql::kSetKeys);
  s.Bind(1, static_cast<int64_t>(schema.keys.size()));
  s.Bind(2, segments.data(), segments.size());
  s.Run();
}

// The statement that fills key k through the record key function.
sqlite3_stmt* PrepareSortedKeyInsert(FileConnection& f, int k) {
  return PrepareWithRecordKey(f, "INSERT INTO " + KeyTable(k) + "(k, pos) SELECT " +
                                     kRecordKeyFunction + "(?1, data), pos FROM records ORDER BY 1, 2");
}

// Fills key k of schema from every record, one record at a time in position order: the first
// record whose key a unique key holds already is the duplicate noted (and thrown as 5).
void BuildKeyByRecords(Handle& h, const KeySchema& schema, int k) {
  FileConnection& f = *h.file;
  sqlite3_stmt* insert = nullptr;
  const std::string sql = "INSERT INTO " + KeyTable(k) + "(k, pos) VALUES (?1, ?2)";
  int rc = sqlite3_prepare_v2(f.db(), sql.c_str(), -1, &insert, nullptr);
  if (rc != SQLITE_OK) f.FailSqlite(rc);
  std::string enc;
  try {
    Statement all(f, Sql::kAllRecords);
    while (all.Step()) {
      EncodeRecordKey(schema, k, CheckedRecord(all, 1, f.meta()).bytes, enc);
      sqlite3_bind_blob64(insert, 1, enc.empty() ? "" : enc.data(), enc.size(), SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, all.Int(0));
      rc = sqlite3_step(insert);
      sqlite3_reset(insert);
      if (rc != SQLITE_DONE) {
        if ((rc & 0xFF) == SQLITE_CONSTRAINT) {
          h.duplicatePosition = static_cast<uint32_t>(all.Int(0));
          h.duplicateKey = k;
        }
        f.FailSqlite(rc);
      }
    }
  } catch (...) {
    sqlite3_finalize(insert);
    throw;
  }
  sqlite3_finalize(insert);
}

// Fills key k of schema from every record in one statement that sorts the keys first: entries
// that arrive in the key's order are appended where the last one went, while one insert a record
// searched the key's tree from its root. A unique key over duplicate values leaves the statement
// undone (SQLite takes back a failed statement's rows) and the record-by-record build finds the
// duplicate to note.
void BuildKey(Handle& h, const KeySchema& schema, int k) {
  FileConnection& f = *h.file;
  RecordKeyContext context{schema, f.meta(), k, {}};
  sqlite3_stmt* insert = PrepareSortedKeyInsert(f, k);
  BindRecordKeyContext(insert, 1, context);
  const int rc = sqlite3_step(insert);
  sqlite3_finalize(insert);
  if (rc == SQLITE_DONE) return;
  if (context.failed != kStatusSuccess) Fail(context.failed);
  if ((rc & 0xFF) == SQLITE_CONSTRAINT) {
    BuildKeyByRecords(h, schema, k);
    return;
  }
  f.FailSqlite(rc);
}

// Runs change with the file to itself, then lets the connection and its handles follow.
template <typename Change>
int16_t ChangeKeys(Engine& engine, Handle& h, int dropped, Change change) {
  FileConnection& f = *h.file;
  if (f.InUserTransaction()) return kStatusOperationNotAllowed;
  if (int16_t st = engine.BeginSoleUse(f)) return st;
  try {
    // The change commits alone and before it answers: a failed bundle is committed again from
    // its redo entries, which hold records, never keys, so a change bundled with other writes
    // would be lost while the call answered 0.
    f.CommitBundle();
    f.CheckFailedBundle();
    WriteUnit(f, change);
    f.CommitBundle();
    f.CheckFailedBundle();
    f.ReloadMeta();
    engine.AfterKeysChanged(f, dropped);
  } catch (...) {
    engine.EndSoleUse(f);
    throw;
  }
  engine.EndSoleUse(f);
  return kStatusSuccess;
}

}  // namespace

int16_t OpCreateIndex(Engine& engine, Handle& h, Call& c) {
  const FileMeta& m = h.file->meta();
  const int count = static_cast<int>(m.schema.keys.size());
  const int k = c.keyNumber == -1 ? count : c.keyNumber;
  if (k != count) return kStatusInvalidKeyNumber;
  KeySchema added;
  size_t consumed = 0;
  if (!c.data) return kStatusDataBufferLength;
  if (int16_t st = ParseKeySchema(c.data, *c.dataLength, 1, m.recordLength, added, consumed)) {
    return st;
  }
  if (m.schema.segmentCount() + added.segmentCount() > kMaxSegments) return kStatusNumberOfKeys;
  KeySchema next = m.schema;
  next.keys.push_back(added.keys[0]);
  if (added.acs) {
    if (next.acs && *next.acs != *added.acs) return kStatusInvalidAcs;
    next.acs = added.acs;
  }
  return ChangeKeys(engine, h, -1, [&] {
    FileConnection& f = *h.file;
    Exec(f, KeyTableSql(k, next.keys[k].duplicates));
    BuildKey(h, next, k);
    StoreKeys(f, next);
  });
}

int16_t OpDropIndex(Engine& engine, Handle& h, Call& c) {
  const FileMeta& m = h.file->meta();
  const int count = static_cast<int>(m.schema.keys.size());
  const int k = c.keyNumber;
  if (k < 0 || k >= count) return kStatusInvalidKeyNumber;
  KeySchema next = m.schema;
  next.keys.erase(next.keys.begin() + k);
  return ChangeKeys(engine, h, k, [&] {
    FileConnection& f = *h.file;
    Exec(f, "DROP TABLE " + KeyTable(k));
    for (int i = k + 1; i < count; ++i) {
      Exec(f, "ALTER TABLE " + KeyTable(i) + " RENAME TO " + KeyTable(i - 1));
    }
    StoreKeys(f, next);
  });
}

int16_t Engine::BeginSoleUse(FileConnection& c) {
  auto u = files_.find(c.identity());
  if (u == files_.end() || u->second.connections.size() != 1) return kStatusFileInUse;
  if (u->second.lockFile && !u->second.lockFile->TryOpenExclusive()) return kStatusFileInUse;
  return kStatusSuccess;
}

void Engine::EndSoleUse(FileConnection& c) {
  auto u = files_.find(c.identity());
  if (u != files_.end() && !u->second.exclusive && u->second.lockFile) {
    u->second.lockFile->DowngradeToShared();
  }
}

void Engine::AfterKeysChanged(FileConnection& c, int dropped) {
  if (dropped < 0) return;
  for (auto& slot : slots_) {
    if (!slot || slot->file.get() != &c) continue;
    if (slot->keyNumber == dropped) {
      slot->keyNumber = -1;
      slot->positioned = false;
    } else if (slot->keyNumber > dropped) {
      --slot->keyNumber;
    }
  }
}

}  // namespace brennic::engine
