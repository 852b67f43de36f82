// The personal tax allowance of grant payments: one card's allowance by whole months and days,
// and the member's, spouse's, carried-over and used allowance over real table files.
#include <gtest/gtest.h>

#include <tuple>

#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/membership/card_allowance.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "support/field_values.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;
Variant AllowanceDouble(double value) { return Variant::Double(value); }

// 36500 a month to June is 1200 a day; 73000 a month from July is 2400 a day.
constexpr MonthlyTaxAllowances kMonthly{36500, 73000};

// Whole calendar months count at the monthly amount and other days at the daily rate, first and
// last day included. The daily rate is twelve months' allowance over 365 days, 36500 * 12 / 365 =
// 1200, in the leap year 2024 too. Only days of the asked day's year, up to that day, are counted,
// and the card's percent scales the sum.
TEST(CardTaxAllowance, CountsWholeMonthsAndDaysWithinTheAskedYear) {
  struct Case {
    const char* name;
    int32_t from, to, asked;
    double percent, expected;
  };
  // A card from June 2023 asked on 29 February 2024 counts from 1 January: two months, 73000. From
  // 20 June to 10 July no month is whole, so 11 days at 1200 and 10 at 2400 give 37200. From 31
  // May to 1 August gives one day, all of June, all of July and one day: 1200 + 36500 + 73000 +
  // 2400 = 113100.
  for (const Case& c : std::initializer_list<Case>{
           {"three whole months", P(2024, 1, 1), 0, P(2024, 3, 31), 100, 3 * 36500},
           {"two months and 15 days", P(2024, 1, 1), 0, P(2024, 3, 15), 100, 2 * 36500 + 15 * 1200},
           {"days inside one month", P(2024, 3, 10), P(2024, 3, 20), P(2024, 12, 31), 100, 11 * 1200},
           {"started last year", P(2023, 6, 1), 0, P(2024, 2, 29), 100, 2 * 36500},
           {"ended last year", P(2023, 1, 1), P(2023, 12, 31), P(2024, 3, 31), 100, 0},
           {"starts next year", P(2025, 1, 1), 0, P(2024, 12, 31), 100, 0},
           {"July onward, half", P(2024, 7, 1), 0, P(2024, 8, 31), 50, 73000},
           {"days across June and July", P(2024, 6, 20), 0, P(2024, 7, 10), 100, 11 * 1200 + 10 * 2400},
           {"days then a whole month", P(2024, 6, 16), 0, P(2024, 7, 31), 100, 15 * 1200 + 73000},
           {"days, months, days", P(2024, 5, 31), 0, P(2024, 8, 1), 100,
            1 * 1200 + 36500 + 73000 + 1 * 2400}}) {
    SCOPED_TRACE(c.name);
    // A to date of 0 is an open card, which runs to the asked day. The sums are doubles that pass
    // through a daily rate and a percent, hence the small tolerance.
    EXPECT_NEAR(CardTaxAllowance(kMonthly, c.percent, static_cast<uint32_t>(c.from),
                                 static_cast<uint32_t>(c.to), static_cast<uint32_t>(c.asked)),
                c.expected, 1e-6);
  }
}

// Both edges are tried from each side: the bracket is hidden from 2017 through 2019 and shown in
// 2016 and 2020.
TEST(CardTaxAllowance, TheThirdBracketIsShownBefore2017AndAfter2019) {
  for (const auto& [year, visible] : {std::pair{2016, true}, {2017, false}, {2018, false},
                                      {2019, false}, {2020, true}}) {
    EXPECT_EQ(TvqDefaultDatabase::Skattthrep3Visible(year), visible) << year;
  }
}

