// Date-time texts read in the locale's order (FormatSettings) and the ISO 8601 form.
#pragma once

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// Day, month and year in the order of ShortDateFormat, separated by DateSeparator; a missing
// year is this year's, a two-digit year is 20xx below 50, else 19xx. Surrounding blanks are
// ignored. Throws EConvertError "'%s' is not a valid date".
TDateTime StrToDate(const String& text);
// A date, a time (h:n[:s[.z]] with TimeSeparator, optional AM/PM), or a date, a blank and a
// time. Throws EConvertError "'%s' is not a valid date and time".
TDateTime StrToDateTime(const String& text);
bool TryStrToDateTime(const String& text, TDateTime& value);

// yyyy-mm-dd[Thh:nn[:ss[.zzz]][Z|+hh:nn|-hh:nn]] as a UTC date-time (a text without a zone is
// taken as UTC); false for any other text or an impossible date.
bool TryIso8601ToDateTime(const String& text, TDateTime& utc);
// "yyyy-mm-ddThh:nn:ss.zzzZ" of a UTC date-time.
String DateTimeToIso8601Utc(TDateTime utc);

}  // namespace brennic
