#include "foundation/locale_manager.h"

#include <cstdlib>

#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {

TTheLocaleManager TheLocaleManager;
String InstallationCountryCode = u"IS";
String InstallationLanguageCode = u"is";
std::function<void()> FormatRefreshHook;

namespace {

struct CountryConventions {
  TvqSupportedCountries country;
  const char16_t* code;      // ISO 3166
  const char16_t* currency;  // ISO 4217
  char16_t dateSeparator, thousandSeparator, decimalSeparator, listSeparator;
  TvqShortDateFormat shortDate;
  bool hasShortDateFromat;  // the undefined country has an empty one
};

// Indexed by TvqSupportedCountries.
constexpr CountryConventions kCountries[] = {
    {_scNotDefined, u"", u"", u'.', u'.', u',', u';', _sdfDDMMYYYY, false},
    {_scIceland, u"IS", u"ISK", u'.', u'.', u',', u';', _sdfDDMMYYYY, true},
    {_scDenmark, u"DK", u"DKK", u'-', u'.', u',', u';', _sdfDDMMYYYY, true},
    {_scSweden, u"SE", u"SEK", u'-', u' ', u',', u';', _sdfYYYYMMDD, true},
    {_scEngland, u"GB", u"GBP", u'/', u',', u'.', u',', _sdfDDMMYYYY, true},
    {_scUSA, u"US", u"", u'/', u',', u'.', u',', _sdfDDMMYYYY, true},
};

const CountryConventions& Conventions(TvqSupportedCountries country) {
  return kCountries[country <= _scUSA ? country : _scNotDefined];
}

const CountryConventions& Current() { return Conventions(TheLocaleManager.SystemCountry()); }

bool CodeIs(const String& code, const char16_t* iso) {
  return CompareTextIcelandic(code.empty() ? InstallationCountryCode : code, iso) == 0;
}

String DateLayout(TvqShortDateFormat layout, char16_t sep) {
  const String d(1, sep);
  switch (layout) {
    case _sdfYYYYMMDD:
      return u"yyyy" + d + u"mm" + d + u"dd";
    case _sdfMMDDYYYY:
      return u"mm" + d + u"dd" + d + u"yyyy";
    default:
      return u"dd" + d + u"mm" + d + u"yyyy";
  }
}

}  // namespace

TvqSupportedCountries TTheLocaleManager::SystemCountry() const {
  return CountryAsSupportedCountry(InstallationCountryCode);
}

TvqSupportedCountries TTheLocaleManager::CountryAsSupportedCountry(const String& code) const {
  for (const CountryConventions& c : kCountries)
    if (c.country != _scNotDefined && CodeIs(code, c.code)) return c.country;
  return _scNotDefined;
}

bool TTheLocaleManager::CountryIsIceland(const String& code) const { return CodeIs(code, u"IS"); }
bool TTheLocaleManager::CountryIsDenmark(const String& code) const { return CodeIs(code, u"DK"); }
bool TTheLocaleManager::CountryIsSweden(const String& code) const { return CodeIs(code, u"SE"); }
bool TTheLocaleManager::CountryIsEngland(const String& code) const { return CodeIs(code, u"GB"); }
bool TTheLocaleManager::CountryIsUSA(const String& code) const { return CodeIs(code, u"US"); }

bool TTheLocaleManager::IsSupportedSystemCountry(const String& code) const {
  if (RemoveChar(code, u' ').empty()) return false;
  return CountryAsSupportedCountry(code) != _scNotDefined;
}

String TTheLocaleManager::SystemCountryStringId() const { return Current().code; }
String TTheLocaleManager::SystemCountryCurrencyCode() const { return Current().currency; }

char16_t TTheLocaleManager::vqDateSeparator() const {
  return UseWindowsLocaleSettings ? FormatSettings.DateSeparator : Current().dateSeparator;
}

char16_t TTheLocaleManager::vqThousandSeparator() const {
  return UseWindowsLocaleSettings ? FormatSettings.ThousandSeparator : Current().thousandSeparator;
}

char16_t TTheLocaleManager::vqDecimalSeparator() const {
  return UseWindowsLocaleSettings ? FormatSettings.DecimalSeparator : Current().decimalSeparator;
}

char16_t TTheLocaleManager::vqListSeparator() const {
  return UseWindowsLocaleSettings ? FormatSettings.ListSeparator : Current().listSeparator;
}

TvqShortDateFormat TTheLocaleManager::vqShortDateFormat() const { return Current().shortDate; }

String TTheLocaleManager::ShortDateFromat() const {
  if (UseWindowsLocaleSettings) return FormatSettings.ShortDateFormat;
  const CountryConventions& c = Current();
  return c.hasShortDateFromat ? DateLayout(c.shortDate, vqDateSeparator()) : String();
}

bool TTheLocaleManager::UseWindowsLocaleSettingsAsvqLocaleSettings() const {
  return UseWindowsLocaleSettings;
}

void TTheLocaleManager::SetRuntimeFormattingOptionsAsVQOptions() const {
  if (UseWindowsLocaleSettings) return;
  FormatSettings.ThousandSeparator = vqThousandSeparator();
  FormatSettings.DecimalSeparator = vqDecimalSeparator();
  FormatSettings.DateSeparator = vqDateSeparator();
  FormatSettings.ListSeparator = vqListSeparator();
  FormatSettings.ShortDateFormat = DateLayout(vqShortDateFormat(), FormatSettings.DateSeparator);
  FormatSettings.LongDateFormat = u"d. MMMM yyyy";
}

String TTheLocaleManager::GetWindowsUserDefaultLanguage() const {
  // The user's language from the POSIX locale variables, in their order of precedence.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string lang(value);
    if (lang.rfind("is", 0) == 0) return u"is";
    if (lang.rfind("da", 0) == 0) return u"da";
    return u"en";
  }
  return u"en";
}

void TTheLocaleManager::UpdateThreadLocalToUserLocale() const {}
void TTheLocaleManager::FixLocaleIfWindow7() const {}
void TTheLocaleManager::FixLocaleIfWindow7OrNewer() const {}

void TTheLocaleManager::RefreshDeveloperExpressFormatSettings() const {
  if (FormatRefreshHook) FormatRefreshHook();
}

bool TTheLocaleManager::IsRealDecimalSeperator(char16_t ch) const {
  TMyPersistent holder;
  holder.TheDouble = StrToFloat(u"1234" + String(1, ch) + u"5678");
  return IsZeroAmount(holder.TheDouble - 1234.5678);
}

}  // namespace brennic
