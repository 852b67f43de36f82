/*
 * Checks that record fields are encoded into key strings whose plain byte order is the order of
 * the values, and that malformed key definitions are refused. The definitions go through the same
 * parser as those of real files: a builder makes the bytes, the parser turns them into a schema,
 * and the encoders work from that schema. Tables of values then test the sort order and the exact
 * bytes, and further tests compare keys taken from whole records with keys built from bare values.
 * The small helpers build field values in record format, padding included.
 */
#include "engine/key_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "support/engine_fixture.h"

namespace brennic::engine {
namespace {

using test::FileSpecBuilder;
using test::SegmentSpec;

// Parses a single key, skipping the file part that Build puts in front of the segments. It uses
// EXPECT because gtest's ASSERT cannot be used in a function that returns a value, so after a
// failed parse the caller still goes on with the schema.
KeySchema SchemaOf(const std::vector<SegmentSpec>& key, uint16_t recordLength) {
  FileSpecBuilder b;
  b.recordLength = recordLength;
  b.keys = {key};
  const std::vector<uint8_t> bytes = b.Build();
  KeySchema schema;
  size_t consumed = 0;
  EXPECT_EQ(ParseKeySchema(bytes.data() + kStatFileSpecSize, bytes.size() - kStatFileSpecSize, 1,
                           recordLength, schema, consumed),
            0);
  return schema;
}

// The value holds the segments of key 0 back to back, without the gaps a record may have between
// them.
std::string Enc(const KeySchema& schema, const std::string& value) {
  std::string out;
  EncodeKeyValue(schema, 0, reinterpret_cast<const uint8_t*>(value.data()), out);
  return out;
}

// Copies the value in the byte order of the host; the expected encodings below take that to be low
// byte first.
template <typename T>
std::string Bytes(T v) {
  std::string s(sizeof v, '\0');
  std::memcpy(s.data(), &v, sizeof v);
  return s;
}

std::string Z(const std::string& text, size_t len) {
  std::string s = text;
  s.resize(len, '\0');
  return s;
}

// The length byte comes first: L("a", 4) is 01, 'a', 'x', 'x'. The filler is not zero, so an
// encoder that read past the length would give equal texts different keys.
std::string L(const std::string& text, size_t len) {
  std::string s(1, static_cast<char>(text.size()));
  s += text;
  s.resize(len, 'x');  // bytes after the length must not count
  return s;
}

struct OrderCase {
  const char* name;
  std::vector<SegmentSpec> key;
  // Values in ascending order; groups of equal values are one inner vector.
  std::vector<std::vector<std::string>> ascending;
};

// A segment is given as 1-based position, length, flags and type. Values in one inner list must
// encode the same, such as 0.0 and -0.0, or "abc" and "ABC" without regard to case. In the
// collating cases the order departs from the byte values: "[" comes after all the letters, though
// its byte is lower than those of the accented ones.
std::vector<OrderCase> OrderCases() {
  const uint16_t acs = kKeyAlternateCollating;
  return {
      {"int16",
       {{1, 2, 0, kTypeInteger}},
       {{Bytes<int16_t>(-32768)},
        {Bytes<int16_t>(-1)},
        {Bytes<int16_t>(0)},
        {Bytes<int16_t>(1)},
        {Bytes<int16_t>(256)},
        {Bytes<int16_t>(32767)}}},
      {"int32",
       {{1, 4, 0, kTypeInteger}},
       {{Bytes<int32_t>(INT32_MIN)},
        {Bytes<int32_t>(-70000)},
        {Bytes<int32_t>(-1)},
        {Bytes<int32_t>(0)},
        {Bytes<int32_t>(65536)},
        {Bytes<int32_t>(INT32_MAX)}}},
      {"int8",
       {{1, 1, 0, kTypeInteger}},
       {{Bytes<int8_t>(-128)}, {Bytes<int8_t>(-1)}, {Bytes<int8_t>(0)}, {Bytes<int8_t>(127)}}},
      {"int64",
       {{1, 8, 0, kTypeInteger}},
       {{Bytes<int64_t>(INT64_MIN)},
        {Bytes<int64_t>(-1)},
        {Bytes<int64_t>(1)},
        {Bytes<int64_t>(int64_t{1} << 40)}}},
      {"float64",
       {{1, 8, 0, kTypeFloat}},
       {{Bytes<double>(-1.7e308)},
        {Bytes<double>(-2.5)},
        {Bytes<double>(-1e-300)},
        {Bytes<double>(0.0), Bytes<double>(-0.0)},
        {Bytes<double>(4.9e-324)},
        {Bytes<double>(1.0)},
        {Bytes<double>(1.7e308)}}},
      {"float32",
       {{1, 4, 0, kTypeFloat}},
       {{Bytes<float>(-3.4e38f)},
        {Bytes<float>(-1.0f)},
        {Bytes<float>(0.0f), Bytes<float>(-0.0f)},
        {Bytes<float>(0.5f)},
        {Bytes<float>(3.4e38f)}}},
      {"unsigned",
       {{1, 2, 0, kTypeUnsignedBinary}},
       {{Bytes<uint16_t>(0)},
        {Bytes<uint16_t>(255)},
        {Bytes<uint16_t>(256)},
        {Bytes<uint16_t>(65535)}}},
      {"timestamp",
       {{1, 8, 0, kTypeTimestamp}},
       {{Bytes<uint64_t>(0)}, {Bytes<uint64_t>(1)}, {Bytes<uint64_t>(uint64_t{1} << 63)}}},
      {"logical", {{1, 1, 0, kTypeLogical}}, {{"\x00"}, {"\x01"}, {"\xff"}}},
      {"autoinc",
       {{1, 4, 0, kTypeAutoIncrement}},
       {{Bytes<int32_t>(-5)}, {Bytes<int32_t>(0)}, {Bytes<int32_t>(1)}, {Bytes<int32_t>(300)}}},
      {"string", {{1, 3, 0, kTypeString}}, {{"AAA"}, {"AAB"}, {"ZZZ"}, {"aaa"}}},
      {"string case-insensitive",
       {{1, 3, kKeyCaseInsensitive, kTypeString}},
       {{"abc", "ABC", "aBc"}, {"abd"}, {"\xe1\x62\x63", "\xc1\x42\x43"}}},
      {"zstring shorter first",
       {{1, 6, 0, kTypeZString}},
       {{Z("", 6)}, {Z("A", 6)}, {Z("AB", 6)}, {Z("ABC", 6)}, {Z("B", 6)}}},
      {"zstring icelandic",
       {{1, 4, acs, kTypeZString}},
       {{Z("A", 4)},
        {Z("\xc1", 4), Z("\xe1", 4)},
        {Z("B", 4)},
        {Z("Z", 4), Z("z", 4)},
        {Z("\xde", 4)},
        {Z("\xc6", 4)},
        {Z("\xd6", 4), Z("\xf6", 4)},
        {Z("[", 4)}}},
      {"zstring icelandic words",
       {{1, 8, acs, kTypeZString}},
       {{Z("Arni", 8), Z("ARNI", 8)},
        {Z("\xc1sta", 8), Z("\xe1sta", 8)},
        {Z("Bjorn", 8)},
        {Z("\xdeora", 8)},
        {Z("\xd6rn", 8)}}},
      {"lstring",
       {{1, 5, acs, kTypeLString}},
       {{L("", 5)}, {L("a", 5), L("A", 5)}, {L("ab", 5)}, {L("\xe1", 5)}, {L("b", 5)}}},
      {"descending int",
       {{1, 2, kKeyDescending, kTypeInteger}},
       {{Bytes<int16_t>(500)}, {Bytes<int16_t>(1)}, {Bytes<int16_t>(-1)}}},
      {"descending zstring",
       {{1, 4, kKeyDescending, kTypeZString}},
       {{Z("B", 4)}, {Z("AB", 4)}, {Z("A", 4)}, {Z("", 4)}}},
      {"two segments",
       {{1, 2, 0, kTypeInteger}, {3, 3, 0, kTypeZString}},
       {{Bytes<int16_t>(-1) + Z("Z", 3)},
        {Bytes<int16_t>(0) + Z("", 3)},
        {Bytes<int16_t>(0) + Z("A", 3)},
        {Bytes<int16_t>(1) + Z("", 3)}}},
      // Zero bytes inside a text: the shorter text first whatever the next segment holds.
      {"lstring with zero bytes, then a segment",
       {{1, 4, 0, kTypeLString}, {5, 2, 0, kTypeInteger}},
       {{L("a", 4) + Bytes<int16_t>(100)},
        {L(std::string("a\0", 2), 4) + Bytes<int16_t>(-100)},
        {L(std::string("a\0\0", 3), 4) + Bytes<int16_t>(-100)},
        {L("a\x01", 4) + Bytes<int16_t>(-100)}}},
  };
}

TEST(KeyCodec, EncodingsSortLikeTheirValues) {
  for (const OrderCase& c : OrderCases()) {
    uint16_t len = 0;
    // The record must reach the end of the furthest segment: for segments at 1 with length 2 and
    // at 3 with length 3, that is the larger of 2 and 5.
    for (const auto& s : c.key) len = std::max<uint16_t>(len, s.position + s.length - 1);
    const KeySchema schema = SchemaOf(c.key, len);
    std::string previous;
    for (size_t g = 0; g < c.ascending.size(); ++g) {
      // The first value stands for its group, and the others are compared with it.
      const std::string first = Enc(schema, c.ascending[g][0]);
      for (const std::string& v : c.ascending[g]) {
        EXPECT_EQ(Enc(schema, v), first) << c.name << " group " << g;
      }
      if (g > 0) {
        // std::string compares its chars as unsigned bytes, so 0x80 sorts above 0x7f as the
        // encodings need. Comparing neighbouring groups is enough, because the order carries over
        // from one to the next.
        EXPECT_LT(previous, first) << c.name << " group " << g;
      }
      previous = first;
    }
  }
}

// The bytes themselves, not only their order: the key tables of existing files hold them, and an
// encoding that still sorts right but writes other bytes would no longer find their entries.
TEST(KeyCodec, EncodingsAreTheBytesStoredKeysHold) {
  struct BytesCase {
    const char* name;
    std::vector<SegmentSpec> key;
    std::string value;
    std::string encoding;
  };
  // An int16 of -2 is fffe; its sign bit is flipped and the high byte goes first, giving 7f fe. A
  // negative float has all bits inverted, so -1.0, bf800000, becomes 407fffff, while -0.0 is
  // encoded as 0.0 with the sign bit set. A zero byte inside an lstring becomes 00 ff. Descending
  // inverts the finished bytes: 41 00 00 turns into be ff ff.
  const std::vector<BytesCase> cases = {
      {"int16", {{1, 2, 0, kTypeInteger}}, Bytes<int16_t>(-2), "\x7f\xfe"},
      {"unsigned", {{1, 2, 0, kTypeUnsignedBinary}}, "\x02\x01", "\x01\x02"},
      {"float -0.0",
       {{1, 8, 0, kTypeFloat}},
       Bytes<double>(-0.0),
       std::string("\x80\0\0\0\0\0\0\0", 8)},
      {"float -1.0", {{1, 4, 0, kTypeFloat}}, Bytes<float>(-1.0f), "\x40\x7f\xff\xff"},
      {"string case-insensitive",
       {{1, 3, kKeyCaseInsensitive, kTypeString}},
       "a\xe1\xff",
       "A\xc1\x9f"},
      {"zstring", {{1, 4, 0, kTypeZString}}, Z("ab", 4), std::string("ab\0\0", 4)},
      {"lstring with a zero byte",
       {{1, 4, 0, kTypeLString}},
       L(std::string("a\0", 2), 4),
       std::string("a\0\xff\0\0", 5)},
      {"descending zstring", {{1, 3, kKeyDescending, kTypeZString}}, Z("A", 3), "\xbe\xff\xff"},
      {"two segments",
       {{1, 1, 0, kTypeInteger}, {2, 3, 0, kTypeZString}},
       "\x01" + Z("Z", 3),
       std::string("\x81Z\0\0", 4)},
  };
  for (const BytesCase& c : cases) {
    // The segments of each case cover its value from position 1 without gaps, so the same bytes
    // serve as key value and as whole record.
    const KeySchema schema = SchemaOf(c.key, static_cast<uint16_t>(c.value.size()));
    EXPECT_EQ(Enc(schema, c.value), c.encoding) << c.name;
    // Filled beforehand to show that EncodeRecordKey replaces what the string held and does not
    // append to it.
    std::string fromRecord = "left over from an earlier key";
    EncodeRecordKey(schema, 0, reinterpret_cast<const uint8_t*>(c.value.data()), fromRecord);
    EXPECT_EQ(fromRecord, c.encoding) << c.name;
  }
}

// Record keys and key-buffer values encode the same, and the value comes back out of a record.
TEST(KeyCodec, RecordKeyMatchesKeyValue) {
  // The integer takes bytes 3 and 4 and the text bytes 7 to 10 of 12. The letters around them
  // belong to no segment, so one that reached the key would show an offset that is out by one or
  // more.
  const KeySchema schema = SchemaOf({{3, 2, 0, kTypeInteger}, {7, 4, 0, kTypeZString}}, 12);
  const std::string record = std::string("xx") + Bytes<int16_t>(-7) + "yy" + Z("AB", 4) + "zz";
  std::string fromRecord;
  EncodeRecordKey(schema, 0, reinterpret_cast<const uint8_t*>(record.data()), fromRecord);
  EXPECT_EQ(fromRecord, Enc(schema, Bytes<int16_t>(-7) + Z("AB", 4)));
  // The two segments back to back: 2 bytes and 4.
  uint8_t value[6];
  ExtractKeyValue(schema.keys[0], reinterpret_cast<const uint8_t*>(record.data()), value);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(value), 6), Bytes<int16_t>(-7) + Z("AB", 4));
}

