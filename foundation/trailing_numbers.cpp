#include "foundation/trailing_numbers.h"

#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

using NumberStep = void (*)(const AnsiStr&, AnsiStr&);

AnsiStr StepTrailingNumber(const AnsiStr& text, size_t maxLength, NumberStep step) {
  AnsiStr prefix;
  AnsiStr digits;
  if (!SplitTrailingNumber(text, prefix, kShortStringMax, digits, kShortStringMax)) return text;
  AnsiStr stepped;
  step(digits, stepped);
  const AnsiStr result = prefix + stepped;
  return result.size() > maxLength ? text : result;
}

}  // namespace

bool SplitTrailingNumber(const AnsiStr& text, AnsiStr& prefix, size_t prefixMax, AnsiStr& digits,
                         size_t digitsMax) {
  const size_t last = text.find_last_not_of("0123456789");
  const size_t start = last == AnsiStr::npos ? 0 : last + 1;
  digits = text.substr(start).substr(0, digitsMax);
  prefix = TrimLeftCharShort(text.substr(0, start), ' ').substr(0, prefixMax);
  return start < text.size();
}

AnsiStr IncrementTrailingNumber(const AnsiStr& text, size_t maxLength) {
  return StepTrailingNumber(text, maxLength, IncNumberText);
}

AnsiStr DecrementTrailingNumber(const AnsiStr& text, size_t maxLength) {
  return StepTrailingNumber(text, maxLength, DecNumberText);
}

String DecrementTrailingNumberText(const String& text, size_t maxLength) {
  return FromAnsi(DecrementTrailingNumber(ToAnsi(text), maxLength));
}

}  // namespace brennic
