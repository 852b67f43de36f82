// Lowest and highest values by internal type code. Integer forms are written as little-endian
// bytes of the field's data size; the others through the field's own conversions.
#include "db/field_padding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "db/field/field.h"
#include "db/field_type_codes.h"

namespace brennic {

namespace {

void PutInteger(TvqField& field, int64_t value) {
  FieldBytes bytes(static_cast<size_t>(field.GetDataSize()), 0);
  std::memcpy(bytes.data(), &value, std::min<size_t>(bytes.size(), sizeof value));
  field.StoreValueBytes(bytes);
}

constexpr uint32_t kHighDate = (9999u << 16) | (12u << 8) | 31u;
// 31 December 9999 as a time stamp's day number (1 January of year 1 is day 1).
constexpr int32_t kHighStampDay = 3652059;
constexpr uint32_t kHighTime = (23u << 24) | (59u << 16) | (59u << 8) | 99u;

void SetPadValue(TvqField& field, bool high) {
  const int32_t code = field.InternalDataType();
  const int32_t size = field.GetDataSize();
  if (IsTextTypeCode(code)) {
    field.SetAsString(high ? String(static_cast<size_t>(std::clamp(size - 1, 0, 20)), u'\u00FF')
                           : String());
    return;
  }
  switch (code) {
    case 1000: case 1004: case 1029:
      if (high) {
        PutInteger(field, size == 1 ? 127 : std::numeric_limits<int32_t>::max());
      } else {
        PutInteger(field, field.IsAutoInc ? 0 : size == 1 ? -128 : std::numeric_limits<int32_t>::min());
      }
      return;
    case 1002:
      PutInteger(field, high ? 127 : -128);
      return;
    case 1003:
      PutInteger(field, size == 1 ? (high ? 127 : -128) : (high ? 32767 : -32768));
      return;
    case 1005:
      PutInteger(field, high ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
      return;
    case 1006: case 1023: case 1027: case 1028:
      PutInteger(field, high ? 255 : 0);
      return;
    case 1007:
      PutInteger(field, high ? 65535 : 0);
      return;
    case 1010:
      field.SetAsFloat(high ? 3.4e38 : -3.4e38);
      return;
    case 1011:
      field.SetAsFloat(high ? 1.7e308 : -1.7e308);
      return;
    case 1040:
      field.SetAsFloat(high ? 1.7e308 : 0);
      return;
    case 1016: case 1042:
      field.SetAsString(String(1, high ? u'\u00FF' : u'\0'));
      return;
    case 1022: case 1046:
      PutInteger(field, high ? kHighDate : 0);
      return;
    case 1026: {
      // The stamp's second half is a day number, not a packed date.
      FieldBytes bytes(static_cast<size_t>(size), 0);
      if (high && bytes.size() >= 8) std::memcpy(bytes.data() + 4, &kHighStampDay, 4);
      field.StoreValueBytes(bytes);
      return;
    }
    case 1034: case 1035:
      field.SetAsBoolean(high);
      return;
    case 1036:
      PutInteger(field, high ? kHighTime : 0);
      return;
    default:
      PutInteger(field, high ? std::numeric_limits<int32_t>::max() : 0);
      return;
  }
}

}  // namespace

// The low end of a descending segment is its highest value, so that a key padded low still
// opens the run of its leading fields.
void SetFieldLowValue(TvqField& field) { SetPadValue(field, field.KeyDescending); }
void SetFieldHighValue(TvqField& field) { SetPadValue(field, !field.KeyDescending); }

}  // namespace brennic
