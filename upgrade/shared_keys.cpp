/*
 * Finds the first two records of a table whose keys encode to the same bytes, and words the
 * finding for the user. FirstSharedKey turns the key definition into a schema and walks the
 * records once, while a hash map remembers the position of each encoded key, until one repeats.
 * Only then is the key's value rendered as text, from the same fixed-length record image that was
 * encoded.
 */
#include "upgrade/shared_keys.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/key_codec.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "upgrade/plain_sync_table.h"

namespace brennic {

bool IsUniqueKey(const TIndexSpec& spec) {
  return !spec.segments.empty() && (spec.segments[0].flags & engine::kKeyDuplicates) == 0;
}

namespace {

// Lowest byte first, at most 8 bytes; a shorter signed value has its sign bit spread upward. The
// bytes FE FF give 0xFFFE, the top bit of FF is set, so the upper 48 bits are filled and the
// result is -2. The test for a length below 8 also keeps the shift under 64 bits, beyond which it
// is undefined.
int64_t LittleEndianInteger(const uint8_t* p, uint16_t length, bool isSigned) {
  uint64_t v = 0;
  for (uint16_t i = 0; i < length && i < 8; ++i) v |= uint64_t{p[i]} << (8 * i);
  if (isSigned && length < 8 && length > 0 && (p[length - 1] & 0x80) != 0) {
    v |= ~uint64_t{0} << (8 * length);
  }
  return static_cast<int64_t>(v);
}

// One segment of a record's key as an administrator finds the value in the suite: a text as its
// characters, a whole number as its digits, anything else as its bytes in hexadecimal.
String SegmentText(const TKeySegmentSpec& segment, const uint8_t* record) {
  // Segment positions count from 1, so position 1 is the record's first byte.
  const uint8_t* p = record + segment.position - 1;
  const uint8_t type = (segment.flags & engine::kKeyExtendedType)
                           ? segment.extendedType
                           : static_cast<uint8_t>(engine::kTypeString);
  switch (type) {
    case engine::kTypeString:
    case engine::kTypeZString:
    case engine::kTypeLString: {
      std::string_view bytes(reinterpret_cast<const char*>(p), segment.length);
      if (type == engine::kTypeLString) {
        // The first byte holds the text's length. It is capped at what the segment has left: a
        // length byte of 200 in a segment of 31 bytes gives 30 characters, not bytes of the next
        // field.
        bytes = bytes.substr(1, std::min<size_t>(p[0], bytes.size() - 1));
      }
      // Without a zero byte find returns npos, and the minimum then keeps the whole text.
      bytes = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
      while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
      return u"\"" + FromAnsi(bytes) + u"\"";
    }
    case engine::kTypeInteger:
    case engine::kTypeAutoIncrement:
      // An integer longer than 8 bytes does not fit the result and falls through to the
      // hexadecimal form.
      if (segment.length <= 8) return IntToStr(LittleEndianInteger(p, segment.length, true));
      break;
    case engine::kTypeUnsignedBinary:
      if (segment.length <= 8) return IntToStr(LittleEndianInteger(p, segment.length, false));
      break;
    default:
      break;
  }
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  String hex = u"0x";
  for (uint16_t i = 0; i < segment.length; ++i) {
    hex += kHex[p[i] >> 4];
    hex += kHex[p[i] & 15];
  }
  return hex;
}

String KeyValueText(const TIndexSpec& spec, const uint8_t* record) {
  String text;
  for (const TKeySegmentSpec& segment : spec.segments) {
    if (!text.empty()) text += u", ";
    text += SegmentText(segment, record);
  }
  return text;
}

}  // namespace

std::optional<TSharedKey> FirstSharedKey(TPlainSyncTable& file, const TIndexSpec& spec,
                                         uint32_t recordLength) {
  // The key's own definition, read as the record manager reads it: equal encodings are equal keys.
  const std::vector<uint8_t> bytes = IndexSpecBytes(spec);
  engine::KeySchema schema;
  size_t consumed = 0;
  if (engine::ParseKeySchema(bytes.data(), bytes.size(), 1, recordLength, schema, consumed) != 0) {
    throw Exception(u"The key definition of table \"" + file.Directory() + file.TableName() +
                    u"\" cannot be read.");
  }
  std::unordered_map<std::string, uint32_t> seen;
  std::vector<uint8_t> buffer, record(recordLength, 0);
  std::string key;
  uint32_t length = 0, position = 0;
  for (bool first = true; file.StepRecord(first, buffer, length, position); first = false) {
    const uint32_t kept = std::min(length, recordLength);
    std::memcpy(record.data(), buffer.data(), kept);
    // The record image is reused, so its tail still holds the previous record. With a recordLength
    // of 100 and a record of 80 bytes, bytes 80 to 99 are zeroed; otherwise old bytes could enter
    // the key.
    std::fill(record.begin() + kept, record.end(), uint8_t{0});
    key.clear();
    engine::EncodeRecordKey(schema, 0, record.data(), key);
    // emplace leaves an existing entry alone, so on a repeat the map still gives the earlier
    // record's position.
    const auto [at, added] = seen.emplace(key, position);
    if (!added) return TSharedKey{at->second, position, KeyValueText(spec, record.data())};
  }
  return std::nullopt;
}

String SharedKeyText(int32_t index, const String& table, const TSharedKey& shared) {
  return Format(u"Index %d of table \"%s\" is unique, but the records at positions %d and %d have "
                u"the same value of its key (%s)",
                {index, table, static_cast<int64_t>(shared.first),
                 static_cast<int64_t>(shared.second), shared.value});
}

}  // namespace brennic
