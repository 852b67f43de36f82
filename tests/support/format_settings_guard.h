// Restores the process-wide FormatSettings when a test that changed them ends.
#pragma once

#include "platform/format.h"

namespace brennic::test_support {

class FormatSettingsGuard {
 public:
  FormatSettingsGuard() : fSaved(FormatSettings) {}
  ~FormatSettingsGuard() { FormatSettings = fSaved; }
  FormatSettingsGuard(const FormatSettingsGuard&) = delete;
  FormatSettingsGuard& operator=(const FormatSettingsGuard&) = delete;

 private:
  TFormatSettings fSaved;
};

// The Icelandic conventions the locale manager installs: decimal comma, thousand dot.
inline void UseIcelandicSeparators() {
  FormatSettings.DecimalSeparator = u',';
  FormatSettings.ThousandSeparator = u'.';
  FormatSettings.DateSeparator = u'.';
}

}  // namespace brennic::test_support