TEST(KeyCodec, AutoIncrementValueRoundTrips) {
  // Position 2 puts the number at an odd offset in the record, so reading and writing it must not
  // depend on alignment.
  const KeySchema schema = SchemaOf({{2, 4, 0, kTypeAutoIncrement}}, 8);
  const Segment& s = schema.keys[0].segments[0];
  std::string record(8, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(record.data());
  // The values need one, three and four bytes, up to the largest a 4-byte field holds, so a byte
  // lost or swapped on the way would show.
  for (int64_t v : {int64_t{1}, int64_t{255}, int64_t{70000}, int64_t{INT32_MAX}}) {
    WriteAutoIncrement(s, bytes, v);
    EXPECT_EQ(ReadAutoIncrement(s, bytes), v);
    std::string enc;
    EncodeRecordKey(schema, 0, bytes, enc);
    // The value must also come back from the encoded key alone, without the record.
    EXPECT_EQ(DecodeAutoIncrement(s, enc), v);
  }
}

struct SchemaErrorCase {
  const char* name;
  uint16_t recordLength;
  std::vector<std::vector<SegmentSpec>> keys;
  int16_t status;
};

TEST(KeyCodec, RefusesBadDefinitions) {
  // Each definition breaks one rule, so the status can be tied to it. The segment at position 9
  // with length 4 would end at byte 12 of a record of 10. The long key has segments of 200 and 100
  // bytes, each within 255 but 300 together, and its record is 400 long so that the positions are
  // no reason to refuse it.
  const std::vector<SchemaErrorCase> cases = {
      {"position 0", 10, {{{0, 2, 0, kTypeInteger}}}, kStatusKeyPosition},
      {"past the record", 10, {{{9, 4, 0, kTypeInteger}}}, kStatusKeyPosition},
      {"length 0", 10, {{{1, 0, 0, kTypeString}}}, kStatusKeyLength},
      {"integer of 3", 10, {{{1, 3, 0, kTypeInteger}}}, kStatusKeyLength},
      {"float of 2", 10, {{{1, 2, 0, kTypeFloat}}}, kStatusKeyLength},
      {"key over 255",
       400,
       {{{1, 200, 0, kTypeString}, {201, 100, 0, kTypeString}}},
       kStatusKeyLength},
      {"unknown type", 10, {{{1, 2, 0, 3}}}, kStatusInvalidKeyType},
      {"mixed duplicates",
       10,
       {{{1, 2, kKeyDuplicates, kTypeInteger}, {3, 2, 0, kTypeInteger}}},
       kStatusInconsistentFlags},
      {"collating on integer",
       10,
       {{{1, 2, kKeyAlternateCollating, kTypeInteger}}},
       kStatusInconsistentFlags},
      {"autoinc with duplicates",
       10,
       {{{1, 4, kKeyDuplicates, kTypeAutoIncrement}}},
       kStatusInconsistentFlags},
      {"null key", 10, {{{1, 2, kKeyNull, kTypeInteger}}}, kStatusInconsistentFlags},
  };
  for (const auto& c : cases) {
    FileSpecBuilder b;
    b.recordLength = c.recordLength;
    b.keys = c.keys;
    const std::vector<uint8_t> bytes = b.Build();
    KeySchema schema;
    size_t consumed = 0;
    EXPECT_EQ(ParseKeySchema(bytes.data() + kStatFileSpecSize, bytes.size() - kStatFileSpecSize,
                             static_cast<int>(c.keys.size()), c.recordLength, schema, consumed),
              c.status)
        << c.name;
  }
}

TEST(KeyCodec, CollatingFlagNeedsAValidBlock) {
  FileSpecBuilder b;
  b.recordLength = 10;
  b.keys = {{{1, 4, kKeyAlternateCollating, kTypeZString}}};
  std::vector<uint8_t> bytes = b.Build();
  KeySchema schema;
  size_t consumed = 0;
  // Everything after the file part: the one segment and the collating block behind it.
  const size_t specs = bytes.size() - kStatFileSpecSize;
  // The first byte behind the only segment, where the block begins.
  bytes[kStatFileSpecSize + kStatSegmentSize] = 0xAB;  // not the block mark
  EXPECT_EQ(ParseKeySchema(bytes.data() + kStatFileSpecSize, specs, 1, 10, schema, consumed),
            kStatusInvalidAcs);
  // The length given now ends with the segment. The bytes of the block are still in the buffer,
  // but the parser must go by the length and refuse the key for want of a block.
  EXPECT_EQ(
      ParseKeySchema(bytes.data() + kStatFileSpecSize, kStatSegmentSize, 1, 10, schema, consumed),
      kStatusInvalidAcs);
}

}  // namespace
}  // namespace brennic::engine
