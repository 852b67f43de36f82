// The groups of internal type codes by which values are copied between a table's fields and
// other holders (internal to db/table/).
#pragma once

#include <cstdint>

namespace brennic {

enum class ValueGroup {
  kInteger, kLargeInteger, kFloat, kPackedDate, kPackedTime, kBoolean, kTimeStamp, kDateTime,
  kText, kSpecial, kOutside
};

inline ValueGroup ValueGroupOf(int32_t code) {
  switch (code) {
    case 1000: case 1002: case 1003: case 1004: case 1006: case 1007: case 1008: case 1029:
      return ValueGroup::kInteger;
    case 1005:
      return ValueGroup::kLargeInteger;
    case 1010: case 1011:
      return ValueGroup::kFloat;
    case 1022: case 1046:
      return ValueGroup::kPackedDate;
    case 1036:
      return ValueGroup::kPackedTime;
    case 1023: case 1027: case 1028: case 1034: case 1035:
      return ValueGroup::kBoolean;
    case 1026:
      return ValueGroup::kTimeStamp;
    case 1040:
      return ValueGroup::kDateTime;
    case 1001: case 1009: case 1012: case 1013: case 1014: case 1015: case 1019: case 1021:
      return ValueGroup::kSpecial;
    default:
      return code >= 1000 && code <= 1051 ? ValueGroup::kText : ValueGroup::kOutside;
  }
}

}  // namespace brennic
