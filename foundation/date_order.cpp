/*
 * Derives the date order and separator from the global FormatSettings on each call, without
 * caching either.
 */
#include "foundation/date_order.h"

#include "platform/format.h"

namespace brennic {

ShortDateOrder LocaleShortDateOrder() {
  // Characters ahead of the first y, m or d are skipped, not taken as a decision.
  for (char16_t c : FormatSettings.ShortDateFormat) {
    if (c == u'y' || c == u'Y') return ShortDateOrder::YearFirst;
    if (c == u'm' || c == u'M') return ShortDateOrder::MonthFirst;
    if (c == u'd' || c == u'D') return ShortDateOrder::DayFirst;
  }
  return ShortDateOrder::DayFirst;
}

char LocaleDateSeparator() {
  uint8_t byte = '?';
  WideCharToAnsi(FormatSettings.DateSeparator, byte);
  return static_cast<char>(byte);
}

}  // namespace brennic
