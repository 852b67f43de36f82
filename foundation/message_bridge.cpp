#include "foundation/message_bridge.h"

#include <cmath>

#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic::bridge {

String CatalogMessage(const String& text, const FormatArgs& args, int32_t messageId) {
  try {
    return Format(text, args);
  } catch (const std::exception&) {
    return u"E:" + IntToStr(messageId) + u" \"" + text + u"\"";
  }
}

String GuardedFormat(const String& text, const FormatArgs& args) {
  try {
    return Format(text, args);
  } catch (const std::exception&) {
    return text;
  }
}

String SystemMessage(int number, const std::vector<AnsiStr>& params) {
  String result = u"Villa " + IntToStr(number) + u":";
  for (const AnsiStr& p : params) result += u"\n" + FromAnsi(p);
  return result;
}

namespace {
char16_t FoldCase(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  return c;
}
}  // namespace

bool SameTextIcelandic(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool IsZeroAmountValue(double value) { return std::fabs(value) < 0.0001; }

int64_t MillisecondsFromTo(TDateTime from, TDateTime to) {
  return static_cast<int64_t>(std::llround((to - from) * kMSecsPerDay));
}

}  // namespace brennic::bridge
