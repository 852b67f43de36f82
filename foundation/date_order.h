// The installation's short date order, as the locale manager wrote it into FormatSettings
// ("dd.mm.yyyy" day first, "yyyy-mm-dd" year first, "mm/dd/yyyy" month first).
#pragma once

namespace brennic {

enum class ShortDateOrder { DayFirst, YearFirst, MonthFirst };

// By the first letter of FormatSettings.ShortDateFormat; day first when it is neither y nor m.
ShortDateOrder LocaleShortDateOrder();
// FormatSettings.DateSeparator as a cp1252 byte ('?' when it has none).
char LocaleDateSeparator();

}  // namespace brennic
