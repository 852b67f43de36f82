#include "engine/key_codec.h"

#include <cstring>

#include "engine/engine_codes.h"
#include "engine/little_endian.h"

namespace brennic::engine {
namespace {

// Flags this engine does not support; a definition using them is refused.
constexpr uint16_t kUnsupportedFlags = kKeyNull | kKeyAnyNull;

void WriteU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

bool IsText(uint8_t type) {
  return type == kTypeString || type == kTypeLString || type == kTypeZString;
}

bool KnownType(uint8_t type) {
  switch (type) {
    case kTypeString:
    case kTypeInteger:
    case kTypeFloat:
    case kTypeLogical:
    case kTypeLString:
    case kTypeZString:
    case kTypeUnsignedBinary:
    case kTypeAutoIncrement:
    case kTypeTimestamp:
      return true;
    default:
      return false;
  }
}

// Upper case of a cp1252 byte, for case-insensitive keys without a collating sequence.
uint8_t FoldCase(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<uint8_t>(c - 0x20);
  switch (c) {
    case 0x9A:
      return 0x8A;
    case 0x9C:
      return 0x8C;
    case 0x9E:
      return 0x8E;
    case 0xFF:
      return 0x9F;
    default:
      return c;
  }
}

// Every encoder below writes through a pointer into room its caller made beforehand (EncodedRoom)
// and answers where it stopped: a key grown a segment or a byte at a time cost its encoding most
// of its time.

// Big-endian of a little-endian value, with the sign bit flipped for signed order.
char* PutOrderedInteger(const uint8_t* p, int length, bool isSigned, char* w) {
  char* const first = w;
  for (int i = length - 1; i >= 0; --i) *w++ = static_cast<char>(p[i]);
  if (isSigned) *first = static_cast<char>(*first ^ 0x80);
  return w;
}

// -0.0 is encoded as 0.0: they compare equal, so one must find the other and a unique key must
// not hold both.
char* PutOrderedFloat(const uint8_t* p, int length, char* w) {
  bool zero = (p[length - 1] & 0x7F) == 0;
  for (int i = 0; i < length - 1 && zero; ++i) zero = p[i] == 0;
  const bool negative = !zero && (p[length - 1] & 0x80) != 0;
  for (int i = length - 1; i >= 0; --i) {
    uint8_t b = p[i];
    if (zero) {
      b = i == length - 1 ? 0x80 : 0;
    } else if (negative) {
      b = static_cast<uint8_t>(~b);
    } else if (i == length - 1) {
      b ^= 0x80;
    }
    *w++ = static_cast<char>(b);
  }
  return w;
}

// Each byte of a text as a key orders it: through the collating sequence's weights, upper-cased
// for a case-insensitive key, or as it is.
template <typename Map>
char* PutMapped(const uint8_t* p, int count, char* w, bool escapeZero, Map map) {
  for (int i = 0; i < count; ++i) {
    const uint8_t c = map(p[i]);
    *w++ = static_cast<char>(c);
    if (escapeZero && c == 0) *w++ = static_cast<char>(0xFF);
  }
  return w;
}

char* PutMapped(const uint8_t* p, int count, char* w, bool escapeZero, const uint8_t* weights,
                bool fold) {
  if (weights) {
    return PutMapped(p, count, w, escapeZero, [weights](uint8_t c) { return weights[c]; });
  }
  if (fold) return PutMapped(p, count, w, escapeZero, FoldCase);
  return PutMapped(p, count, w, escapeZero, [](uint8_t c) { return c; });
}

// Variable-length text: each mapped byte, a zero escaped as 00 FF, closed by 00 00, so that a
// shorter text sorts before every longer text it is a prefix of and no encoding is a prefix of
// another.
char* PutText(const uint8_t* p, int count, const uint8_t* weights, bool fold, char* w) {
  w = PutMapped(p, count, w, true, weights, fold);
  *w++ = 0;
  *w++ = 0;
  return w;
}

// The most bytes the encoding of s takes: a variable-length text's every byte escaped, and its
// end.
size_t EncodedRoom(const Segment& s) {
  const bool variable = s.type == kTypeLString || s.type == kTypeZString;
  return variable ? 2 * size_t{s.length} + 2 : s.length;
}

char* EncodeSegment(const Segment& s, const uint8_t* p, const KeySchema& schema, char* w) {
  char* const start = w;
  const uint8_t* weights =
      (s.flags & kKeyAlternateCollating) && schema.acs ? schema.acs->data() + 9 : nullptr;
  const bool fold = (s.flags & kKeyCaseInsensitive) != 0;
  switch (s.type) {
    case kTypeInteger:
    case kTypeAutoIncrement:
      w = PutOrderedInteger(p, s.length, true, w);
      break;
    case kTypeLogical:
    case kTypeUnsignedBinary:
    case kTypeTimestamp:
      w = PutOrderedInteger(p, s.length, false, w);
      break;
    case kTypeFloat:
      w = PutOrderedFloat(p, s.length, w);
      break;
    case kTypeLString: {
      const int count = p[0] < s.length ? p[0] : s.length - 1;
      w = PutText(p + 1, count, weights, fold, w);
      break;
    }
    case kTypeZString: {
      int count = 0;
      while (count < s.length && p[count] != 0) ++count;
      w = PutText(p, count, weights, fold, w);
      break;
    }
    default:  // fixed-length string
      w = PutMapped(p, s.length, w, false, weights, fold);
      break;
  }
  if (s.flags & kKeyDescending) {
    for (char* i = start; i < w; ++i) *i = static_cast<char>(~*i);
  }
  return w;
}

// The encoding of a key's segments, each read where valueOf points it, as out's whole text.
template <typename ValueOf>
void EncodeKey(const KeySchema& schema, int k, ValueOf valueOf, std::string& out) {
  const std::vector<Segment>& segments = schema.keys[k].segments;
  size_t room = 0;
  for (const Segment& s : segments) room += EncodedRoom(s);
  out.resize(room);
  char* w = out.data();
  for (const Segment& s : segments) w = EncodeSegment(s, valueOf(s), schema, w);
  out.resize(static_cast<size_t>(w - out.data()));
}

}  // namespace

bool SegmentLengthFits(uint8_t type, uint16_t length) {
  switch (type) {
    case kTypeInteger:
      return length == 1 || length == 2 || length == 4 || length == 8;
    case kTypeAutoIncrement:
      return length == 2 || length == 4 || length == 8;
    case kTypeFloat:
      return length == 4 || length == 8;
    case kTypeLogical:
      return length == 1 || length == 2 || length == 4;
    case kTypeTimestamp:
      return length == 8;
    case kTypeLString:
    case kTypeZString:
      return length >= 2;
    default:
      return length >= 1;
  }
}

void EncodeSegmentValue(const Segment& s, const uint8_t* p, const KeySchema& schema,
                        std::string& out) {
  const size_t start = out.size();
  out.resize(start + EncodedRoom(s));
  char* w = EncodeSegment(s, p, schema, out.data() + start);
  out.resize(static_cast<size_t>(w - out.data()));
}

int KeySchema::segmentCount() const {
  int n = 0;
  for (const KeyDef& k : keys) n += static_cast<int>(k.segments.size());
  return n;
}

int16_t ParseKeySchema(const uint8_t* specs, size_t avail, int numKeys, uint32_t recordLength,
                       KeySchema& out, size_t& consumed) {
  out = KeySchema{};
  size_t offset = 0;
  bool wantsAcs = false;
  int segments = 0;
  for (int k = 0; k < numKeys; ++k) {
    KeyDef key;
    bool more = true;
    while (more) {
      if (++segments > kMaxSegments) return kStatusNumberOfKeys;
      if (offset + kStatSegmentSize > avail) return kStatusNumberOfKeys;
      const uint8_t* p = specs + offset;
      offset += kStatSegmentSize;
      Segment s;
      s.position = ReadU16(p);
      s.length = ReadU16(p + 2);
      s.flags = ReadU16(p + 4);
      s.specType = p[10];
      s.nullValue = p[11];
      if (s.flags & kKeyExtendedType) {
        s.type = s.specType;
      } else {
        s.type = (s.flags & kKeyBinary) ? kTypeUnsignedBinary : kTypeString;
      }
      more = (s.flags & kKeySegmented) != 0;
      if (s.length == 0) return kStatusKeyLength;
      if (s.position == 0 || s.position + s.length - 1u > recordLength) {
        return kStatusKeyPosition;
      }
      if (!KnownType(s.type)) return kStatusInvalidKeyType;
      if (!SegmentLengthFits(s.type, s.length)) return kStatusKeyLength;
      if (s.flags & kUnsupportedFlags) return kStatusInconsistentFlags;
      const bool acs = (s.flags & kKeyAlternateCollating) != 0;
      if (acs && (!IsText(s.type) || (s.flags & kKeyCaseInsensitive))) {
        return kStatusInconsistentFlags;
      }
      wantsAcs = wantsAcs || acs;
      const bool dup = (s.flags & kKeyDuplicates) != 0;
      const bool mod = (s.flags & kKeyModifiable) != 0;
      if (key.segments.empty()) {
        key.duplicates = dup;
        key.modifiable = mod;
      } else if (key.duplicates != dup || key.modifiable != mod) {
        return kStatusInconsistentFlags;
      }
      if (s.type == kTypeAutoIncrement) key.autoIncrement = true;
      key.length = static_cast<uint16_t>(key.length + s.length);
      if (key.length > kMaxKeyLength) return kStatusKeyLength;
      key.segments.push_back(s);
    }
    // An autoincrement value identifies its record: one segment, no duplicates.
    if (key.autoIncrement && (key.segments.size() != 1 || key.duplicates)) {
      return kStatusInconsistentFlags;
    }
    out.keys.push_back(std::move(key));
  }
  if (wantsAcs) {
    if (offset + kAcsBlockSize > avail || specs[offset] != 0xAC) return kStatusInvalidAcs;
    CollatingSequenceBlock block;
    std::memcpy(block.data(), specs + offset, kAcsBlockSize);
    out.acs = block;
    offset += kAcsBlockSize;
  }
  consumed = offset;
  return kStatusSuccess;
}

bool ParseStoredKeySchema(const uint8_t* specs, size_t size, int numKeys, uint32_t recordLength,
                          KeySchema& out) {
  size_t consumed = 0;
  if (ParseKeySchema(specs, size, numKeys, recordLength, out, consumed) != 0) return false;
  if (consumed == size) return true;
  return !out.acs && size - consumed == kAcsBlockSize && specs[consumed] == 0xAC;
}

std::string SerializeKeySchema(const KeySchema& schema) {
  std::string out;
  // Parsing reads the block only when a segment asks for it: a block that no key uses any more
  // (its last such key dropped) would make the stored keys unreadable.
  bool acsUsed = false;
  for (const KeyDef& key : schema.keys) {
    for (const Segment& s : key.segments) {
      acsUsed = acsUsed || (s.flags & kKeyAlternateCollating) != 0;
      uint8_t p[kStatSegmentSize] = {};
      WriteU16(p, s.position);
      WriteU16(p + 2, s.length);
      WriteU16(p + 4, s.flags);
      p[10] = s.specType;
      p[11] = s.nullValue;
      out.append(reinterpret_cast<const char*>(p), sizeof p);
    }
  }
  if (schema.acs && acsUsed) out.append(reinterpret_cast<const char*>(schema.acs->data()), kAcsBlockSize);
  return out;
}

void EncodeRecordKey(const KeySchema& schema, int k, const uint8_t* record, std::string& out) {
  EncodeKey(
      schema, k, [record](const Segment& s) { return record + s.position - 1; }, out);
}

void EncodeKeyValue(const KeySchema& schema, int k, const uint8_t* value, std::string& out) {
  EncodeKey(
      schema, k,
      [&value](const Segment& s) {
        const uint8_t* at = value;
        value += s.length;
        return at;
      },
      out);
}

void ExtractKeyValue(const KeyDef& key, const uint8_t* record, uint8_t* out) {
  for (const Segment& s : key.segments) {
    std::memcpy(out, record + s.position - 1, s.length);
    out += s.length;
  }
}

int64_t ReadAutoIncrement(const Segment& s, const uint8_t* record) {
  const uint8_t* p = record + s.position - 1;
  uint64_t v = 0;
  for (int i = s.length - 1; i >= 0; --i) v = (v << 8) | p[i];
  const int bits = s.length * 8;
  if (bits < 64 && (v >> (bits - 1)) & 1) v |= ~uint64_t{0} << bits;  // sign-extend
  return static_cast<int64_t>(v);
}

void WriteAutoIncrement(const Segment& s, uint8_t* record, int64_t value) {
  uint8_t* p = record + s.position - 1;
  auto v = static_cast<uint64_t>(value);
  for (int i = 0; i < s.length; ++i, v >>= 8) p[i] = static_cast<uint8_t>(v);
}

int64_t DecodeAutoIncrement(const Segment& s, const std::string& encoded) {
  uint8_t le[8] = {};
  for (int i = 0; i < s.length; ++i) {
    auto b = static_cast<uint8_t>(encoded[i]);
    if (s.flags & kKeyDescending) b = static_cast<uint8_t>(~b);
    if (i == 0) b ^= 0x80;
    le[s.length - 1 - i] = b;
  }
  Segment at0 = s;
  at0.position = 1;
  return ReadAutoIncrement(at0, le);
}

}  // namespace brennic::engine
