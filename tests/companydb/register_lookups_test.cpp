// The general registers' lookups over table files of a small installation: post codes read from
// the row the table stands on, the exchange rate of one day, the time-clock switches and the
// captions of the code tables.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/other_company.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// Adding or subtracting 1 gives the neighbouring day, which the rates below rely on.
const int32_t kMarch10 = static_cast<int32_t>(PackDateRec(2026, 3, 10));

// Fixture with ISK as the local currency and a small set of rates around one day, chosen so that a
// wrong field, a wrong day or a forgotten division each gives a different number. Add writes rows
// for the other registers through a table of its own, which leaves the tables that the lookups
// keep standing where they were.
class RegisterLookups : public PlannedCompanyTest {
 protected:
  RegisterLookups()
      : PlannedCompanyTest({u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI", u"POSTCODE",
                            u"RSK408", u"ISAT95", u"ISAT2008", u"GEROUND", u"GERECODE",
                            u"GEJOBTIT", u"GEUSRNOT", u"LANGUAGE", u"GEPERIOD", u"GECTRLU"}) {
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
    AddCurrency(u"USD", 2);
    AddCurrency(u"GBP", 2);
    // The four rates differ so that the result shows which field was read.
    AddRate(u"EUR", kMarch10, {.sell = 150, .buy = 140, .cust = 145, .average = 146});
    // The row exists but its buying rate is zero, which is a different case from having no row for
    // the day.
    AddRate(u"USD", kMarch10, {.sell = 130, .buy = 0});
    // The local currency has a rate of 2 on this day and none on the next, so the same currency
    // can be tested both with and without the division.
    AddRate(u"ISK", kMarch10, {.sell = 2});
    // Rates on both sides of the day but none on it would expose a lookup that falls back to the
    // nearest date.
    AddRate(u"GBP", kMarch10 - 1, {.sell = 170});
    AddRate(u"GBP", kMarch10 + 1, {.sell = 180});
    AddRate(u"EUR", kMarch10 + 1, {.sell = 160});
  }
  // The area decides which folder the row lands in, COMMON or COMPANY, and has to be the one the
  // lookup reads from.
  void Add(int32_t tableId, const String& area,
           std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, area);
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
};

TEST_F(RegisterLookups, TheRateOfOneDayIsDividedByTheLocalCurrencysRateOfThatDay) {
  struct Case {
    const char16_t* code;
    TComboBox_CurrencyRate kind;
    int32_t date;
    bool found;
    double rate;  // 7 when it stays as it was
  };
  using K = TComboBox_CurrencyRate;
  // Two kinds of failure are told apart. When no row is found the caller's rate is left alone and
  // stays 7, but a row with a zero rate sets it to 1 and still answers false. For the rates found,
  // 145 / 2 gives 72.5 and 146 / 2 gives 73.
  const Case cases[] = {
      {u"ISK", K::_cbRateAvg, 12345, true, 1},             // the local currency, any day
      {u"EUR", K::_cbRateSell, kMarch10, true, 75},        // 150 / 2
      {u"EUR", K::_cbRateCustom, kMarch10, true, 72.5},
      {u"EUR", K::_cbRateAvg, kMarch10, true, 73},
      {u"EUR", K::_cbRateSell, kMarch10 + 1, true, 160},   // no local rate that day: undivided
      {u"GBP", K::_cbRateSell, kMarch10, false, 7},        // only the day before and after
      {u"USD", K::_cbRateBuy, kMarch10, false, 1},         // a zero rate
      {u"NOK", K::_cbRateSell, kMarch10, false, 7},        // no such currency
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.code)) + " " + std::to_string(c.date));
    // Set anew for each case, or a rate left by the previous one could pass for an untouched
    // value.
    double rate = 7;
    EXPECT_EQ(database->CurrencyExchangeRateForDateExists(c.code, c.kind, c.date, rate), c.found);
    EXPECT_DOUBLE_EQ(rate, c.rate);
  }
}

