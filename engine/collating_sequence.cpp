/*
 * Builds the block once, at the first call: every byte first weighs its own value, then the
 * letters are overwritten so that both cases weigh the same.
 */
#include "engine/collating_sequence.h"

namespace brennic {
namespace {

CollatingSequenceBlock BuildIcelandic() {
  CollatingSequenceBlock block{};
  block[0] = 0xAC;
  const char name[] = "ISLALTCO";
  // Copies the eight letters without their terminating zero, so the weights start at 1 + 8 = 9.
  for (int i = 0; i < 8; ++i) block[1 + i] = static_cast<uint8_t>(name[i]);
  uint8_t* weight = block.data() + 9;
  for (int c = 0; c < 256; ++c) weight[c] = static_cast<uint8_t>(c);
  // Letters A..Z make room for the Icelandic letters between them; "[" .. "`" follow "Ö".
  static const uint8_t kLetters[26] = {0x41, 0x43, 0x44, 0x45, 0x47, 0x49, 0x4A, 0x4B, 0x4C,
                                       0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x55, 0x56, 0x57,
                                       0x58, 0x59, 0x5A, 0x5C, 0x5D, 0x5E, 0x5F, 0x61};
  for (int i = 0; i < 26; ++i) {
    weight['A' + i] = kLetters[i];
    weight['a' + i] = kLetters[i];
  }
  // These six move from 0x5B..0x60 to 0x65..0x6A because Ú, V, W, X, Y and Ý take their old
  // weights.
  for (int i = 0; i < 6; ++i) weight[0x5B + i] = static_cast<uint8_t>(0x65 + i);
  static const uint8_t kIcelandic[][2] = {{0xC1, 0x42}, {0xC6, 0x63}, {0xC9, 0x48}, {0xCD, 0x4D},
                                          {0xD0, 0x46}, {0xD3, 0x54}, {0xD6, 0x64}, {0xDA, 0x5B},
                                          {0xDD, 0x60}, {0xDE, 0x62}};
  for (const auto& [upper, w] : kIcelandic) {
    // Á (0xC1) and á (0xE1) both get 0x42, between A at 0x41 and B at 0x43.
    weight[upper] = w;
    weight[upper + 0x20] = w;  // the lower-case letter sits 0x20 above in cp1252
  }
  return block;
}

}  // namespace

const CollatingSequenceBlock& IcelandicAlternateCollatingSequence() {
  static const CollatingSequenceBlock block = BuildIcelandic();
  return block;
}

}  // namespace brennic
