#include "db/field_type_codes.h"

#include <iterator>

#include "db/database_error.h"

namespace brennic {
namespace {

// Indexed by code - 1000. PERSISTENT: fixes how every stored field is read.
constexpr TFieldType kCodeTypes[] = {
    ftInteger,  ftInteger, ftSmallint,  ftSmallint, ftInteger, ftLargeint, ftSmallint, ftWord,
    ftInteger,  ftFloat,   ftFloat,     ftFloat,    ftFloat,   ftFloat,    ftFloat,    ftCurrency,
    ftString,   ftString,  ftString,    ftString,   ftString,  ftMemo,     ftDate,     ftBoolean,
    ftString,   ftString,  ftTimeStamp, ftBoolean,  ftBoolean, ftInteger,  ftString,   ftString,
    ftString,   ftString,  ftBoolean,   ftBoolean,  ftTime,    ftString,   ftString,   ftString,
    ftDateTime, ftString,  ftString,    ftString,   ftString,  ftString,   ftDate,     ftString,
    ftString,   ftString,  ftString,    ftString,
};
static_assert(std::size(kCodeTypes) == kLastFieldTypeCode - kFirstFieldTypeCode + 1);

}  // namespace

TFieldType FieldTypeCodeToDataType(int32_t code) {
  if (code < kFirstFieldTypeCode || code > kLastFieldTypeCode) {
    RaiseDatabaseError(u"Field type error [%d]", {code}, kErrFieldError);
  }
  return kCodeTypes[code - kFirstFieldTypeCode];
}

int32_t DataTypeToFieldTypeCode(TFieldType type) {
  switch (type) {
    case ftString:
      return 1018;
    case ftSmallint:
      return 1003;
    case ftInteger:
    case ftAutoInc:
      return 1000;
    case ftWord:
      return 1007;
    case ftBoolean:
      return 1023;
    case ftFloat:
      return 1011;
    case ftCurrency:
      return 1015;
    case ftDate:
      return 1022;
    case ftTime:
      return 1036;
    case ftDateTime:
      return 1040;
    case ftBytes:
    case ftMemo:
      return 1021;
    case ftFmtMemo:
      return 1025;
    case ftLargeint:
      return 1005;
    case ftTimeStamp:
      return 1026;
    default:
      break;
  }
  RaiseDatabaseError(u"Map field type error [%d]", {static_cast<int>(type)}, kErrFieldError);
}

bool IsTextTypeCode(int32_t code) {
  switch (code) {
    case 1018: case 1020: case 1024: case 1025: case 1030: case 1031: case 1032: case 1033:
    case 1037: case 1038: case 1039: case 1041: case 1043: case 1044: case 1045: case 1047:
    case 1048: case 1049: case 1050: case 1051:
      return true;
    default:
      return false;
  }
}

String RemoveControlChars(const String& text) {
  String out;
  for (char16_t c : text) {
    if (c > 32) out += c;
  }
  return out;
}

}  // namespace brennic
