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
#include <unistd.h>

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
    default:
      return kStatusInvalidFunction;
  }
  if (*c.dataLength < reply.size()) return kStatusDataBufferLength;
  std::memcpy(c.data, reply.data(), reply.size());
  *c.dataLength = static_cast<uint32_t>(reply.size());
  return kStatusSuccess;
}

}  // namespace brennic::engine
