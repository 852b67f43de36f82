// Key definitions and the order-preserving key encoding.
//
// Invariant: for two records a and b and a key k, Encode(a, k) < Encode(b, k) under memcmp
// (shorter-is-smaller on a common prefix, as SQLite compares BLOBs) exactly when a's key sorts
// before b's under the key's types, flags and collating sequence, and the encodings are equal
// exactly when the keys are equal. Every segment's encoding is prefix-free, so a segment may be
// inverted for descending order and segments may be concatenated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/collating_sequence.h"

namespace brennic::engine {

struct Segment {
  uint16_t position = 0;  // 1-based offset in the record
  uint16_t length = 0;
  uint16_t flags = 0;
  uint8_t type = 0;  // the effective type (string when the flags name no extended type)
  uint8_t nullValue = 0;
  uint8_t specType = 0;  // the extended-type byte as given
};

struct KeyDef {
  std::vector<Segment> segments;
  bool duplicates = false;
  bool modifiable = false;
  bool autoIncrement = false;
  uint16_t length = 0;  // the sum of the segment lengths
};

struct KeySchema {
  std::vector<KeyDef> keys;
  std::optional<CollatingSequenceBlock> acs;
  int segmentCount() const;
};

// Parses numKeys keys of 16-byte segment specs from specs (avail bytes), followed by the
// collating-sequence block when a segment asks for one. Checks every rule of a key definition
// against a record of recordLength bytes; returns 0 or the status of the first fault.
// consumed receives the bytes read.
int16_t ParseKeySchema(const uint8_t* specs, size_t avail, int numKeys, uint32_t recordLength,
                       KeySchema& out, size_t& consumed);

// The keys as a file stores them: exactly numKeys keys, then the collating sequence when a key
// uses it. A file written before unused blocks were left out may still end with a block that no
// key asks for; it is read past and forgotten (the next change of the keys stores none). False
// for anything else.
bool ParseStoredKeySchema(const uint8_t* specs, size_t size, int numKeys, uint32_t recordLength,
                          KeySchema& out);

// Writes the schema back in the 16-byte segment layout (plus the collating sequence when any
// key uses it).
std::string SerializeKeySchema(const KeySchema& schema);

// The encoding of key k of a record (record must hold the fixed part).
void EncodeRecordKey(const KeySchema& schema, int k, const uint8_t* record, std::string& out);
// The encoding of a key value given as its segments' bytes one after the other.
void EncodeKeyValue(const KeySchema& schema, int k, const uint8_t* value, std::string& out);
// Whether a segment (or filter field) of the type may have this length.
bool SegmentLengthFits(uint8_t type, uint16_t length);
// The encoding of one segment's bytes p, as it takes part in a key encoding; extended gets
// compare fields with it so that their order is the order of the keys.
void EncodeSegmentValue(const Segment& s, const uint8_t* p, const KeySchema& schema,
                        std::string& out);
// The key value of a record: its segments' bytes one after the other (key.length bytes).
void ExtractKeyValue(const KeyDef& key, const uint8_t* record, uint8_t* out);

// An autoincrement key's value (little-endian signed, of the segment's length) and its writer.
int64_t ReadAutoIncrement(const Segment& s, const uint8_t* record);
void WriteAutoIncrement(const Segment& s, uint8_t* record, int64_t value);
// Decodes the integer from an autoincrement key's encoding.
int64_t DecodeAutoIncrement(const Segment& s, const std::string& encoded);

}  // namespace brennic::engine
