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
//   7: the keys against the records, for a read test: u32 records the file holds, u32 records key
//      0 has no entry for, u32 the lowest position of those (0 when none), then u32 the entries
//      of each key.
#include <unistd.h>

#include <sqlite3.h>

#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/operations.h"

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

// The integers of the one row that sql answers on db; false when SQLite fails.
bool QueryRow(sqlite3* db, const std::string& sql, int64_t* values, int count) {
  sqlite3_stmt* s = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW;
  for (int i = 0; ok && i < count; ++i) values[i] = sqlite3_column_int64(s, i);
  sqlite3_finalize(s);
  return ok;
}

// Counts in SQLite alone, the records read once: a walk of each key through the engine calls took
// several times as long as the upgrade that reads the file once.
int16_t KeyCheckReply(Handle& h, std::string& out) {
  sqlite3* db = h.file->db();
  const size_t keys = h.file->meta().schema.keys.size();
  out.assign(12 + 4 * keys, '\0');
  int64_t records[3] = {};
  if (keys != 0 &&
      !QueryRow(db,
                "SELECT count(*), sum(pos NOT IN (SELECT pos FROM key_0)), ifnull(min(CASE WHEN "
                "pos NOT IN (SELECT pos FROM key_0) THEN pos END), 0) FROM records",
                records, 3)) {
    return kStatusIoError;
  }
  if (keys == 0 && !QueryRow(db, "SELECT count(*) FROM records", records, 1)) return kStatusIoError;
  for (int i = 0; i < 3; ++i) Put32(out, 4 * i, static_cast<uint32_t>(records[i]));
  for (size_t k = 0; k < keys; ++k) {
    int64_t entries = 0;
    if (!QueryRow(db, "SELECT count(*) FROM key_" + std::to_string(k), &entries, 1)) {
      return kStatusIoError;
    }
    Put32(out, 12 + 4 * k, static_cast<uint32_t>(entries));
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
