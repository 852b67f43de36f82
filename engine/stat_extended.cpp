// Stat Extended (65): the request "ExSt" + u32 subfunction in the first 8 bytes; the reply
// overwrites the buffer.
//   3: u32 position of the record that holds the value of the handle's last duplicate (5), u32
//      its key number.
//   4: u32 file id, handles of this process, open time (Unix seconds), usage count (changes
//      with every change of the file, by any process), flags.
//   5: u16 major, minor, patch, platform, then the server name from offset 8.
//   6: the lock behind the handle's last 84 or 85 (or, on the block of an open that failed with
//      85, behind that): holder client id (16), i32 flags, u32 ms in transaction, i32 key
//      number, i32 transaction level, 8 reserved, 64-byte display name.
//   7: the keys against the records, for a read test: u32 records the file holds, then for each
//      key u32 its entries, u32 the records without their own entry (the record's position under
//      the record's key, in the engine's encoding), u32 the lowest position of those and u32 the
//      lowest position named by an entry that is no record's own (a position without a record,
//      another record's key, or a record's second entry); positions 0 when none.
#include <unistd.h>

#include <sqlite3.h>

#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/file_connection.h"
#include "engine/operations.h"
#include "engine/record_key_function.h"

namespace brennic::engine {
namespace {

constexpr uint32_t kSubDuplicate = 3;
constexpr uint32_t kSubFile = 4;
constexpr uint32_t kSubGateway = 5;
constexpr uint32_t kSubLock = 6;
constexpr uint32_t kSubKeyCheck = 7;
constexpr uint32_t kDuplicateReplySize = 8;
constexpr uint32_t kFileReplySize = 20;
constexpr uint32_t kGatewayReplySize = 264;
constexpr uint32_t kLockReplySize = 104;
constexpr uint32_t kServerNameOffset = 8;

void Put32(std::string& out, size_t at, uint32_t v) { std::memcpy(out.data() + at, &v, 4); }
void Put16(std::string& out, size_t at, uint16_t v) { std::memcpy(out.data() + at, &v, 2); }

std::string LockReply(const LockConflict& l) {
  std::string out(kLockReplySize, '\0');
  if (!l.known) return out;
  Put32(out, 12, l.holderSession);  // bytes 12-15 of the holder's client id
  int32_t flags = l.flags;
  if (l.sameProcess) flags |= kConflictSameProcess;
  Put32(out, 16, static_cast<uint32_t>(flags));
  Put32(out, 24, static_cast<uint32_t>(l.keyNumber));
  Put32(out, 28, l.holderInTransaction ? 1 : 0);
  return out;
}

std::string FileReply(Engine& engine, Handle& h) {
  int64_t records, next, changes;
  h.file->ReadCounters(records, next, changes);
  std::string out(kFileReplySize, '\0');
  const FileIdentity& id = h.file->identity();
  Put32(out, 0, static_cast<uint32_t>(id.inode ^ (id.device << 16)));
  Put32(out, 4, static_cast<uint32_t>(engine.HandlesOf(id)));
  Put32(out, 8, static_cast<uint32_t>(h.openedAt));
  Put32(out, 12, static_cast<uint32_t>(changes));
  return out;
}

std::string GatewayReply() {
  std::string out(kGatewayReplySize, '\0');
  Put16(out, 0, kEngineMajorVersion);
  Put16(out, 2, kEngineMinorVersion);
  Put16(out, 6, static_cast<uint8_t>(kEnginePlatformLetter));
  char host[kGatewayReplySize - kServerNameOffset] = {};
  if (::gethostname(host, sizeof host - 1) == 0) {
    std::memcpy(out.data() + kServerNameOffset, host, std::strlen(host));
  }
  return out;
}

constexpr size_t kKeyCheckHead = 4;
constexpr size_t kKeyCheckPerKey = 16;

// The integers of the one row that s answers, s finalized; false when SQLite or the record key
// function fails.
bool RowOf(sqlite3_stmt* s, int64_t* values, int count) {
  const bool ok = sqlite3_step(s) == SQLITE_ROW;
  for (int i = 0; ok && i < count; ++i) values[i] = sqlite3_column_int64(s, i);
  sqlite3_finalize(s);
  return ok;
}

// In SQLite alone, without a walk through the engine calls (several times as long as the upgrade
// that reads the file once): one sequential read of the records sums a digest of each record's
// (key, position) for every key, and one of each key's table sums the same of its entries. A key
// whose count and sum agree with the records' holds exactly their entries (but for a chance of
// 2^-64); only a key that does not is read again, each record looking its own entry up and each
// entry its record, to tell what it lacks and what it holds that is no record's own.
int16_t KeyCheckReply(Handle& h, std::string& out) {
  FileConnection& f = *h.file;
  f.FlushHeld();  // a held insert's entries are the key's as much as the written ones
  const KeySchema& schema = f.meta().schema;
  const size_t keys = schema.keys.size();
  out.assign(kKeyCheckHead + kKeyCheckPerKey * keys, '\0');
  RecordKeyContext all{schema, f.meta(), -1, {}};
  sqlite3_stmt* s = PrepareWithRecordKey(
      f, std::string("SELECT count(*), ") + kRecordDigestsFunction + "(?1, data, pos) FROM records");
  BindRecordKeyContext(s, 1, all);
  int64_t records = 0;
  std::string recordSums;
  bool ok = sqlite3_step(s) == SQLITE_ROW;
  if (ok) {
    records = sqlite3_column_int64(s, 0);
    const void* blob = sqlite3_column_blob(s, 1);
    recordSums.assign(static_cast<const char*>(blob ? blob : ""),
                      static_cast<size_t>(sqlite3_column_bytes(s, 1)));
  }
  sqlite3_finalize(s);
  if (!ok) return all.failed ? all.failed : kStatusIoError;
  recordSums.resize(8 * keys, '\0');
  Put32(out, 0, static_cast<uint32_t>(records));
  for (size_t k = 0; k < keys; ++k) {
    const std::string table = "key_" + std::to_string(k);
    int64_t entries[2] = {};
    s = PrepareWithRecordKey(f, "SELECT count(*), " + std::string(kEntryDigestFunction) +
                                    "(k, pos) FROM " + table);
    if (!RowOf(s, entries, 2)) return kStatusIoError;
    uint64_t sum = 0;
    std::memcpy(&sum, recordSums.data() + 8 * k, 8);
    const size_t at = kKeyCheckHead + kKeyCheckPerKey * k;
    Put32(out, at, static_cast<uint32_t>(entries[0]));
    if (entries[0] == records && static_cast<uint64_t>(entries[1]) == sum) continue;
    RecordKeyContext context{schema, f.meta(), static_cast<int>(k), {}};
    int64_t missing[2] = {};
    s = PrepareWithRecordKey(f, "SELECT count(*), ifnull(min(r.pos), 0) FROM records AS r WHERE "
                                "NOT EXISTS (SELECT 1 FROM " + table + " AS e WHERE e.k = " +
                                    kRecordKeyFunction + "(?1, r.data) AND e.pos = r.pos)");
    BindRecordKeyContext(s, 1, context);
    if (!RowOf(s, missing, 2)) return context.failed ? context.failed : kStatusIoError;
    int64_t stray = 0;
    s = PrepareWithRecordKey(f, "SELECT ifnull(min(e.pos), 0) FROM " + table +
                                    " AS e WHERE NOT EXISTS (SELECT 1 FROM records AS r WHERE "
                                    "r.pos = e.pos AND " + kRecordKeyFunction +
                                    "(?1, r.data) = e.k)");
    BindRecordKeyContext(s, 1, context);
    if (!RowOf(s, &stray, 1)) return context.failed ? context.failed : kStatusIoError;
    Put32(out, at + 4, static_cast<uint32_t>(missing[0]));
    Put32(out, at + 8, static_cast<uint32_t>(missing[1]));
    Put32(out, at + 12, static_cast<uint32_t>(stray));
  }
  return kStatusSuccess;
}

}  // namespace

int16_t OpStatExtended(Engine& engine, Handle* h, Call& c) {
  if (!c.data || *c.dataLength < 8 || std::memcmp(c.data, "ExSt", 4) != 0) {
    return kStatusDataBufferLength;
  }
  uint32_t sub;
  std::memcpy(&sub, c.data + 4, 4);
  LockConflict probe;
  if (!h && !(sub == kSubLock && ReadConflictBlock(c.block, probe))) return kStatusFileNotOpen;
  std::string reply;
  switch (sub) {
    case kSubDuplicate:
      reply.assign(kDuplicateReplySize, '\0');
      Put32(reply, 0, h->duplicatePosition);
      Put32(reply, 4, static_cast<uint32_t>(h->duplicateKey));
      break;
    case kSubFile:
      reply = FileReply(engine, *h);
      break;
    case kSubGateway:
      reply = GatewayReply();
      break;
    case kSubLock:
      reply = LockReply(h ? h->lastConflict : probe);
      break;
    case kSubKeyCheck:
      if (int16_t st = KeyCheckReply(*h, reply)) return st;
      break;
    default:
      return kStatusInvalidFunction;
  }
  if (*c.dataLength < reply.size()) return kStatusDataBufferLength;
  std::memcpy(c.data, reply.data(), reply.size());
  *c.dataLength = static_cast<uint32_t>(reply.size());
  return kStatusSuccess;
}

}  // namespace brennic::engine
