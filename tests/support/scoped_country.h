// Makes one country the installation country for a test, with its conventions copied into
// FormatSettings as at start-up; the old country and settings come back afterwards.
#pragma once

#include "foundation/locale_manager.h"
#include "platform/text.h"
#include "support/format_settings_guard.h"

namespace brennic::test_support {

class ScopedCountry {
 public:
  explicit ScopedCountry(const String& code) : fOldCode(InstallationCountryCode) {
    InstallationCountryCode = code;
    TheLocaleManager.SetRuntimeFormattingOptionsAsVQOptions();
  }
  ~ScopedCountry() { InstallationCountryCode = fOldCode; }
  ScopedCountry(const ScopedCountry&) = delete;
  ScopedCountry& operator=(const ScopedCountry&) = delete;

 private:
  FormatSettingsGuard fGuard;
  String fOldCode;
};

}  // namespace brennic::test_support
