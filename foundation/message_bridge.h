// The few services of the message formatter, the system message catalogue, the collation and
// the amount and date helpers that files, paths, dialogs and the network clock use. They stand
// here behind one seam so that these subjects build while those land; each forwards to its
// owner once it exists.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/text.h"

namespace brennic::bridge {

// FormatCatalogMessage: the text formatted with args; never throws.
String CatalogMessage(const String& text, const FormatArgs& args, int32_t messageId);
// SafeFormat: the text formatted with args, or the text itself when that fails.
String GuardedFormat(const String& text, const FormatArgs& args);
// SystemMessageText: the numbered catalogue message filled with its parameters.
String SystemMessage(int number, const std::vector<AnsiStr>& params);
// CompareTextIcelandic(a, b) == 0.
bool SameTextIcelandic(const String& a, const String& b);
// IsZeroAmount: within the amount tolerance of 0.
bool IsZeroAmountValue(double value);
// MillisecondsBetween as the network clock counts it: negative when `to` lies before `from`.
int64_t MillisecondsFromTo(TDateTime from, TDateTime to);

}  // namespace brennic::bridge
