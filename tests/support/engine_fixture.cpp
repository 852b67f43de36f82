/*
 * Writes and reads the record manager's binary definition: a fixed header followed by one
 * fixed-size entry per key segment. Build() turns nested keys into that flat run, and
 * ParseStatReply() reads such a run back into a flat segment list. Both use the segmented flag to
 * mark where a key goes on.
 */
#include "support/engine_fixture.h"

#include <cstring>

#include "engine/collating_sequence.h"
#include "engine/engine_codes.h"

namespace brennic::test {
namespace {

// Low byte first: 4096 (0x1000) is stored as 00 10. The vector must already reach at + 1.
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
}
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::vector<uint8_t> FileSpecBuilder::Build() const {
  std::vector<uint8_t> out(engine::kStatFileSpecSize, 0);
  Put16(out, 0, recordLength);
  Put16(out, 2, pageSize);
  // Counts keys, not segments: one key of three segments gives 1.
  out[4] = static_cast<uint8_t>(keys.size());
  out[5] = fileVersion;
  Put16(out, 10, fileFlags);
  bool acs = false;
  for (const auto& key : keys) {
    for (size_t i = 0; i < key.size(); ++i) {
      const SegmentSpec& s = key[i];
      uint16_t flags = s.flags;
      // Every segment but a key's last carries the flag; with three segments the first two have
      // it.
      if (i + 1 < key.size()) flags |= engine::kKeySegmented;
      if (s.type != 0) flags |= engine::kKeyExtendedType;
      acs = acs || (flags & engine::kKeyAlternateCollating);
      // Taken before the resize, so it is the offset of the new entry, whose unset bytes stay 0.
      const size_t at = out.size();
      out.resize(at + engine::kStatSegmentSize, 0);
      Put16(out, at, s.position);
      Put16(out, at + 2, s.length);
      Put16(out, at + 4, flags);
      out[at + 10] = s.type;
      out[at + 11] = s.nullValue;
    }
  }
  // One block follows all segments, however many of them ask for it.
  if (acs) {
    const auto& block = IcelandicAlternateCollatingSequence();
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

StatReply ParseStatReply(const uint8_t* data, uint32_t length) {
  StatReply r;
  // A reply shorter than the header gives the default StatReply, with zeros and no segments.
  if (length < engine::kStatFileSpecSize) return r;
  r.recordLength = Get16(data);
  r.pageSize = Get16(data + 2);
  r.keyCount = data[4];
  r.fileVersion = data[5];
  std::memcpy(&r.recordCount, data + 6, 4);
  r.fileFlags = Get16(data + 10);
  size_t at = engine::kStatFileSpecSize;
  for (int k = 0; k < r.keyCount; ++k) {
    bool more = true;
    // Reads on until a segment lacks the flag, and stops early when no whole entry is left, so a
    // cut reply gives fewer segments.
    while (more && at + engine::kStatSegmentSize <= length) {
      SegmentSpec s;
      s.position = Get16(data + at);
      s.length = Get16(data + at + 2);
      s.flags = Get16(data + at + 4);
      s.type = data[at + 10];
      s.nullValue = data[at + 11];
      more = (s.flags & engine::kKeySegmented) != 0;
      r.segments.push_back(s);
      at += engine::kStatSegmentSize;
    }
  }
  return r;
}

std::array<uint8_t, 16> MakeClientId(char a, char b, uint16_t identifier, uint8_t fillerByte) {
  // The filler covers bytes 0 to 11; letters and identifier take the last four, low byte first, so
  // identifier 1 ends in 01 00.
  std::array<uint8_t, 16> id;
  id.fill(fillerByte);
  id[12] = static_cast<uint8_t>(a);
  id[13] = static_cast<uint8_t>(b);
  id[14] = static_cast<uint8_t>(identifier);
  id[15] = static_cast<uint8_t>(identifier >> 8);
  return id;
}

}  // namespace brennic::test
