// Tagged argument values (the elements of an open argument list), their text, and their
// comparison with a field's value: the key lookups of the table layer pass key values this way.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Kind numbers as error messages print them.
enum TVarRecKind : uint8_t {
  vtInteger = 0,
  vtBoolean = 1,
  vtChar = 2,
  vtExtended = 3,
  vtString = 4,  // short string
  vtPointer = 5,
  vtPChar = 6,
  vtObject = 7,
  vtClass = 8,
  vtWideChar = 9,
  vtPWideChar = 10,
  vtAnsiString = 11,
  vtCurrency = 12,
  vtVariant = 13,
  vtInterface = 14,
  vtWideString = 15,
  vtInt64 = 16,
  vtUnicodeString = 17,
};

// One tagged value. Only the members of its kind are meaningful: integer for kinds 0, 1 and 16,
// the currency's scaled 64-bit value for 12, extended for 3, ansiText for the 8-bit kinds 2, 4, 6
// and 11, wideText for 9, 10, 15 and 17 (for 10 the whole pointed-to text) and for a variant that
// holds a string (variantHoldsString).
struct TVarRec {
  TVarRecKind VType = vtInteger;
  int64_t integer = 0;
  long double extended = 0;
  AnsiStr ansiText;
  String wideText;
  bool variantHoldsString = false;
};

// What a comparison reads of a field: the table layer's field answers through an adapter.
class TVarRecComparedField {
 public:
  virtual ~TVarRecComparedField() = default;
  virtual int32_t AsInteger() const = 0;
  virtual double AsFloat() const = 0;
  virtual String AsString() const = 0;
  // Whether the field's value as a variant is a number (it is compared as a number then).
  virtual bool IsNumeric() const = 0;
};

// Throws Exception "Villa í TVarRecToString. <kind>" for a kind without a text form (a variant
// that holds no string included).
String TVarRecToString(const TVarRec& value);
// Texts by Icelandic order, amounts within 0.0001. Throws Exception "Villa í
// IsTVarRecCompareSameAsField. <kind>" for booleans, 16-bit characters and the non-value kinds.
bool IsTVarRecCompareSameAsField(const TVarRec& value, const TVarRecComparedField& field);

}  // namespace brennic
