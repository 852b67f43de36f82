// Owner names of files. A file without an owner opens with any name (or none); the owner of a
// file is kept only as a salted hash with its mode. Setting, clearing and checking owner names
// arrive with Set Owner and Clear Owner; until then no file can have an owner, and one that does
// (written by a later version) is refused rather than opened unchecked.
#include "engine/engine_codes.h"
#include "engine/operations.h"

namespace brennic::engine {

int16_t CheckOwnerAtOpen(const FileMeta& meta, const uint8_t* name, uint32_t length) {
  (void)name;
  (void)length;
  return meta.hasOwner ? kStatusInvalidOwner : kStatusSuccess;
}

}  // namespace brennic::engine