// The order of the calls matters. The two name lookups answer from the row the table already
// stands on and so do not notice the delete, while PostCodeExists searches the file and moves the
// table off that row. Only after that does the name come back empty.
TEST_F(RegisterLookups, APostCodeAskedForAgainIsReadFromTheRowTheTableStandsOn) {
  Add(IDTABLEPOSTCODES, u"COMMON", {{u"PostCode", Variant::Str(u"101")},
                                    {u"City", Variant::Str(u"Reykjavík")}});
  EXPECT_EQ(database->PostCodeName(u""), u"");
  EXPECT_EQ(database->PostCodeName(u"101"), u"Reykjavík");
  // Gone from the file, the post code is still the row the table stands on.
  std::unique_ptr<TvqTable> codes = database->Factory(IDTABLEPOSTCODES, u"COMMON");
  // Index 1 is the one keyed by the post code.
  codes->SetIndexNumber(1);
  ASSERT_TRUE(codes->Findkey({Variant::Str(u"101")}));
  // Deleted through a separate table object, so the table behind PostCodeName keeps its position
  // and its row.
  codes->Delete();
  EXPECT_EQ(database->PostCodeName(u"101"), u"Reykjavík");
  EXPECT_EQ(database->ZipCodeName(u"101"), u"Reykjavík");
  EXPECT_FALSE(database->PostCodeExists(u"101", false));
  EXPECT_EQ(database->ZipCodeName(u"101"), u"");
}

// The switch is on for exactly 1 and 2, not for just any value other than zero, which is what the
// case with 3 shows. TimeClockUseDim2 follows neither of the two settings and stays off
// throughout.
TEST_F(RegisterLookups, TheTimeClockRecordsADimensionForTheValuesOneAndTwo) {
  struct Case {
    int32_t value;
    bool on;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
    database->SetGeCtrlNumber(17688, c.value);
    database->SetGeCtrlNumber(17698, c.value);
    EXPECT_EQ(database->TimeClockUseDim1(), c.on) << c.value;
    EXPECT_EQ(database->TimeClockUseProjectPhaeses(), c.on) << c.value;
    EXPECT_FALSE(database->TimeClockUseDim2()) << c.value;
  }
}

