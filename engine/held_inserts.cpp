// Held inserts of a bundle (file_connection.h): kept in the connection, written one statement a
// table at the flush, through a virtual table over the held entries.
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/file_connection.h"
#include "engine/redo_log.h"

namespace brennic::engine {
namespace {

// SQLite's order of two blobs.
bool BlobLess(std::string_view a, std::string_view b) {
  const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  return c != 0 ? c < 0 : a.size() < b.size();
}

// The eponymous table brennic_held(bytes, pos): the entries the connection's flush is writing.
struct HeldTable : sqlite3_vtab {
  const FileConnection* file = nullptr;
};

struct HeldCursor : sqlite3_vtab_cursor {
  size_t row = 0;
};

const FileConnection::HeldFeed& FeedOf(sqlite3_vtab_cursor* c) {
  return static_cast<HeldTable*>(c->pVtab)->file->heldFeed();
}

int HeldConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** table, char**) {
  const int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(bytes BLOB, pos INTEGER)");
  if (rc != SQLITE_OK) return rc;
  sqlite3_vtab_config(db, SQLITE_VTAB_DIRECTONLY);
  auto* t = new (std::nothrow) HeldTable();
  if (!t) return SQLITE_NOMEM;
  t->file = static_cast<const FileConnection*>(aux);
  *table = t;
  return SQLITE_OK;
}

int HeldBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  info->estimatedCost = 1e6;
  return SQLITE_OK;
}

int HeldDisconnect(sqlite3_vtab* table) {
  delete static_cast<HeldTable*>(table);
  return SQLITE_OK;
}

int HeldOpen(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
  auto* c = new (std::nothrow) HeldCursor();
  if (!c) return SQLITE_NOMEM;
  *cursor = c;
  return SQLITE_OK;
}

int HeldClose(sqlite3_vtab_cursor* cursor) {
  delete static_cast<HeldCursor*>(cursor);
  return SQLITE_OK;
}

int HeldFilter(sqlite3_vtab_cursor* cursor, int, const char*, int, sqlite3_value**) {
  static_cast<HeldCursor*>(cursor)->row = 0;
  return SQLITE_OK;
}

int HeldNext(sqlite3_vtab_cursor* cursor) {
  ++static_cast<HeldCursor*>(cursor)->row;
  return SQLITE_OK;
}

int HeldEof(sqlite3_vtab_cursor* cursor) {
  return static_cast<HeldCursor*>(cursor)->row >= FeedOf(cursor).count;
}

int HeldColumn(sqlite3_vtab_cursor* cursor, sqlite3_context* ctx, int column) {
  const auto& e = FeedOf(cursor)[static_cast<HeldCursor*>(cursor)->row];
  if (column == 0) {
    const char* bytes = static_cast<HeldTable*>(cursor->pVtab)->file->heldBytes() + e.offset;
    sqlite3_result_blob(ctx, e.size ? bytes : "", static_cast<int>(e.size), SQLITE_STATIC);
  } else {
    sqlite3_result_int64(ctx, e.position);
  }
  return SQLITE_OK;
}

int HeldRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
  *rowid = static_cast<sqlite3_int64>(static_cast<HeldCursor*>(cursor)->row);
  return SQLITE_OK;
}

// Eponymous only (no xCreate).
sqlite3_module HeldModule() {
  sqlite3_module m{};
  m.xConnect = HeldConnect;
  m.xBestIndex = HeldBestIndex;
  m.xDisconnect = HeldDisconnect;
  m.xDestroy = HeldDisconnect;
  m.xOpen = HeldOpen;
  m.xClose = HeldClose;
  m.xFilter = HeldFilter;
  m.xNext = HeldNext;
  m.xEof = HeldEof;
  m.xColumn = HeldColumn;
  m.xRowid = HeldRowid;
  return m;
}

const sqlite3_module kHeldModule = HeldModule();

// Bytes [from, from + 8) of bytes as a big-endian number, zero-filled.
uint64_t PrefixOf(const std::string& bytes, size_t from) {
  uint64_t p = 0;
  for (size_t i = from; i < from + 8; ++i) {
    p = (p << 8) | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
  }
  return p;
}

// Keeps v's push_back from failing for one more entry.
template <typename T>
void Reserve(std::vector<T>& v) {
  if (v.size() == v.capacity()) v.reserve(v.capacity() * 2 + 64);
}

}  // namespace

void FileConnection::RegisterHeldTable() {
  const int rc = sqlite3_create_module_v2(db_, "brennic_held", &kHeldModule, this, nullptr);
  if (rc != SQLITE_OK) FailSqlite(rc);
}

void FileConnection::FinalizeHeldInserts() {
  for (sqlite3_stmt* s : heldInserts_) sqlite3_finalize(s);
  heldInserts_.assign(1 + meta_.schema.keys.size(), nullptr);
  heldKeys_.assign(meta_.schema.keys.size(), {});
  highestKnown_ = false;
}

