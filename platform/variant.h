// The run time's tagged value: a type code and one value. Only the types the kernel passes are
// built; the codes are those the run time gives them (PERSISTENT: they appear in messages).
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

enum TVarType : uint16_t {
  varEmpty = 0x0000,
  varNull = 0x0001,
  varSmallint = 0x0002,
  varInteger = 0x0003,
  varSingle = 0x0004,
  varDouble = 0x0005,
  varCurrency = 0x0006,
  varDate = 0x0007,
  varOleStr = 0x0008,
  varBoolean = 0x000B,
  varShortInt = 0x0010,
  varByte = 0x0011,
  varWord = 0x0012,
  varLongWord = 0x0013,
  varInt64 = 0x0014,
  varString = 0x0100,
  varUString = 0x0102,
};

class Variant {
 public:
  Variant() = default;  // Empty
  static Variant Null() { return Variant(varNull); }
  static Variant Boolean(bool v) { return FromInt(varBoolean, v ? 1 : 0); }
  static Variant Byte(uint8_t v) { return FromInt(varByte, v); }
  static Variant ShortInt(int8_t v) { return FromInt(varShortInt, v); }
  static Variant SmallInt(int16_t v) { return FromInt(varSmallint, v); }
  static Variant Word(uint16_t v) { return FromInt(varWord, v); }
  static Variant Integer(int32_t v) { return FromInt(varInteger, v); }
  static Variant UInt32(uint32_t v) { return FromInt(varLongWord, v); }
  static Variant Int64(int64_t v) { return FromInt(varInt64, v); }
  static Variant Single(float v) { return FromFloat(varSingle, v); }
  static Variant Double(double v) { return FromFloat(varDouble, v); }
  static Variant Currency(double v) { return FromFloat(varCurrency, v); }
  static Variant Date(double v) { return FromFloat(varDate, v); }
  static Variant Str(String v);

  TVarType Type() const { return fType; }
  bool IsEmptyOrNull() const { return fType == varEmpty || fType == varNull; }
  bool IsInteger() const;  // the 8- to 32-bit integer types
  bool IsFloat() const;    // single, double, currency
  bool IsText() const;     // the string types

  // Conversions as the run time makes them; each throws EConvertError when the value has no such
  // form (a text that is not a number, a number beyond the target's range, Null).
  bool AsBoolean() const;
  int32_t AsInteger() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  String AsString() const;

  // Same type and the same value.
  bool operator==(const Variant& other) const;

 private:
  explicit Variant(TVarType type) : fType(type) {}
  static Variant FromInt(TVarType type, int64_t v);
  static Variant FromFloat(TVarType type, double v);

  TVarType fType = varEmpty;
  int64_t fInt = 0;
  double fFloat = 0;
  String fText;
};

}  // namespace brennic
