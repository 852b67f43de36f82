// The request of an extended get (operations 36 and 37): the descriptor's filter terms and the
// extractor, parsed from the data buffer, and the evaluation of the filter on a record's bytes.
//
// Precedence: an OR connector joins a term with the next one into a group; the groups are
// AND-ed. So a filter "a AND b OR c AND d" is a AND (b OR c) AND d, and the leading AND-ed range
// terms can never be defeated by an OR. The kernel's client-side filter must use the same rule.
//
// Fields are compared through the key codec's segment encoding, so a term orders its field
// exactly as a key segment of the same type, length and collating sequence does; a logical
// compares by truth alone (any non-zero value is true), in the same direction as its key.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/key_codec.h"

namespace brennic::engine {

enum Comparison : uint8_t {
  kCompareEqual = 1,
  kCompareGreater = 2,
  kCompareLess = 3,
  kCompareNotEqual = 4,
  kCompareGreaterOrEqual = 5,
  kCompareLessOrEqual = 6,
};
constexpr uint8_t kCompareWithAcs = 32;
enum Connector : uint8_t { kConnectLast = 0, kConnectAnd = 1, kConnectOr = 2 };

struct FilterTerm {
  Segment field;  // type, length and 1-based position of the record field
  uint8_t comparison = 0;
  uint8_t connector = 0;
  std::string value;       // the value's segment encoding
  bool necessary = false;  // a group of its own: every matching record passes it
};

struct ExtendedRequest {
  bool includeCurrent = false;  // "UC"
  uint16_t maxRejects = 0;      // 0: no limit
  std::vector<FilterTerm> terms;
  uint16_t maxRecords = 0;
  std::vector<std::pair<uint16_t, uint16_t>> fields;  // length, 0-based offset
  uint32_t extractLength = 0;                         // sum of the field lengths
};

// Parses the request in data (bufferLength bytes) for records of at most maxRecordLength bytes:
// 0, 62 for a malformed descriptor, 65 for a field beyond the record, 61 when the buffer cannot
// hold the reply.
int16_t ParseExtendedRequest(const uint8_t* data, uint32_t bufferLength, uint32_t maxRecordLength,
                             const KeySchema& schema, ExtendedRequest& out);

// The filter over a record of the file; scratch is reused between records.
class RecordFilter {
 public:
  RecordFilter(const ExtendedRequest& request, const KeySchema& schema);
  bool Matches(const uint8_t* record, size_t size);
  // Whether the record proves that no record after it in the scan of key k (forward or
  // backward) can match: it fails an AND-ed bound on a leading segment of the key after
  // meeting AND-ed equalities on every segment before that one.
  bool EndsScan(const uint8_t* record, size_t size);
  // Prepares EndsScan for a scan of key k.
  void PlanScan(int k, bool forward);
  // After PlanScan: whether EndsScan can be true at all in that scan.
  bool CanEndScan() const;

 private:
  // <0, 0, >0: the record's field against the term's value.
  int Compare(const FilterTerm& t, const uint8_t* record, size_t size);
  bool Passes(const FilterTerm& t, const uint8_t* record, size_t size);

  const ExtendedRequest& request_;
  const KeySchema& schema_;
  std::string field_;
  std::vector<uint8_t> padded_;
  // Per leading segment of the scanned key: the necessary equality terms, then bound terms.
  struct SegmentBounds {
    std::vector<const FilterTerm*> equal;
    std::vector<const FilterTerm*> bound;
  };
  std::vector<SegmentBounds> plan_;
  bool forward_ = true;
};

}  // namespace brennic::engine
