#include "platform/variant.h"

#include <cmath>
#include <limits>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

[[noreturn]] void InvalidCast() { throw EConvertError(u"Invalid variant type conversion"); }
[[noreturn]] void Overflow() { throw EConvertError(u"Overflow while converting variant"); }

int64_t RoundedToInt64(double v) {
  if (!std::isfinite(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0) Overflow();
  return std::llrint(v);  // banker's rounding, as the run time rounds a float to an integer
}

}  // namespace

Variant Variant::FromInt(TVarType type, int64_t v) {
  Variant result(type);
  result.fInt = v;
  return result;
}

Variant Variant::FromFloat(TVarType type, double v) {
  Variant result(type);
  result.fFloat = type == varSingle ? static_cast<float>(v) : v;
  return result;
}

Variant Variant::Str(String v) {
  Variant result(varUString);
  result.fText = std::move(v);
  return result;
}

bool Variant::IsInteger() const {
  switch (fType) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord:
    case varLongWord:
      return true;
    default:
      return false;
  }
}

bool Variant::IsFloat() const {
  return fType == varSingle || fType == varDouble || fType == varCurrency;
}

bool Variant::IsText() const {
  return fType == varOleStr || fType == varString || fType == varUString;
}

int64_t Variant::AsInt64() const {
  if (fType == varEmpty) return 0;
  if (IsInteger() || fType == varInt64 || fType == varBoolean) {
    return fType == varBoolean && fInt ? -1 : fInt;
  }
  if (IsFloat() || fType == varDate) return RoundedToInt64(fFloat);
  if (IsText()) {
    int64_t value = 0;
    if (TryStrToInt64(Trim(fText), value)) return value;
    double number = 0;
    if (TryStrToFloat(fText, number)) return RoundedToInt64(number);
  }
  InvalidCast();
}

int32_t Variant::AsInteger() const {
  const int64_t value = AsInt64();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    Overflow();
  }
  return static_cast<int32_t>(value);
}

double Variant::AsDouble() const {
  if (fType == varEmpty) return 0;
  if (IsFloat() || fType == varDate) return fFloat;
  if (IsInteger() || fType == varInt64 || fType == varBoolean) return AsInt64();
  if (IsText()) {
    double number = 0;
    if (TryStrToFloat(fText, number)) return number;
  }
  InvalidCast();
}

bool Variant::AsBoolean() const {
  if (IsText()) {
    const String upper = UpperCase(Trim(fText));
    if (upper == u"TRUE") return true;
    if (upper == u"FALSE") return false;
    return AsDouble() != 0;
  }
  if (fType == varNull) InvalidCast();
  return IsFloat() || fType == varDate ? fFloat != 0 : fInt != 0;
}

String Variant::AsString() const {
  switch (fType) {
    case varEmpty: return String();
    case varNull: InvalidCast();
    case varBoolean: return fInt ? u"True" : u"False";
    case varDate: return DateTimeToStr(fFloat);
    default: break;
  }
  if (IsText()) return fText;
  if (IsFloat()) return FloatToStr(fFloat);
  return IntToStr(fInt);
}

bool Variant::operator==(const Variant& other) const {
  return fType == other.fType && fInt == other.fInt && fFloat == other.fFloat &&
         fText == other.fText;
}

}  // namespace brennic
