// Integer and float text conversion in the run time's manner. Number texts use FormatSettings,
// never the C locale.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

String IntToStr(int64_t value);
// Upper-case hex, zero-padded to at least digits; a negative value shows its 64-bit two's
// complement (as the run time's Int64 overload).
String IntToHex(int64_t value, int digits);

// An optional sign and decimal digits only; anything else (blanks, hex prefixes, an empty text)
// or an overflow throws EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(const String& text);
int64_t StrToInt64(const String& text);
int32_t StrToIntDef(const String& text, int32_t fallback);
int64_t StrToInt64Def(const String& text, int64_t fallback);
bool TryStrToInt(const String& text, int32_t& value);
bool TryStrToInt64(const String& text, int64_t& value);

// 15 significant digits, the locale's decimal separator, exponent form when the number needs it.
String FloatToStr(double value);
// FormatFloat with the run time's section syntax: "0", "#", ".", ",", "E+00", quoted literals,
// and up to three ";"-separated sections (positive;negative;zero).
String FormatFloat(const String& format, double value);
// Accepts the locale's decimal separator, an optional sign and exponent; surrounding blanks are
// trimmed. Throws EConvertError "'%s' is not a valid floating point value".
double StrToFloat(const String& text);
double StrToFloatDef(const String& text, double fallback);
bool TryStrToFloat(const String& text, double& value);

}  // namespace brennic
