// A thin caller of BTRCALLID for the engine tests: one session, one position block, the buffers
// the kernel passes.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "support/engine_fixture.h"

namespace brennic::test {

// The bytes of an int32 key value.
inline std::string Int32(int32_t v) { return std::string(reinterpret_cast<char*>(&v), 4); }

// Block, key, data and length persist between calls, so Get Next goes on from where the last get
// left them. Objects with equal client ids act as one session: a transaction begun through one
// covers the others' files.
struct EngineClient {
  std::array<uint8_t, 16> client = MakeClientId('A', 'B', 7);
  std::array<uint8_t, 129> block{};
  std::array<uint8_t, 255> key{};
  std::vector<uint8_t> data = std::vector<uint8_t>(8192);
  uint32_t length = 0;

  // The length is passed by address, so a call can replace the room offered with the size of its
  // reply.
  int16_t Call(uint16_t op, int8_t keyNumber = 0) {
    return BTRCALLID(op, block.data(), data.data(), &length, key.data(), 255, keyNumber,
                     client.data());
  }
  void SetPath(const std::string& path) {
    // The zeros end the path for the engine, so a path must stay under 255 bytes.
    key.fill(0);
    std::memcpy(key.data(), path.data(), path.size());
  }
  int16_t Create(const std::string& path, const FileSpecBuilder& spec, int8_t mode = 0) {
    const std::vector<uint8_t> bytes = spec.Build();
    data.assign(bytes.begin(), bytes.end());
    // Only the buffer is padded; length still gives the bytes that count, so a 100-byte spec goes
    // as length 100 in 8192 bytes.
    data.resize(std::max<size_t>(data.size(), 8192));
    length = static_cast<uint32_t>(bytes.size());
    SetPath(path);
    return Call(engine::kOpCreate, mode);
  }
  int16_t Open(const std::string& path, int8_t mode = 0) {
    // Drops what an earlier open left in the block, also after a Stop, which does not touch it.
    block.fill(0);
    SetPath(path);
    length = 0;
    return Call(engine::kOpOpen, mode);
  }
  int16_t Close() {
    key.fill(0);
    length = 0;
    return Call(engine::kOpClose);
  }
  int16_t Stat(StatReply& out) {
    data.assign(engine::kStatBufferSize, 0);
    length = engine::kStatBufferSize;
    const int16_t st = Call(engine::kOpStat);
    // On failure the caller's reply keeps its old value.
    if (st == 0) out = ParseStatReply(data.data(), length);
    data.resize(8192);
    return st;
  }
  int16_t Write(uint16_t op, const std::string& record, int8_t keyNumber = 0) {
    data.assign(record.begin(), record.end());
    data.resize(std::max<size_t>(record.size(), 8192));
    length = static_cast<uint32_t>(record.size());
    return Call(op, keyNumber);
  }
  // A get by key value: the value's bytes go into the key buffer.
  int16_t Get(uint16_t op, int8_t keyNumber, const std::string& keyValue = {}) {
    // The step operations need the key buffer as the previous get left it.
    if (op != engine::kOpGetNext && op != engine::kOpGetPrevious) {
      key.fill(0);
      std::memcpy(key.data(), keyValue.data(), keyValue.size());
    }
    data.assign(8192, 0);
    // Offers the full room again: after an 8-byte record length may still be 8.
    length = 8192;
    return Call(op, keyNumber);
  }
  // Holds the record only until the next call that refills data, Position included.
  std::string Record() const { return std::string(data.begin(), data.begin() + length); }
  // Returns 0 for a failed call, and the status is lost.
  uint32_t Position() {
    data.assign(8192, 0);
    length = 8192;
    if (Call(engine::kOpGetPosition) != 0) return 0;
    uint32_t p;
    std::memcpy(&p, data.data(), 4);
    return p;
  }
  int16_t GetDirect(uint32_t position, int8_t keyNumber) {
    data.assign(8192, 0);
    std::memcpy(data.data(), &position, 4);
    length = 8192;
    return Call(engine::kOpGetDirect, keyNumber);
  }
  // Get Direct with a lock bias.
  int16_t GetDirectLocked(uint32_t position, uint16_t bias, int8_t keyNumber = 0) {
    data.assign(8192, 0);
    std::memcpy(data.data(), &position, 4);
    length = 8192;
    return Call(static_cast<uint16_t>(engine::kOpGetDirect + bias), keyNumber);
  }
  // Begin/End/Abort: a 4-byte data buffer, zeroed key, key number 0.
  int16_t Transaction(uint16_t op) {
    // Local buffers leave the file's block and the last record untouched.
    std::array<uint8_t, 129> zero{};
    uint8_t four[4] = {};
    uint32_t len = 4;
    std::array<uint8_t, 255> k{};
    return BTRCALLID(op, zero.data(), four, &len, k.data(), 255, 0, client.data());
  }
  int16_t Stop() {
    std::array<uint8_t, 129> zero{};
    uint8_t four[4] = {};
    uint32_t len = 0;
    std::array<uint8_t, 255> k{};
    return BTRCALLID(engine::kOpStop, zero.data(), four, &len, k.data(), 255, 0, client.data());
  }
};

}  // namespace brennic::test