// Fixture with tax parameters for 2023 to 2026 and two helpers that store tax cards and grant
// payments. The years differ only in the bracket used for grants, so one set of allowances serves
// all the amounts expected below.
class TaxAllowance : public PlannedCompanyTest {
 protected:
  TaxAllowance()
      : PlannedCompanyTest({u"STADGR", u"ORTAXCAR", u"ORTAXCSP", u"ORTAXCAC", u"ORGRPALI",
                            u"ORGRPPAL", u"CURHEADS"}) {
    // The sample's own rows of these years are written over.
    TvqTable& parameters = tables::StadgreidsluforsendurTable(*database);
    // The bracket number counts from zero: 0 uses the first percent, 1 the second and 2 the third.
    // The 5 given to 2026 points to none of them.
    for (const auto& [year, bracket] :
         {std::pair{u"2023", 0}, {u"2024", 1}, {u"2025", 2}, {u"2026", 5}}) {
      // A year that is found leaves the table on its row, which Edit then changes; otherwise a new
      // row is begun. Inserting without looking could leave two rows for one year.
      if (database->FindStadgreidsluforsendurYear(year)) {
        parameters.Edit();
      } else {
        parameters.Insert();
      }
      // The same fields are set whether the row is new or edited, so nothing of an earlier row's
      // allowances or percents remains. The 80 is the usable percent applied to a spouse's
      // carried-over amount.
      for (const auto& [field, value] :
           FieldValues{{u"Ar", S(year)},
                       {u"Personuafslattur0106", AllowanceDouble(kMonthly.januaryToJune)},
                       {u"Personuafslattur0712", AllowanceDouble(kMonthly.julyToDecember)},
                       {u"Nytingarhlutfall", AllowanceDouble(80)},
                       {u"SkattThrepFyrirStyrki", I(bracket)},
                       {u"SkattprosentaThrep1", AllowanceDouble(31.45)},
                       {u"SkattprosentaThrep2", AllowanceDouble(37.95)},
                       {u"SkattprosentaThrep3", AllowanceDouble(46.25)}}) {
        parameters.vqFieldByName(field)->SetAsVariant(value);
      }
      parameters.Post();
    }
  }
  // Own cards and spouse's cards have the same fields, so the caller passes the table. A to date
  // of 0 leaves the card open.
  void Card(TvqTable& cards, const char16_t* member, int32_t from, int32_t to, double percent) {
    InsertRowInto(cards, {{u"Member", S(member)},
                          {u"DateFrom", I(from)},
                          {u"DateTo", I(to)},
                          {u"Percent", AllowanceDouble(percent)}});
  }
  // Serves both the open and the posted payment lines. All lines share head 1, so the running
  // sequence number is what keeps them apart.
  void Paid(TvqTable& lines, const char16_t* member, int32_t date, double own, double spouse) {
    InsertRowInto(lines, {{u"HeadId", I(1)},
                          {u"SequenceNumber", I(++fSequence)},
                          {u"MemberNumber", S(member)},
                          {u"PaymentDate", I(date)},
                          {u"PersonalAllowanceAmount", AllowanceDouble(own)},
                          {u"SpouseAllowanceAmount", AllowanceDouble(spouse)}});
  }

 private:
  int32_t fSequence = 0;
};

// For 2026 the stored bracket matches no percent, and 2030 has no parameter row; both answer 0
// rather than raise.
TEST_F(TaxAllowance, TheGrantTaxPercentIsTheBracketOfTheYear) {
  for (const auto& [year, percent] : {std::pair{2023, 31.45}, {2024, 37.95}, {2025, 46.25},
                                      {2026, 0.0}, {2030, 0.0}}) {
    EXPECT_EQ(database->ORTaxPercentInUse(P(year, 5, 5)), percent) << year;
  }
}

