#include "platform/format.h"

#include <algorithm>

#include "platform/exception.h"
#include "platform/float_text.h"

namespace brennic {

TFormatSettings FormatSettings;

namespace {

constexpr int kDefaultFloatPrecision = 15;
// Fixed forms keep up to this many integer digits before they switch to the exponent form.
constexpr int kFixedPrecision = 18;

[[noreturn]] void ThrowInvalid(const String& fmt) {
  throw EConvertError(u"Format '" + fmt + u"' invalid or incompatible with argument");
}

[[noreturn]] void ThrowNoArgument(const String& fmt) {
  throw EConvertError(u"No argument for format '" + fmt + u"'");
}

std::string Unsigned(uint64_t value, bool hex) {
  if (value == 0) return "0";
  std::string s;
  while (value) {
    s += "0123456789ABCDEF"[value % (hex ? 16 : 10)];
    value /= hex ? 16 : 10;
  }
  std::reverse(s.begin(), s.end());
  return s;
}

// One "%[index:][-][width][.precision]type" after its "%".
class Formatter {
 public:
  Formatter(const String& fmt, const FormatArgs& args) : fFmt(fmt), fArgs(args) {}

  String Run() {
    String out;
    size_t i = 0;
    const size_t n = fFmt.size();
    while (i < n) {
      const char16_t c = fFmt[i++];
      if (c != u'%') {
        out += c;
        continue;
      }
      if (i < n && fFmt[i] == u'%') {
        out += u'%';
        ++i;
        continue;
      }
      out += Specifier(i);
    }
    return out;
  }

 private:
  const FormatArg& NextArg() {
    if (fNext >= fArgs.size()) ThrowNoArgument(fFmt);
    return fArgs[fNext++];
  }

  // A decimal number, or "*" which takes an integer argument; -1 when there is neither.
  int Number(size_t& i) {
    if (i < fFmt.size() && fFmt[i] == u'*') {
      ++i;
      const FormatArg& a = NextArg();
      // Int64 too: a size_t or long from C++ code lands there.
      if (a.kind() != FormatArg::Kind::Integer && a.kind() != FormatArg::Kind::Int64)
        ThrowInvalid(fFmt);
      return static_cast<int>(std::clamp<int64_t>(a.AsInteger(), 0, 1 << 20));
    }
    if (i >= fFmt.size() || fFmt[i] < u'0' || fFmt[i] > u'9') return -1;
    int64_t v = 0;
    while (i < fFmt.size() && fFmt[i] >= u'0' && fFmt[i] <= u'9') {
      v = std::min<int64_t>(v * 10 + (fFmt[i] - u'0'), 1 << 20);
      ++i;
    }
    return static_cast<int>(v);
  }

  String Specifier(size_t& i) {
    const size_t n = fFmt.size();
    // An index and a width look alike until the ":" (the index may be "*" too).
    size_t probe = i;
    while (probe < n && fFmt[probe] >= u'0' && fFmt[probe] <= u'9') ++probe;
    if (probe < n && fFmt[probe] == u'*' && probe == i) ++probe;
    if (probe > i && probe < n && fFmt[probe] == u':') {
      fNext = static_cast<size_t>(Number(i));
      ++i;
    }
    bool left = false;
    if (i < n && fFmt[i] == u'-') {
      left = true;
      ++i;
    }
    const int width = Number(i);
    int precision = -1;
    if (i < n && fFmt[i] == u'.') {
      ++i;
      precision = std::max(Number(i), 0);
    }
    if (i >= n) ThrowInvalid(fFmt);
    const char16_t type = fFmt[i++];
    String text = Convert(type, precision);
    if (width > static_cast<int>(text.size())) {
      const String pad(width - text.size(), u' ');
      text = left ? text + pad : pad + text;
    }
    return text;
  }

  String Convert(char16_t type, int precision) {
    const char16_t t = type >= u'A' && type <= u'Z' ? type + (u'a' - u'A') : type;
    switch (t) {
      case u'd':
      case u'u':
      case u'x': {
        const FormatArg& a = NextArg();
        if (a.kind() != FormatArg::Kind::Integer && a.kind() != FormatArg::Kind::Int64)
          ThrowInvalid(fFmt);
        return IntegerText(a, t, precision);
      }
      case u's': {
        const FormatArg& a = NextArg();
        if (a.kind() != FormatArg::Kind::String && a.kind() != FormatArg::Kind::Char)
          ThrowInvalid(fFmt);
        const String& s = a.AsString();
        return precision >= 0 && precision < static_cast<int>(s.size()) ? s.substr(0, precision)
                                                                        : s;
      }
      case u'e':
      case u'f':
      case u'g':
      case u'n':
      case u'm': {
        const FormatArg& a = NextArg();
        if (a.kind() != FormatArg::Kind::Float) ThrowInvalid(fFmt);
        return FloatText(a.AsFloat(), t, precision);
      }
      default:
        ThrowInvalid(fFmt);
    }
  }

  static String IntegerText(const FormatArg& a, char16_t type, int precision) {
    const int64_t v = a.AsInteger();
    const bool is32 = a.kind() == FormatArg::Kind::Integer;
    std::string digits;
    bool negative = false;
    if (type == u'd') {
      negative = v < 0;
      digits = Unsigned(negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), false);
    } else {
      // %u and %x show the two's complement of the argument's own width.
      const uint64_t bits = is32 ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
      digits = Unsigned(bits, type == u'x');
    }
    if (precision > static_cast<int>(digits.size()))
      digits.insert(0, precision - digits.size(), '0');
    String out;
    if (negative) out += u'-';
    out.append(digits.begin(), digits.end());
    return out;
  }

  static String FloatText(double v, char16_t type, int precision) {
    switch (type) {
      case u'e':
      case u'g': {
        if (precision < 0 || precision > kFixedPrecision) precision = kDefaultFloatPrecision;
        return FloatToText(v, type == u'e' ? FloatFormat::Exponent : FloatFormat::General,
                           std::max(precision, 1), 3);
      }
      case u'm':
        return FloatToText(v, FloatFormat::Currency, kFixedPrecision,
                           precision < 0 ? FormatSettings.CurrencyDecimals : precision);
      default:
        return FloatToText(v, type == u'f' ? FloatFormat::Fixed : FloatFormat::Number,
                           kFixedPrecision, precision < 0 ? 2 : precision);
    }
  }

  const String& fFmt;
  const FormatArgs& fArgs;
  size_t fNext = 0;
};

}  // namespace

String Format(const String& fmt, const FormatArgs& args) { return Formatter(fmt, args).Run(); }

}  // namespace brennic
