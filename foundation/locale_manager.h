// The installation country and its number and date conventions. The country comes from
// InstallationCountryCode on every call (Iceland in this program);
// SetRuntimeFormattingOptionsAsVQOptions copies the conventions into the process FormatSettings
// that every date and number conversion reads.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

enum TvqSupportedCountries : uint8_t {
  _scNotDefined = 0,
  _scIceland = 1,
  _scDenmark = 2,
  _scSweden = 3,
  _scEngland = 4,
  _scUSA = 5,
};

enum TvqShortDateFormat : uint8_t { _sdfDDMMYYYY = 0, _sdfYYYYMMDD = 1, _sdfMMDDYYYY = 2 };

// The holder whose property setter performs the locale-dependent text-to-number conversion.
struct TMyPersistent {
  double TheDouble = 0;
};

class TTheLocaleManager {
 public:
  // When true, the separator and format getters answer with the current FormatSettings instead
  // of the country's values.
  bool UseWindowsLocaleSettings = false;

  TvqSupportedCountries SystemCountry() const;
  // An empty code means the installation country.
  TvqSupportedCountries CountryAsSupportedCountry(const String& code) const;
  bool CountryIsIceland(const String& code) const;
  bool CountryIsDenmark(const String& code) const;
  bool CountryIsSweden(const String& code) const;
  bool CountryIsEngland(const String& code) const;
  bool CountryIsUSA(const String& code) const;
  // False for an empty or all-blank code; otherwise the code, blanks included, must be supported.
  bool IsSupportedSystemCountry(const String& code) const;
  String SystemCountryStringId() const;
  String SystemCountryCurrencyCode() const;

  char16_t vqDateSeparator() const;
  char16_t vqThousandSeparator() const;
  char16_t vqDecimalSeparator() const;
  char16_t vqListSeparator() const;
  TvqShortDateFormat vqShortDateFormat() const;
  String ShortDateFromat() const;
  bool UseWindowsLocaleSettingsAsvqLocaleSettings() const;
  void SetRuntimeFormattingOptionsAsVQOptions() const;

  // There is no Windows user language here: the answer is that of an installation in Iceland's
  // language ("is").
  String GetWindowsUserDefaultLanguage() const;
  // No thread locale on this platform: the thread always runs in the process conventions, so
  // these have nothing to update.
  void UpdateThreadLocalToUserLocale() const;
  void FixLocaleIfWindow7() const;
  void FixLocaleIfWindow7OrNewer() const;
  void RefreshDeveloperExpressFormatSettings() const;

  // True when ch acts as the decimal separator of the current conversion settings; a text the
  // conversion rejects raises its EConvertError.
  bool IsRealDecimalSeperator(char16_t ch) const;
};

// The process instance; lives for the whole run.
extern TTheLocaleManager TheLocaleManager;
extern String InstallationCountryCode;   // "IS"
extern String InstallationLanguageCode;  // "is"
// Lets a component re-read its date formats after a locale change; empty in this program.
extern std::function<void()> FormatRefreshHook;

}  // namespace brennic
