// Delphi-compatible Format over a typed argument list, and the process-wide FormatSettings.
//
// Specifiers: %s %d %u %x %e %f %g %n %m and "%%"; an argument index "n:", "-" (left align),
// a width and ".precision"; "*" takes width or precision from the arguments. %f %n %m default to
// 2 decimals, %e %g to 15 significant digits (exponent with at least 3 digits), %x is upper-case,
// %.3d pads with zeros, a precision cuts %s. After "%1:s" the next plain specifier takes argument 2.
// Throws EConvertError on a missing argument, a type mismatch or an unknown specifier.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/text.h"

namespace brennic {

class FormatArg {
 public:
  enum class Kind { Integer, Int64, Float, String, Char };

  FormatArg(int v) : fKind(Kind::Integer), fInt(v) {}
  FormatArg(unsigned v) : fKind(Kind::Int64), fInt(v) {}
  FormatArg(long v) : fKind(Kind::Int64), fInt(v) {}
  FormatArg(long long v) : fKind(Kind::Int64), fInt(v) {}
  FormatArg(unsigned long v) : fKind(Kind::Int64), fInt(static_cast<int64_t>(v)) {}
  FormatArg(unsigned long long v) : fKind(Kind::Int64), fInt(static_cast<int64_t>(v)) {}
  FormatArg(double v) : fKind(Kind::Float), fFloat(v) {}
  FormatArg(const String& v) : fKind(Kind::String), fString(v) {}
  FormatArg(String&& v) : fKind(Kind::String), fString(std::move(v)) {}
  FormatArg(const char16_t* v) : fKind(Kind::String), fString(v) {}
  FormatArg(char16_t v) : fKind(Kind::Char), fString(1, v) {}

  Kind kind() const { return fKind; }
  int64_t AsInteger() const { return fInt; }
  double AsFloat() const { return fFloat; }
  const String& AsString() const { return fString; }

 private:
  Kind fKind;
  int64_t fInt = 0;
  double fFloat = 0;
  String fString;
};

using FormatArgs = std::vector<FormatArg>;

String Format(const String& fmt, const FormatArgs& args);
inline String Format(const String& fmt, std::initializer_list<FormatArg> args) {
  return Format(fmt, FormatArgs(args));
}

// Process-wide number and date conventions; the locale manager sets them at start-up.
// The defaults are the run time's neutral ones.
struct TFormatSettings {
  char16_t DecimalSeparator = u'.';
  char16_t ThousandSeparator = u',';
  char16_t DateSeparator = u'/';
  char16_t TimeSeparator = u':';
  char16_t ListSeparator = u',';
  String ShortDateFormat = u"m/d/yyyy";
  String LongDateFormat = u"dddd, mmmm d, yyyy";
  String ShortTimeFormat = u"h:nn";
  String LongTimeFormat = u"h:nn:ss";
  String TimeAMString = u"AM";
  String TimePMString = u"PM";
  String CurrencyString = u"$";
  int CurrencyFormat = 0;      // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int NegCurrFormat = 0;       // the run time's 0..15 layouts
  int CurrencyDecimals = 2;
  String ShortMonthNames[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  String LongMonthNames[12] = {u"January", u"February", u"March",     u"April",
                               u"May",     u"June",     u"July",      u"August",
                               u"September", u"October", u"November", u"December"};
  // Index 0 is Sunday, as in the run time.
  String ShortDayNames[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
  String LongDayNames[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                            u"Thursday", u"Friday", u"Saturday"};
};

extern TFormatSettings FormatSettings;

}  // namespace brennic
