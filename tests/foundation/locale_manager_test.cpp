/*
 * Checks that the locale manager answers with separators, date layout and currency of the
 * installation country, and copies its conventions into the process-wide FormatSettings on
 * request. In Windows settings mode the direction turns: the answers come from FormatSettings and
 * the copy does nothing. The tests share these globals, so the fixture puts them back.
 */
#include "foundation/locale_manager.h"

#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

// Every test leaves the process conventions and the installation country as it found them.
class LocaleManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FormatSettings.ListSeparator = savedList;
    // The country and the mode return to fixed values, not to saved ones.
    // CopiesIcelandIntoTheProcessConventions sets no country itself and relies on IS being in
    // place.
    InstallationCountryCode = u"IS";
    TheLocaleManager.UseWindowsLocaleSettings = false;
  }
  test_support::FormatSettingsGuard guard;
  // Read while the fixture is built, before a test body can change the separator.
  char16_t savedList = FormatSettings.ListSeparator;
};

// Case is ignored and the empty code counts as Iceland, but spaces are not trimmed: " IS" is not
// defined, and a text of blanks is not taken for the empty code.
TEST_F(LocaleManagerTest, RecognisesCountryCodes) {
  struct Case {
    const char16_t* code;
    TvqSupportedCountries country;
  } cases[] = {{u"gb", _scEngland}, {u"", _scIceland},      {u"NO", _scNotDefined},
               {u"is", _scIceland}, {u"DK", _scDenmark},    {u"se", _scSweden},
               {u"US", _scUSA},     {u" IS", _scNotDefined}};
  for (const Case& c : cases)
    EXPECT_EQ(TheLocaleManager.CountryAsSupportedCountry(c.code), c.country) << ToUtf8(c.code);
  EXPECT_TRUE(TheLocaleManager.CountryIsIceland(u""));
  EXPECT_TRUE(TheLocaleManager.CountryIsDenmark(u"dk"));
  EXPECT_FALSE(TheLocaleManager.CountryIsUSA(u"GB"));
  EXPECT_FALSE(TheLocaleManager.IsSupportedSystemCountry(u"   "));
  EXPECT_FALSE(TheLocaleManager.IsSupportedSystemCountry(u" IS"));
  EXPECT_TRUE(TheLocaleManager.IsSupportedSystemCountry(u"se"));
  EXPECT_FALSE(TheLocaleManager.IsSupportedSystemCountry(u"NO"));
}

// US has the separators and date layout of GB but no currency code. The unsupported NO gives empty
// texts, yet its separators and layout value are those of IS.
TEST_F(LocaleManagerTest, ConventionsPerCountry) {
  struct Case {
    const char16_t* installation;
    const char16_t* id;
    const char16_t* currency;
    const char16_t* separators;  // date, thousand, decimal, list
    const char16_t* shortDate;
    TvqShortDateFormat layout;
  } cases[] = {
      {u"IS", u"IS", u"ISK", u"..,;", u"dd.mm.yyyy", _sdfDDMMYYYY},
      {u"DK", u"DK", u"DKK", u"-.,;", u"dd-mm-yyyy", _sdfDDMMYYYY},
      {u"SE", u"SE", u"SEK", u"- ,;", u"yyyy-mm-dd", _sdfYYYYMMDD},
      {u"GB", u"GB", u"GBP", u"/,.,", u"dd/mm/yyyy", _sdfDDMMYYYY},
      {u"US", u"US", u"", u"/,.,", u"dd/mm/yyyy", _sdfDDMMYYYY},
      {u"NO", u"", u"", u"..,;", u"", _sdfDDMMYYYY},
  };
  for (const Case& c : cases) {
    InstallationCountryCode = c.installation;
    const TTheLocaleManager& m = TheLocaleManager;
    EXPECT_EQ(m.SystemCountryStringId(), c.id);
    EXPECT_EQ(m.SystemCountryCurrencyCode(), c.currency);
    // Packed in the order of the table column, so one comparison covers all four.
    const String seps = {m.vqDateSeparator(), m.vqThousandSeparator(), m.vqDecimalSeparator(),
                         m.vqListSeparator()};
    EXPECT_EQ(seps, c.separators) << ToUtf8(c.installation);
    EXPECT_EQ(m.ShortDateFromat(), c.shortDate);
    EXPECT_EQ(m.vqShortDateFormat(), c.layout);
  }
}

TEST_F(LocaleManagerTest, CopiesIcelandIntoTheProcessConventions) {
  TheLocaleManager.SetRuntimeFormattingOptionsAsVQOptions();
  EXPECT_EQ(FormatSettings.ThousandSeparator, u'.');
  EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
  EXPECT_EQ(FormatSettings.DateSeparator, u'.');
  EXPECT_EQ(FormatSettings.ListSeparator, u';');
  EXPECT_EQ(FormatSettings.ShortDateFormat, u"dd.mm.yyyy");
  EXPECT_EQ(FormatSettings.LongDateFormat, u"d. MMMM yyyy");
  EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), u"05.03.2024");
  EXPECT_TRUE(TheLocaleManager.IsRealDecimalSeperator(u','));
  // A character such as x raises an error instead of giving false.
  EXPECT_THROW(TheLocaleManager.IsRealDecimalSeperator(u'x'), EConvertError);
}

TEST_F(LocaleManagerTest, WindowsSettingsModeAnswersWithTheProcessConventions) {
  // These values differ from the Icelandic "." and dd.mm.yyyy, so an answer taken from the country
  // would be noticed.
  FormatSettings.DateSeparator = u'/';
  FormatSettings.ShortDateFormat = u"m/d/yyyy";
  TheLocaleManager.UseWindowsLocaleSettings = true;
  EXPECT_TRUE(TheLocaleManager.UseWindowsLocaleSettingsAsvqLocaleSettings());
  EXPECT_EQ(TheLocaleManager.vqDateSeparator(), u'/');
  EXPECT_EQ(TheLocaleManager.ShortDateFromat(), u"m/d/yyyy");
  TheLocaleManager.SetRuntimeFormattingOptionsAsVQOptions();  // does nothing in this mode
  EXPECT_EQ(FormatSettings.ShortDateFormat, u"m/d/yyyy");
}

TEST_F(LocaleManagerTest, RefreshCallsTheHookWhenAssigned) {
  int calls = 0;
  // No hook is assigned yet, so this call must do nothing; the count of 1 below comes from the
  // second call.
  TheLocaleManager.RefreshDeveloperExpressFormatSettings();
  FormatRefreshHook = [&calls] { ++calls; };
  TheLocaleManager.RefreshDeveloperExpressFormatSettings();
  // The hook refers to the local counter and must be removed before that goes out of scope.
  FormatRefreshHook = nullptr;
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace brennic