// An Exists call given true raises a message made of the table's caption and the code, whereas a
// name lookup answers an empty string for a missing code. The RSK408 and ISAT tables are left
// without rows, so a lookup in them has to miss.
TEST_F(RegisterLookups, EachCodeTableRaisesWithItsCaption) {
  Add(IDTABLEGEROUNDINGRULES, u"COMPANY", {{u"Code", Variant::Str(u"R1")}});
  Add(IDTABLEGEREASONCODES, u"COMPANY", {{u"CodeId", Variant::Str(u"A")},
                                          {u"Description", Variant::Str(u"Skemmd")}});
  Add(IDTABLEGEJOBTITLES, u"COMPANY", {{u"Code", Variant::Str(u"F")},
                                       {u"Description", Variant::Str(u"Forstjóri")}});
  Add(IDTABLEGEUSERNOTIFCATION, u"COMPANY", {{u"NotifyType", Variant::Integer(2)},
                                             {u"ShortDesc", Variant::Str(u"Samþykkt")}});
  Add(IDTABLELANGUAGE, u"COMMON", {{u"Code", Variant::Str(u"is")},
                                   {u"LocalName", Variant::Str(u"Íslenska")},
                                   {u"EnglishName", Variant::Str(u"Icelandic")}});
  // The two dates make up the period's name, written day first: 2026 becomes
  // 01.01.2026-31.12.2026.
  Add(IDTABLEGEACCOUNTPERIODS, u"COMPANY",
      {{u"PeriodId", Variant::Str(u"2026")},
       {u"FromDate", Variant::UInt32(PackDateRec(2026, 1, 1))},
       {u"ToDate", Variant::UInt32(PackDateRec(2026, 12, 31))}});
  TvqDefaultDatabase& db = *database;
  // The answers are functions so that each lookup runs in the loop below, where a failure is
  // reported with its case, and not while the array is being built.
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // Turns a call into the text it raised, or kNothingRaised when it returned normally, so that
  // raising cases and name lookups fit in one table of strings.
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  const Case cases[] = {
      {"RSK408 without a message id", [&] { return raised([&] { db.RSK408Exists(u"9", true); }); },
       u"RSK408 \"9\" er ekki til."},
      {"ISAT95", [&] { return raised([&] { db.Isat95Exists(u"01", true); }); },
       u"Atvinnugreinakódi \"01\" er ekki til."},
      {"ISAT2008 shares it", [&] { return raised([&] { db.Isat2008Exists(u"01", true); }); },
       u"Atvinnugreinakódi \"01\" er ekki til."},
      {"a rounding rule", [&] { return raised([&] { db.GeRoundingRuleExists(u"R2", true); }); },
       u"Afrúningsregla \"R2\" er ekki til."},
      {"a rounding rule found", [&] { return raised([&] { db.GeRoundingRuleExists(u"R1", true); }); },
       kNothingRaised},
      {"a reason code's caption is its field's label",
       [&] { return raised([&] { db.GeReasonCodeExists(u"B", true); }); },
       tables::GeReasonCodeTable(db).vqFieldByName(u"CodeId")->DisplayLabel() +
           u" \"B\" er ekki til."},
      {"a reason code's name", [&] { return db.GeReasonCodeName(u"A"); }, u"Skemmd"},
      {"a job title's description", [&] { return db.GeJobTitleDescription(u"F"); }, u"Forstjóri"},
      {"a notification type by its number", [&] { return db.GeUserNotificationDescription(2); },
       u"Samþykkt"},
      {"a notification type that is missing", [&] { return db.GeUserNotificationDescription(3); },
       u""},
      {"a currency's description of an absent code", [&] { return db.CurrencyName(u"NOK"); }, u""},
      {"a language's local name", [&] { return db.LanguageName(u"is", false); }, u"Íslenska"},
      {"a language's English name", [&] { return db.LanguageName(u"is", true); }, u"Icelandic"},
      {"a missing language", [&] { return db.LanguageName(u"fo", true); }, u""},
      {"a period's first and last day", [&] { return db.AccountPeriodName(u"2026"); },
       u"01.01.2026-31.12.2026"},
      {"a missing period", [&] { return db.AccountPeriodName(u"2025"); }, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// InOtherCompany hands the callback a database that stands on the named company. R1 is added to
// ALFA alone, so the same question gives false for BETA and true for ALFA.
TEST_F(RegisterLookups, AnotherCompanysRowsAreLookedUpInItsOwnDatabase) {
  Add(IDTABLEGEROUNDINGRULES, u"COMPANY", {{u"Code", Variant::Str(u"R1")}});
  const auto exists = [](TvqDefaultDatabase& other) {
    return other.GeRoundingRuleExists(u"R1", false);
  };
  EXPECT_FALSE(lookups::InOtherCompany(*database, u"BETA", exists));
  EXPECT_TRUE(lookups::InOtherCompany(*database, u"ALFA", exists));
  // A message raised inside the callback must get out through InOtherCompany unchanged.
  EXPECT_EQ(RaisedMessage([&] {
              lookups::InOtherCompany(*database, u"BETA", [](TvqDefaultDatabase& other) {
                return other.GeRoundingRuleExists(u"R1", true);
              });
            }),
            u"Afrúningsregla \"R1\" er ekki til.");
  // After the raise the caller's own database must still look in its own company, where R1 exists.
  EXPECT_TRUE(database->GeRoundingRuleExists(u"R1", false));
}

}  // namespace
}  // namespace brennic::test
