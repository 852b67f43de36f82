#include "engine/position_block.h"

#include <cstring>

namespace brennic::engine {
namespace {

constexpr uint8_t kMark[4] = {'B', 'R', 'N', 'H'};
constexpr int kTokenSize = 16;

void Put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// A check word, so that a block holding other bytes does not pass for a token by chance.
uint32_t Check(HandleToken t) { return (t.slot * 0x9E3779B1u) ^ (t.generation + 0x7F4A7C15u); }

}  // namespace

void WriteHandleToken(uint8_t* block, HandleToken token) {
  std::memcpy(block, kMark, 4);
  Put32(block + 4, token.slot);
  Put32(block + 8, token.generation);
  Put32(block + 12, Check(token));
}

bool ReadHandleToken(const uint8_t* block, HandleToken& token) {
  if (!block || std::memcmp(block, kMark, 4) != 0) return false;
  token.slot = Get32(block + 4);
  token.generation = Get32(block + 8);
  return Get32(block + 12) == Check(token);
}

void ClearHandleToken(uint8_t* block) {
  if (block) std::memset(block, 0, kTokenSize);
}

}  // namespace brennic::engine