// A value left higher than the index's highest (a later delete, a rolled-back operation) only keeps
// an insert from being held; one left lower would let a duplicate be held.
void FileConnection::RaiseHighest(int k, const std::string& encoding) {
  if (!highestKnown_ || static_cast<size_t>(k) >= highest_.size()) return;
  if (!highestPresent_[k] || BlobLess(highest_[k], encoding)) {
    highest_[k] = encoding;
    highestPresent_[k] = true;
  }
}

FileConnection::Hold FileConnection::CanHoldInsert(const uint8_t* record) {
  if (!inTransaction_ || stickyStatus_ != 0) return Hold::kNone;
  // Offsets into redo_ are 32-bit.
  if (redo_.size() > (uint32_t{1} << 31)) return Hold::kNone;
  const auto& keys = meta_.schema.keys;
  for (const KeyDef& k : keys) {
    if (k.autoIncrement) return Hold::kNone;
  }
  if (!highestKnown_) {  // nothing is held (file_connection.h)
    highest_.assign(keys.size(), {});
    highestPresent_.assign(keys.size(), false);
    for (size_t k = 0; k < keys.size(); ++k) {
      if (keys[k].duplicates) continue;
      Statement s(*this, Sql::kKeyHighest, static_cast<int>(k));
      if (s.Step()) {
        highest_[k].assign(reinterpret_cast<const char*>(s.Blob(0)), s.Size(0));
        highestPresent_[k] = true;
      }
    }
    highestKnown_ = true;
  }
  heldEncodings_.resize(keys.size());
  int unique = 0;
  restKey_ = -1;
  for (size_t k = 0; k < keys.size(); ++k) {
    EncodeRecordKey(meta_.schema, static_cast<int>(k), record, heldEncodings_[k]);
    if (keys[k].duplicates) continue;
    ++unique;
    if (highestPresent_[k] && !BlobLess(highest_[k], heldEncodings_[k])) {
      restKey_ = static_cast<int>(k);
    }
  }
  if (restKey_ < 0) return Hold::kWhole;
  // One unique key, none of whose entries is held: its index alone decides a duplicate.
  return unique == 1 && heldKeys_[restKey_].empty() ? Hold::kRest : Hold::kNone;
}

void FileConnection::HoldInsert(uint32_t position, const std::string& record) {
  const auto& keys = meta_.schema.keys;
  Reserve(heldRecords_);
  for (auto& v : heldKeys_) Reserve(v);
  heldOffsets_.resize(keys.size());
  // The redo entries in InsertRecord's order; the held entries point into them.
  auto appendKey = [&](size_t k) {
    AppendKey(redo_, true, static_cast<int>(k), heldEncodings_[k], position);
    heldOffsets_[k] = static_cast<uint32_t>(redo_.size() - heldEncodings_[k].size());
  };
  for (size_t k = 0; k < keys.size(); ++k) {
    if (!keys[k].duplicates) appendKey(k);
  }
  AppendRecord(redo_, position, 1, record);
  const auto recordOffset = static_cast<uint32_t>(redo_.size() - record.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (keys[k].duplicates) appendKey(k);
  }
  for (size_t k = 0; k < keys.size(); ++k) {
    if (!keys[k].duplicates) {
      highest_[k] = heldEncodings_[k];
      highestPresent_[k] = true;
    }
  }
  // Reserved above: nothing below fails, so the operation is held whole or not at all.
  heldRecords_.push_back({position, recordOffset, static_cast<uint32_t>(record.size())});
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::string& key = heldEncodings_[k];
    heldKeys_[k].push_back({{position, heldOffsets_[k], static_cast<uint32_t>(key.size())},
                            {PrefixOf(key, 0), PrefixOf(key, 8)}});
  }
}

void FileConnection::HoldRest(uint32_t position, const std::string& record,
                              uint32_t& duplicatePosition) {
  const auto& keys = meta_.schema.keys;
  const int unique = restKey_;
  const std::string& enc = heldEncodings_[unique];
  Reserve(heldRecords_);
  for (auto& v : heldKeys_) Reserve(v);
  heldOffsets_.resize(keys.size());
  // Not through a Statement: that would flush the held inserts first.
  sqlite3_stmt* s = Prepared(Sql::kKeyInsert, unique);
  sqlite3_bind_blob64(s, 1, enc.empty() ? "" : enc.data(), enc.size(), SQLITE_STATIC);
  sqlite3_bind_int64(s, 2, position);
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (rc != SQLITE_DONE) {
    if (StatusFromSqlite(rc) == kStatusDuplicateKey) {
      // The key alone: the record that holds the value may itself be held.
      sqlite3_stmt* q = Prepared(Sql::kKeyPosition, unique);
      sqlite3_bind_blob64(q, 1, enc.empty() ? "" : enc.data(), enc.size(), SQLITE_STATIC);
      duplicatePosition =
          sqlite3_step(q) == SQLITE_ROW ? static_cast<uint32_t>(sqlite3_column_int64(q, 0)) : 0;
      sqlite3_reset(q);
      sqlite3_clear_bindings(q);
    }
    FailSqlite(rc);
  }
  RaiseHighest(unique, enc);
  // The redo entries in InsertRecord's order; the held entries point into them.
  AppendKey(redo_, true, unique, enc, position);
  AppendRecord(redo_, position, 1, record);
  const auto recordOffset = static_cast<uint32_t>(redo_.size() - record.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (static_cast<int>(k) == unique) continue;
    AppendKey(redo_, true, static_cast<int>(k), heldEncodings_[k], position);
    heldOffsets_[k] = static_cast<uint32_t>(redo_.size() - heldEncodings_[k].size());
  }
  // Reserved above: nothing below fails.
  heldRecords_.push_back({position, recordOffset, static_cast<uint32_t>(record.size())});
  for (size_t k = 0; k < keys.size(); ++k) {
    if (static_cast<int>(k) == unique) continue;
    const std::string& key = heldEncodings_[k];
    heldKeys_[k].push_back({{position, heldOffsets_[k], static_cast<uint32_t>(key.size())},
                            {PrefixOf(key, 0), PrefixOf(key, 8)}});
  }
}

