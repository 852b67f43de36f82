// Number texts: the fixed-width layout of reports and exported files (locale separators, trailing
// sign, asterisks on overflow), machine-readable numbers, parsing and counters on numeric texts.
// Short strings are cp1252 texts of at most 255 characters; separators come from FormatSettings.
#pragma once

#include "platform/text.h"

namespace brennic {

// Never fails: width - 3 < decimals gives width question marks; a number too long for the width
// keeps its rightmost width characters with every digit shown as "*". The text ends with the sign
// ("-" or a blank) unless trailingSign is false, in which case a minus goes in front.
AnsiStr FormatFloatFixed(int width, int decimals, bool trailingSign, double x);
// FormatFloatFixed in width 30; trim removes the blanks at both ends, otherwise every blank goes.
AnsiStr FormatFloatText(int decimals, bool trailingSign, bool trim, double x);
AnsiStr FormatFloatTextTrim(int decimals, bool trailingSign, double x);
// "-" and the digits, "." as the decimal point and no grouping; "0" when longer than 14.
AnsiStr FloatToDotStr(int decimals, double x);
// FloatToStr zero-padded on the left to width.
AnsiStr FloatToZeroPadded(int width, double x);

// Plain numeric syntax (sign, digits, ".", exponent; blanks ignored); an empty text is 0. A text
// that is not a number is reported through the error dialog and gives 0; nothing is raised.
long double StrDouble(const AnsiStr& text);
// Locale separators; a "-" anywhere negates. Throws EConvertError for a text that is not a number.
long double StrToFloatLocale(const AnsiStr& text);

bool IsIntegerShort(const AnsiStr& text);  // a 32-bit integer
bool IsNumberShort(const AnsiStr& text);   // digits with the locale's separators
bool IsNumericShort(const AnsiStr& text);

// The 64-bit value plus (minus) one, zero-padded to the length of text when it fits: 0099 gives
// 0100. DecNumberText leaves text unchanged when the value would go below 0. Throws
// EConvertError for a text that is not an integer, or when the value would overflow.
void IncNumberText(const AnsiStr& text, AnsiStr& result);
void DecNumberText(const AnsiStr& text, AnsiStr& result);

}  // namespace brennic
