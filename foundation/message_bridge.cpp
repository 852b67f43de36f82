/*
 * Passes each call on to the formatter, the catalogue or the collation, and works out only the
 * amount and time helpers itself.
 */
#include "foundation/message_bridge.h"

#include <cmath>

#include "foundation/icelandic_collation.h"
#include "foundation/message_catalogue.h"
#include "foundation/messages.h"
#include "platform/numbers.h"

namespace brennic::bridge {

String CatalogMessage(const String& text, const FormatArgs& args, int32_t messageId) {
  return FormatCatalogMessage(text, args, messageId);
}

String GuardedFormat(const String& text, const FormatArgs& args) { return SafeFormat(text, args); }

String SystemMessage(int number, const std::vector<AnsiStr>& params) {
  return SystemMessageText(number, params);
}

bool SameTextIcelandic(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The limit is exclusive: -0.00009 counts as zero, 0.0001 does not.
bool IsZeroAmountValue(double value) { return std::fabs(value) < 0.0001; }

// Rounds because day fractions are inexact in binary; truncating could lose a millisecond.
int64_t MillisecondsFromTo(TDateTime from, TDateTime to) {
  return static_cast<int64_t>(std::llround((to - from) * kMSecsPerDay));
}

}  // namespace brennic::bridge