// M1: own cards 2024 (open) and 2023 (ended), one dated after the asked day; a spouse's card
// from March at half; 10000 carried over with 5000 of the spouse's (80% usable); payments of
// 20000 + 5000 own and 3000 + 1500 spouse's allowance this year, others before and after.
TEST_F(TaxAllowance, TheAllowanceLeftCountsCardsCarriedOverAndUsed) {
  TvqDefaultDatabase& db = *database;
  Card(tables::OrTaxCardTable(db), u"M1", P(2024, 1, 1), 0, 100);
  // Ended before the asked year began, so it adds nothing to 2024.
  Card(tables::OrTaxCardTable(db), u"M1", P(2023, 1, 1), P(2023, 12, 31), 100);
  // Begins the day after the asked day. Were it counted, the own allowance would no longer be
  // exactly three months.
  Card(tables::OrTaxCardTable(db), u"M1", P(2024, 4, 1), 0, 100);
  // Only March lies between the card's start and the asked day, so it gives one month at half,
  // 18250.
  Card(tables::OrTaxCardSpouseTable(db), u"M1", P(2024, 3, 1), 0, 50);
  InsertRowInto(tables::OrTaxCardAccumulateTable(db), {{u"Member", S(u"M1")},
                                                       {u"Year", S(u"2024")},
                                                       {u"Amount", AllowanceDouble(10000)},
                                                       {u"SpouseAmount", AllowanceDouble(5000)}});
  Paid(tables::ORGrantPaymentLineTable(db), u"M1", P(2024, 2, 10), 20000, 3000);
  Paid(tables::ORGrantPostedPaymentLineTable(db), u"M1", P(2024, 3, 5), 5000, 1500);
  // This payment falls in the year before and the next one two days after the asked day. Their
  // amounts are large and odd so that counting either would show in the sums.
  Paid(tables::ORGrantPaymentLineTable(db), u"M1", P(2023, 12, 20), 99999, 999);
  Paid(tables::ORGrantPaymentLineTable(db), u"M1", P(2024, 4, 2), 77777, 777);
  // M2 has used 500 but has no card, which would make the allowance left negative; the last check
  // on M2 relies on it.
  Paid(tables::ORGrantPaymentLineTable(db), u"M2", P(2024, 2, 1), 500, 0);
  const int32_t asked = P(2024, 3, 31);

  EXPECT_EQ(db.ORMemberTaxAllowance(u"M1", asked), 3 * 36500);
  EXPECT_EQ(db.ORSpouseTaxAllowance(u"M1", asked), 36500 / 2);
  // Starts at a value no answer can have, so the check on it proves that the lookup wrote the
  // spouse's share.
  double spouse = -1;
  // Own carried-over allowance counts in full and the spouse's at 80 percent: 10000 + 5000 * 0.8 =
  // 14000, with 4000 of it also handed back separately.
  EXPECT_EQ(db.ORAccumulateTaxAllowance(u"M1", asked, spouse), 10000 + 4000);
  EXPECT_EQ(spouse, 4000);
  EXPECT_EQ(db.ORAccumulateTaxAllowance(u"M2", asked, spouse), 0);
  EXPECT_EQ(db.ORMemberUsedTaxAllowance(u"M1", asked, false), 25000);
  // The last argument chooses the spouse's column of the same payment lines: 3000 open and 1500
  // posted.
  EXPECT_EQ(db.ORMemberUsedTaxAllowance(u"M1", asked, true), 4500);

  // 109500 own + 18250 spouse's card + 14000 carried over - 25000 used.
  EXPECT_EQ(db.ORMemberTotalUsedTaxAllowance(u"M1", asked, spouse), 116750);
  // What the spouse's allowance has left is 17750, with only the spouse's used 4500 taken off. The
  // total above takes off the member's own 25000 and not this 4500.
  EXPECT_EQ(spouse, 18250 + 4000 - 4500);
  EXPECT_EQ(db.ORMemberTotalUsedTaxAllowance(u"M2", asked, spouse), 0);  // never negative
  EXPECT_EQ(db.ORMemberTaxAllowance(u"M1", P(2030, 3, 31)), 0);  // a year without parameters
}

}  // namespace
}  // namespace brennic::test
