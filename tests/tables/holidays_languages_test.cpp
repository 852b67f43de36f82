// The holidays' kind of day and half-day hours, and the validation of holidays and languages.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "support/raised_message.h"
#include "tables/system/holidays_table.h"
#include "tables/system/language_tables.h"
#include "tables/system_tables_fixture.h"

namespace brennic {
namespace {

using HolidaysAndLanguages = test::SystemTablesTest;

// Rows go in through Post, the calculated fields are switched on, and each row is found again by
// its date to read its kind of day and its hours. The expectations thus cover stored rows and not
// values still held in an insert.
TEST_F(HolidaysAndLanguages, AHolidayShowsItsKindOfDayAndTheHalfDaysHours) {
  struct Case {
    int month, day;
    bool great, bank;
    int32_t dayType;
    uint32_t from, to;
  };
  // A half day runs from noon to 23:59:59.99, the last hundredth that PackTimeRec can express for
  // the day.
  const uint32_t noon = PackTimeRec(12, 0, 0, 0), last = PackTimeRec(23, 59, 59, 99);
  // The hours follow the date and not the flags: 24 December has neither flag and still gets noon
  // to the end of the day, while 1 May is a bank holiday with 0 and 0. A day with neither flag is
  // hdtOtherHoliday.
  const Case cases[] = {
      {12, 24, false, false, hdtOtherHoliday, noon, last},
      {12, 25, true, false, hdtGreatHoliday, 0, 0},
      {12, 31, false, true, hdtBankHoliday, noon, last},
      {6, 17, true, true, hdtGreatHoliday, 0, 0},  // great wins over bank
      {5, 1, false, true, hdtBankHoliday, 0, 0},
      {4, 23, false, false, hdtOtherHoliday, 0, 0},
  };
  auto holidays = Open<TTableHoliDays>();
  for (const Case& c : cases) {
    holidays->Insert();
    holidays->vqFieldByName(u"HoliDay")->SetAsDate(PackDateRec(2026, c.month, c.day));
    holidays->vqFieldByName(u"Description")->SetAsString(u"Frídagur");
    holidays->vqFieldByName(u"GreatHoliday")->SetAsBoolean(c.great);
    holidays->vqFieldByName(u"BankHoliday")->SetAsBoolean(c.bank);
    holidays->Post();
  }
  holidays->ActivateAllCalcFields(false, true);
  // The single-value Findkey below searches by packed date, so the index chosen here has to lead
  // on the date.
  holidays->SetIndexNumber(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "." << c.month);
    ASSERT_TRUE(holidays->Findkey({Variant::UInt32(PackDateRec(2026, c.month, c.day))}));
    EXPECT_EQ(holidays->DayType()->GetAsInteger(), c.dayType);
    EXPECT_EQ(holidays->TimeFrom()->GetAsTime(), c.from);
    EXPECT_EQ(holidays->TimeTo()->GetAsTime(), c.to);
  }
  // The two flags are presented differently: GeneralHoliday stays hidden, and BankHoliday carries
  // the general word for a day off as its label.
  EXPECT_FALSE(holidays->vqFieldByName(u"GeneralHoliday")->VisibleSystemState());
  EXPECT_EQ(holidays->vqFieldByName(u"BankHoliday")->DisplayLabel(), u"Frídagur");
}

TEST_F(HolidaysAndLanguages, AHolidayNeedsARealDateAndADescription) {
  struct Case {
    uint32_t date;
    const char16_t* description;
    const char16_t* message;  // empty: valid
  };
  // 31 February and a date of 0 must end in the same message, and a description of blanks counts
  // as missing. The valid 17 June returns in the last case, so there only the description can be
  // at fault.
  const Case cases[] = {
      {PackDateRec(2026, 6, 17), u"Þjóðhátíðardagur", u""},
      {PackDateRec(2026, 2, 31), u"Rangur dagur", u"Slá verður inn löglega dagsetningu."},
      {0, u"Enginn dagur", u"Slá verður inn löglega dagsetningu."},
      {PackDateRec(2026, 6, 17), u"   ", u"Slá verður inn heiti"},
  };
  auto holidays = Open<TTableHoliDays>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.description));
    holidays->Insert();
    holidays->vqFieldByName(u"HoliDay")->SetAsDate(c.date);
    holidays->vqFieldByName(u"Description")->SetAsString(c.description);
    // Validate is called directly and the row is never posted, so no case leaves a holiday behind
    // for the next one. No list for warnings is passed, only raised texts matter.
    const String raised = test::RaisedMessage([&] { holidays->Validate(nullptr); });
    if (String(c.message).empty()) {
      EXPECT_EQ(raised, test::kNothingRaised);
    } else {
      // The text is searched for and not compared whole, so the raised message may carry more
      // around it.
      EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
    }
    holidays->Cancel();
  }
}

TEST_F(HolidaysAndLanguages, ALanguageNeedsACodeAndOneOfItsNames) {
  struct Case {
    const char16_t *code, *localName, *englishName;
    const char16_t* message;  // empty: valid
  };
  // Either name alone is enough. The third case has both names, so only its blank code can be
  // refused; the fourth mixes a blank with an empty name, and both count as missing.
  const Case cases[] = {
      {u"IS", u"Íslenska", u"", u""},
      {u"EN", u"", u"English", u""},
      {u"  ", u"Danska", u"Danish", u"Slá verður inn kóda."},
      {u"DE", u" ", u"", u"Slá verður inn heiti"},
  };
  auto languages = Open<TTableLanguage>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code));
    languages->Insert();
    languages->vqFieldByName(u"Code")->SetAsString(c.code);
    languages->vqFieldByName(u"LocalName")->SetAsString(c.localName);
    languages->vqFieldByName(u"EnglishName")->SetAsString(c.englishName);
    const String raised = test::RaisedMessage([&] { languages->Validate(nullptr); });
    if (String(c.message).empty()) {
      EXPECT_EQ(raised, test::kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.message), String::npos) << ToUtf8(raised);
    }
    // Leaves the insert state without storing, so the next Insert starts from an empty row.
    languages->Cancel();
  }
}

}  // namespace
}  // namespace brennic
