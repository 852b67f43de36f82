// The handle token in a position block. The kernel copies position blocks (and asks about the
// copy), so a handle is named by the block's content: a mark, the handle's slot and the slot's
// generation. A stale or foreign block never resolves to a live handle of another file.
#pragma once

#include <cstdint>

namespace brennic::engine {

struct HandleToken {
  uint32_t slot = 0;
  uint32_t generation = 0;
};

void WriteHandleToken(uint8_t* block, HandleToken token);
// false when the block carries no token.
bool ReadHandleToken(const uint8_t* block, HandleToken& token);
void ClearHandleToken(uint8_t* block);

}  // namespace brennic::engine
