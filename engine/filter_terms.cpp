/*
 * Turns the data buffer of an extended get into a list of terms and fields, then tests records
 * against the terms and tells when a key scan can stop. ParseExtendedRequest must succeed first,
 * since the filter relies on the connectors, comparisons and necessary flags it has checked or
 * set. PlanScan then picks the terms that bound the scanned key, and EndsScan reads that plan, so
 * a change of key or direction needs a new PlanScan. Matches and EndsScan share Compare and its
 * scratch buffers, so one filter cannot serve two threads at once.
 */
#include "engine/filter_terms.h"

#include <algorithm>
#include <cstring>

#include "engine/engine_codes.h"
#include "engine/little_endian.h"

namespace brennic::engine {
namespace {

// The types a filter field may have.
bool KnownFieldType(uint8_t type, uint16_t length) {
  switch (type) {
    case kTypeString:
    case kTypeUnsignedBinary:
    case kTypeInteger:
    case kTypeFloat:
    case kTypeLogical:
    case kTypeTimestamp:
    case kTypeLString:
    case kTypeZString:
      return SegmentLengthFits(type, length);
    default:
      return false;
  }
}

// A reader that never passes the end of the descriptor.
struct Reader {
  const uint8_t* p;
  size_t left;
  bool ok = true;
  const uint8_t* Take(size_t n) {
    // A failed read sticks: each later Take gives nullptr and the numbers read as 0, so a caller
    // may read several values and test ok once, before it uses them.
    if (!ok || n > left) {
      ok = false;
      return nullptr;
    }
    const uint8_t* at = p;
    p += n;
    left -= n;
    return at;
  }
  uint16_t U16() {
    const uint8_t* at = Take(2);
    return at ? ReadU16(at) : 0;
  }
  uint8_t U8() {
    const uint8_t* at = Take(1);
    return at ? *at : 0;
  }
};

// A logical compares by truth, false before true: writers have stored true as 1 and as all bits
// set, and a term on either must find both. Truth rises with the unsigned order of a logical
// key, so a bound on one still ends a scan.
int LogicalOrder(const uint8_t* field, uint16_t length, const std::string& value) {
  const bool fieldTrue = std::any_of(field, field + length, [](uint8_t b) { return b != 0; });
  const bool valueTrue = std::any_of(value.begin(), value.end(), [](char b) { return b != 0; });
  return int{fieldTrue} - int{valueTrue};
}

// An autoincrement key segment orders as an integer, so an integer term can bound it; a term
// itself cannot have the autoincrement type, as KnownFieldType refuses it.
bool SameOrder(uint8_t a, uint8_t b) {
  auto norm = [](uint8_t t) -> uint8_t {
    return t == kTypeAutoIncrement ? uint8_t{kTypeInteger} : t;
  };
  return norm(a) == norm(b);
}

}  // namespace

int16_t ParseExtendedRequest(const uint8_t* data, uint32_t bufferLength, uint32_t maxRecordLength,
                             const KeySchema& schema, ExtendedRequest& out) {
  out = ExtendedRequest{};
  if (!data || bufferLength < 8) return kStatusIncorrectDescriptor;
  const uint16_t total = ReadU16(data);
  if (total < 8 || total > bufferLength) return kStatusIncorrectDescriptor;
  // The total counts its own two bytes. As it is at least 8, the mode below can be taken without a
  // null check.
  Reader r{data + 2, static_cast<size_t>(total) - 2};
  const uint8_t* mode = r.Take(2);
  if (std::memcmp(mode, "UC", 2) == 0) {
    out.includeCurrent = true;
  } else if (std::memcmp(mode, "EG", 2) != 0) {
    return kStatusIncorrectDescriptor;
  }
  out.maxRejects = r.U16();
  const uint16_t termCount = r.U16();
  for (uint16_t i = 0; i < termCount; ++i) {
    FilterTerm t;
    t.field.type = r.U8();
    t.field.specType = t.field.type;
    t.field.length = r.U16();
    const uint16_t offset = r.U16();
    const uint8_t comparison = r.U8();
    t.connector = r.U8();
    const uint8_t* value = r.Take(t.field.length);
    // Covers the whole term header and its value, which is null after a short read and must not
    // reach the encoder.
    if (!r.ok) return kStatusIncorrectDescriptor;
    // The collating bit is split off before the range check: 37 is 32 + 5, greater or equal under
    // the alternate collating sequence.
    t.comparison = comparison & ~kCompareWithAcs;
    if (comparison & kCompareWithAcs) t.field.flags = kKeyAlternateCollating;
    if (!KnownFieldType(t.field.type, t.field.length) || t.comparison < kCompareEqual ||
        t.comparison > kCompareLessOrEqual) {
      return kStatusIncorrectDescriptor;
    }
    const bool last = i + 1 == termCount;
    // The end marker must stand on the last term and on no other: two terms with connectors 0 and
    // 0 are refused at the first.
    if (last != (t.connector == kConnectLast) || t.connector > kConnectOr) {
      return kStatusIncorrectDescriptor;
    }
    // Summed in 32 bits, so that offset 65535 with length 10 gives 65545 and does not wrap to a
    // small number.
    if (offset + uint32_t{t.field.length} > maxRecordLength) return kStatusIncorrectFieldOffset;
    t.field.position = static_cast<uint16_t>(offset + 1);
    EncodeSegmentValue(t.field, value, schema, t.value);
    out.terms.push_back(std::move(t));
  }
  // In "a AND b OR c AND d", b carries the OR and c follows it, so only a and d are necessary.
  for (size_t i = 0; i < out.terms.size(); ++i) {
    out.terms[i].necessary = out.terms[i].connector != kConnectOr &&
                             (i == 0 || out.terms[i - 1].connector != kConnectOr);
  }
  out.maxRecords = r.U16();
  const uint16_t fieldCount = r.U16();
  if (!r.ok || out.maxRecords == 0 || fieldCount == 0) return kStatusIncorrectDescriptor;
  for (uint16_t i = 0; i < fieldCount; ++i) {
    const uint16_t length = r.U16();
    const uint16_t offset = r.U16();
    if (!r.ok || length == 0) return kStatusIncorrectDescriptor;
    if (offset + uint32_t{length} > maxRecordLength) return kStatusIncorrectFieldOffset;
    out.fields.emplace_back(length, offset);
    // Cannot wrap before the check below: 65535 fields of 65535 bytes still fit in 32 bits.
    out.extractLength += length;
  }
  if (out.extractLength > 0xFFFF) return kStatusIncorrectDescriptor;
  // Ten records of 20 extracted bytes need 2 + 10 * 26 = 262 bytes. The product is taken in 64
  // bits because the largest counts exceed 32.
  if (2 + uint64_t{out.maxRecords} * (out.extractLength + 6) > bufferLength) {
    return kStatusWorkSpaceTooSmall;
  }
  return kStatusSuccess;
}

// Both arguments are kept by reference and must outlive the filter.
RecordFilter::RecordFilter(const ExtendedRequest& request, const KeySchema& schema)
    : request_(request), schema_(schema) {}

int RecordFilter::Compare(const FilterTerm& t, const uint8_t* record, size_t size) {
  const size_t offset = t.field.position - 1u;
  const uint8_t* p = record + offset;
  if (offset + t.field.length > size) {  // a short variable-length record: the rest reads as 0
    padded_.assign(t.field.length, 0);
    // With offset 10, length 4 and a 12-byte record, two bytes are copied and two stay 0. A field
    // wholly past the end copies nothing; without the test the size would wrap.
    if (offset < size) std::memcpy(padded_.data(), record + offset, size - offset);
    p = padded_.data();
  }
  if (t.field.type == kTypeLogical) return LogicalOrder(p, t.field.length, t.value);
  field_.clear();
  EncodeSegmentValue(t.field, p, schema_, field_);
  const size_t n = std::min(field_.size(), t.value.size());
  const int c = std::memcmp(field_.data(), t.value.data(), n);
  if (c != 0) return c;
  // On an equal common part the shorter encoding sorts first.
  return field_.size() < t.value.size() ? -1 : (field_.size() > t.value.size() ? 1 : 0);
}

bool RecordFilter::Passes(const FilterTerm& t, const uint8_t* record, size_t size) {
  const int c = Compare(t, record, size);
  switch (t.comparison) {
    case kCompareEqual:
      return c == 0;
    case kCompareGreater:
      return c > 0;
    case kCompareLess:
      return c < 0;
    case kCompareNotEqual:
      return c != 0;
    case kCompareGreaterOrEqual:
      return c >= 0;
    // Only less-or-equal is left, since the parser admits no other comparison.
    default:
      return c <= 0;
  }
}

bool RecordFilter::Matches(const uint8_t* record, size_t size) {
  const auto& terms = request_.terms;
  bool group = false;  // the OR of the current group so far
  for (size_t i = 0; i < terms.size(); ++i) {
    group = group || Passes(terms[i], record, size);
    // An OR keeps the group open for the next term. The last term never carries one, so the final
    // group is always judged; with no terms every record matches.
    if (terms[i].connector == kConnectOr) continue;
    if (!group) return false;
    group = false;
  }
  return true;
}

// The plan holds pointers into the request's terms, so that list must not change while the plan is
// in use.
void RecordFilter::PlanScan(int k, bool forward) {
  plan_.clear();
  const KeyDef& key = schema_.keys[k];
  for (const Segment& seg : key.segments) {
    // Such a segment may run in another order than the terms compare in, as a descending one does,
    // so the plan keeps only the segments before it.
    if (seg.flags & (kKeyDescending | kKeyCaseInsensitive | kKeyNull | kKeyAnyNull)) break;
    SegmentBounds b;
    for (const FilterTerm& t : request_.terms) {
      // A term inside an OR group may fail on a record that still matches, so it proves nothing
      // about the rest of the scan.
      if (!t.necessary || t.field.position != seg.position || t.field.length != seg.length ||
          !SameOrder(t.field.type, seg.type) ||
          (t.field.flags & kKeyAlternateCollating) != (seg.flags & kKeyAlternateCollating)) {
        continue;
      }
      if (t.comparison == kCompareEqual) b.equal.push_back(&t);
      // Going forward values rise, so only an upper limit can end the scan; going backward only a
      // lower one. An equality is both.
      const bool bounds = forward
                              ? (t.comparison == kCompareEqual || t.comparison == kCompareLess ||
                                 t.comparison == kCompareLessOrEqual)
                              : (t.comparison == kCompareEqual || t.comparison == kCompareGreater ||
                                 t.comparison == kCompareGreaterOrEqual);
      if (bounds) b.bound.push_back(&t);
    }
    // Equal truths span many logical key values, each with its own run of the next segment.
    const bool more = !b.equal.empty() && seg.type != kTypeLogical;
    plan_.push_back(std::move(b));
    // A later segment is in order only while this one stays at a single value, so without an
    // equality here it cannot bound the scan.
    if (!more) break;
  }
  forward_ = forward;
}

bool RecordFilter::CanEndScan() const {
  return std::any_of(plan_.begin(), plan_.end(),
                     [](const SegmentBounds& b) { return !b.bound.empty(); });
}

bool RecordFilter::EndsScan(const uint8_t* record, size_t size) {
  for (const SegmentBounds& b : plan_) {
    for (const FilterTerm* t : b.bound) {
      const int c = Compare(*t, record, size);
      const bool inclusive = t->comparison != kCompareLess && t->comparison != kCompareGreater;
      // Forward with "x < 5", the value 5 ends the scan; with "x <= 5" or "x = 5" it takes a 6.
      if (forward_ ? (inclusive ? c > 0 : c >= 0) : (inclusive ? c < 0 : c <= 0)) return true;
    }
    for (const FilterTerm* t : b.equal) {
      // The scan has not reached the equal value yet: with "x = 5" going forward, a 3 passes the
      // bound, but its later segments say nothing about the records to come.
      if (Compare(*t, record, size) != 0) return false;
    }
    if (b.equal.empty()) return false;
  }
  return false;
}

}  // namespace brennic::engine