void FileConnection::FlushHeld() {
  if (heldRecords_.empty()) return;
  if (userTransaction_) {
    FlushHeldInTransaction();
    return;
  }
  try {
    WriteHeld();
  } catch (const EngineError& e) {
    // As an unguarded operation that failed after its first write: the bundle goes and is
    // committed again from its redo entries at once, or its status stays (CheckFailedBundle).
    LoseBundle(e.status);
    if (!RecommitLostBundle()) throw;
    stickyStatus_ = 0;
    return;
  }
  ForgetHeld();
}

// Under a savepoint of its own: a flush that fails leaves the transaction as it was, its held
// inserts still held, and the call that wanted it answers the failure.
void FileConnection::FlushHeldInTransaction() {
  if (!TransactionIntact()) {  // SQLite gave the transaction up: its End answers that
    ForgetHeld();
    return;
  }
  // Prepared before the first write, so that taking it back needs no new statement. Not through
  // Exec: its Statement would flush again.
  Prepared(Sql::kRollbackTo, 0);
  Prepared(Sql::kRelease, 0);
  if (!RunPrepared(Sql::kSavepoint)) Fail(kStatusIoError);
  try {
    WriteHeld();
  } catch (const EngineError&) {
    // A part that cannot be taken back gives the transaction up: End answers it.
    if (TransactionIntact() && !(RunPrepared(Sql::kRollbackTo) && RunPrepared(Sql::kRelease))) {
      AbandonUser();
    }
    throw;
  }
  RunPrepared(Sql::kRelease);
  ForgetHeld();
}

void FileConnection::WriteHeld() {
  auto run = [&](size_t slot, const std::string& sql, const HeldFeed& rows) {
    if (!heldInserts_[slot]) {
      const int rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                        &heldInserts_[slot], nullptr);
      if (rc != SQLITE_OK) FailSqlite(rc);
    }
    heldFeed_ = rows;
    const int rc = sqlite3_step(heldInserts_[slot]);
    sqlite3_reset(heldInserts_[slot]);
    heldFeed_ = {};
    if (rc != SQLITE_DONE) FailSqlite(rc);
  };
  const char* bytes = redo_.data();
  try {
    run(0, "INSERT INTO records(pos, ver, data) SELECT pos, 1, bytes FROM brennic_held",
        {reinterpret_cast<const char*>(heldRecords_.data()), sizeof(HeldRow), heldRecords_.size()});
    for (size_t k = 0; k < heldKeys_.size(); ++k) {
      auto& rows = heldKeys_[k];
      if (meta_.schema.keys[k].duplicates) {  // a unique key's entries came in order
        std::sort(rows.begin(), rows.end(), [bytes](const HeldKey& a, const HeldKey& b) {
          if (a.prefix[0] != b.prefix[0]) return a.prefix[0] < b.prefix[0];
          if (a.prefix[1] != b.prefix[1]) return a.prefix[1] < b.prefix[1];
          const std::string_view ka(bytes + a.row.offset, a.row.size);
          const std::string_view kb(bytes + b.row.offset, b.row.size);
          if (ka.size() > 16 || kb.size() > 16 || ka.size() != kb.size()) {
            if (BlobLess(ka, kb)) return true;
            if (BlobLess(kb, ka)) return false;
          }
          return a.row.position < b.row.position;
        });
      }
      run(1 + k,
          "INSERT INTO key_" + std::to_string(k) + "(k, pos) SELECT bytes, pos FROM brennic_held",
          {reinterpret_cast<const char*>(rows.data()), sizeof(HeldKey), rows.size()});
    }
  } catch (...) {
    heldFeed_ = {};
    throw;
  }
}

void FileConnection::ForgetHeld() {
  redoFlushed_ = redo_.size();
  heldRecords_.clear();
  for (auto& v : heldKeys_) v.clear();
}

}  // namespace brennic::engine
