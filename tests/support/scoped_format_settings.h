// Installs whole FormatSettings of one country for a test; the guard restores the old ones.
#pragma once

#include "platform/format.h"
#include "support/format_settings_guard.h"

namespace brennic::test_support {

class ScopedFormatSettings {
 public:
  explicit ScopedFormatSettings(const TFormatSettings& settings) { FormatSettings = settings; }

 private:
  FormatSettingsGuard fGuard;
};

// What the locale manager installs for Iceland: "." thousands, "," decimals, "." date separator
// and "dd.mm.yyyy".
inline TFormatSettings IcelandicFormatSettings() {
  TFormatSettings s;
  s.ThousandSeparator = u'.';
  s.DecimalSeparator = u',';
  s.DateSeparator = u'.';
  s.ShortDateFormat = u"dd.mm.yyyy";
  return s;
}

// Sweden: year first with "-", a blank as the thousand separator.
inline TFormatSettings SwedishFormatSettings() {
  TFormatSettings s;
  s.ThousandSeparator = u' ';
  s.DecimalSeparator = u',';
  s.DateSeparator = u'-';
  s.ShortDateFormat = u"yyyy-mm-dd";
  return s;
}

}  // namespace brennic::test_support
