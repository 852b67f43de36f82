// Booking-period groups: period rows by time, calculated numbers of days from the cache, the
// calculation times, descriptions and the next slot start.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/em/em_resource_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// These tests check how a booking period is matched to the slots of a named group. The fixture
// stores two groups with their slots, and the tests then ask the database object by group name and
// moment, reading answers from return values and output arguments. Two tests change or delete a
// row through the database's shared period table and ask again, which shows that earlier answers
// are not kept. The last rules, the computed share of a day and the row checks, are tried on a
// separate table object whose rows are cancelled, not posted.
const TDateTime kMay1 = EncodeDate(2026, 5, 1);
// A TDateTime counts in days, so 8 hours is 8 / 24 = 0.333 and kMay1 + Hour(8) is 1 May at 08:00.
TDateTime Hour(double hours) { return hours / 24; }

// Period group DAGAR: a morning 08:00-12:00 (counted from 09:00 to 11:30 on invoices) and an
// afternoon 13:00-17:00, each half a day, valid through May; group SEINT with one slot starting
// at 08:00:30, valid from 10 May.
class BookingPeriods : public PlannedCompanyTest {
 protected:
  BookingPeriods() : PlannedCompanyTest({u"GEGROUPS", u"EMRBOPER"}) {
    const int32_t days = Group(u"DAGAR");
    // kMay1 + 30 is 31 May, the last day of validity. The group has to be stored first, because
    // each slot carries its record number.
    morning = Slot(days, kMay1, kMay1 + 30, Hour(8), Hour(12), u"Morgunn", Hour(9), Hour(11.5));
    afternoon = Slot(days, kMay1, kMay1 + 30, Hour(13), Hour(17), u"Síðdegi", 0, 0);
    const int32_t late = Group(u"SEINT");
    lateSlot = Slot(late, kMay1 + 9, kMay1 + 30, Hour(8) + 30.0 / 86400, Hour(10), u"Seint", 0, 0);
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // The returned record number goes into a slot's PeriodGroupID, while the tests look the group up
  // by its name.
  int32_t Group(const char16_t* name) {
    return Add(IDTABLEGEGROUPS, {{u"GroupType", I(25)}, {u"Group", S(name)}});
  }
  // The four times are bare shares of a day without a date, so one slot row serves each day of its
  // validity. A calculation time of 0 leaves the slot without a replacement time.
  int32_t Slot(int32_t group, TDateTime validFrom, TDateTime validTo, TDateTime from,
               TDateTime to, const char16_t* description, TDateTime fromCalc, TDateTime toCalc) {
    return Add(IDTABLEEMRESOURCEBOOKINGPERIODS,
               {{u"PeriodGroupID", I(group)}, {u"ValidDateFrom", Variant::Date(validFrom)},
                {u"ValidDateTo", Variant::Date(validTo)}, {u"TimeFrom", Variant::Date(from)},
                {u"TimeTo", Variant::Date(to)}, {u"Description", S(description)},
                {u"PeriodRatio", Variant::Double(0.5)},
                {u"TimeFromCalcMapping", Variant::Date(fromCalc)},
                {u"TimeToCalcMapping", Variant::Date(toCalc)}});
  }
  // Record numbers of the slots, compared with the looked-up ones. Since 0 is the answer for no
  // match, a real slot must have another number.
  int32_t morning = 0, afternoon = 0, lateSlot = 0;
};

// For a known group the days are the summed PeriodRatio of the slots covered: 1 May 08:00 to 3 May
// 12:00 is two whole days and a morning, 2 + 0.5 = 2.5. From 08:00 to 17:00 gives 1, where the
// plain difference would be 9 / 24 = 0.375. For an unknown group the result is false, but the days
// are still filled in: 6 / 24 = 0.25.
TEST_F(BookingPeriods, NumbersOfDaysComeFromTheCacheOrArePlainDifferences) {
  struct Case {
    const char16_t* group;
    TDateTime from, to;
    bool known;
    double days;
  } cases[] = {
      {u"DAGAR", kMay1 + Hour(8), kMay1 + Hour(17), true, 1},
      {u"DAGAR", kMay1 + Hour(13), kMay1 + Hour(17), true, 0.5},
      {u"DAGAR", kMay1 + Hour(8), kMay1 + 2 + Hour(12), true, 2.5},
      {u"dagar", kMay1 + Hour(13), kMay1 + Hour(17), true, 0.5},
      {u"ENGIN", kMay1 + Hour(6), kMay1 + Hour(12), false, 0.25},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a call that left the output untouched would fail.
    double days = -1;
    EXPECT_EQ(database->GetResourceBookingCalculatedPeriod(c.group, c.from, c.to, days), c.known)
        << c.from;
    EXPECT_NEAR(days, c.days, 1e-9) << c.from;
  }
}

TEST_F(BookingPeriods, AChangedPeriodRowIsCountedAfterTheTableMarksTheCacheDirty) {
  double days = 0;
  // This first call makes the database work out the figure from the old ratio. Without it the
  // later call could be the first to read the row and would prove nothing about refreshing.
  database->GetResourceBookingCalculatedPeriod(u"DAGAR", kMay1 + Hour(13), kMay1 + Hour(17), days);
  ASSERT_NEAR(days, 0.5, 1e-9);
  TvqTable& rows = tables::EMResourceBookingPeriodsTable(*database);
  // Index 0 is keyed by record number, which is why Findkey below takes the slot's number.
  rows.SetIndexNumber(0);
  ASSERT_TRUE(rows.Findkey({I(afternoon)}));
  rows.Edit();
  rows.vqFieldByName(u"PeriodRatio")->SetAsFloat(0.25);
  rows.Post();
  database->GetResourceBookingCalculatedPeriod(u"DAGAR", kMay1 + Hour(13), kMay1 + Hour(17), days);
  EXPECT_NEAR(days, 0.25, 1e-9);
}

// The last argument chooses the end of the slot to compare: true its start, false its end. So
// 17:00 finds the afternoon with false and nothing with true.
TEST_F(BookingPeriods, PeriodRowsDescriptionsAndNextStartsMatchTimesWithinTheTolerance) {
  const TDateTime fiveSeconds = 5.0 / 86400;
  EXPECT_EQ(database->GetResourceBookingPeriodID(u"DAGAR", kMay1 + Hour(8) + fiveSeconds, true),
            morning);
  EXPECT_EQ(database->GetResourceBookingPeriodID(u"DAGAR", kMay1 + Hour(17), false), afternoon);
  EXPECT_EQ(database->GetResourceBookingPeriodID(u"DAGAR", kMay1 + Hour(17), true), 0);
  // 1 May + 40 is 10 June, past the slots' last valid day, so a matching time of day is not
  // enough.
  EXPECT_EQ(database->GetResourceBookingPeriodID(u"DAGAR", kMay1 + 40 + Hour(8), true), 0);
  EXPECT_EQ(database->GetResourceBookingPeriodID(u"ENGIN", kMay1 + Hour(8), true), 0);

  String description = u"x";
  // The moment is 4 May at midnight, when no slot starts, and the answer is still the day's first
  // slot.
  EXPECT_EQ(database->GetResourceBookingPeriodDescription(u"DAGAR", kMay1 + 3, description),
            u"Morgunn");
  EXPECT_EQ(database->GetResourceBookingPeriodDescription(u"DAGAR", kMay1 + 40, description),
            u"");

  // The next start is strictly after the previous one and may fall on the following day: after
  // 16:00 comes 08:00 the day after. For SEINT, 08:00:00 on 10 May is 30 seconds before the slot's
  // start but counts as that start, so the answer is 11 May. Before the group's validity begins,
  // or for an unknown group, the date is 0 and the description empty.
  struct Next {
    const char16_t* group;
    TDateTime previous, next;
    const char16_t* description;
  } nexts[] = {
      {u"DAGAR", kMay1 + Hour(8), kMay1 + Hour(13), u"Síðdegi"},
      {u"DAGAR", kMay1 + Hour(7), kMay1 + Hour(8), u"Morgunn"},
      {u"DAGAR", kMay1 + Hour(16), kMay1 + 1 + Hour(8), u"Morgunn"},
      {u"SEINT", kMay1 + 9 + Hour(8), kMay1 + 10 + Hour(8) + 30.0 / 86400, u"Seint"},
      {u"SEINT", kMay1 + Hour(7), 0, u""},
      {u"ENGIN", kMay1 + Hour(7), 0, u""},
  };
  for (const Next& n : nexts) {
    // A leftover text makes the cases with an empty description prove that the call clears it.
    description = u"x";
    EXPECT_NEAR(database->GetNextResourceBookingPeriodDate(n.group, n.previous, description),
                n.next, 1e-7)
        << n.previous;
    EXPECT_EQ(description, n.description) << n.previous;
  }
}

// Start and end are matched separately, and the day is kept: 3 May 12:00 becomes 3 May 11:30. In
// the second case 07:00 starts no slot and stays, yet the result is true because the end was
// replaced. It is false only when neither matches.
TEST_F(BookingPeriods, CalculationTimesReplaceOnlyTheTimesThatMatchASlot) {
  struct Case {
    TDateTime from, to;
    bool mapped;
    TDateTime mappedFrom, mappedTo;
  } cases[] = {
      {kMay1 + Hour(8), kMay1 + 2 + Hour(12), true, kMay1 + Hour(9), kMay1 + 2 + Hour(11.5)},
      {kMay1 + Hour(7), kMay1 + Hour(12), true, kMay1 + Hour(7), kMay1 + Hour(11.5)},
      {kMay1 + Hour(7), kMay1 + Hour(10), false, kMay1 + Hour(7), kMay1 + Hour(10)},
  };
  for (const Case& c : cases) {
    // The call overwrites both arguments, so it works on copies of the constant case.
    TDateTime from = c.from, to = c.to;
    EXPECT_EQ(database->GetResourceBookingPeriodCalcMappingDates(u"DAGAR", from, to), c.mapped);
    EXPECT_NEAR(from, c.mappedFrom, 1e-7);
    EXPECT_NEAR(to, c.mappedTo, 1e-7);
  }
  TDateTime from = kMay1 + Hour(8), to = kMay1 + Hour(12);
  EXPECT_FALSE(database->GetResourceBookingPeriodCalcMappingDates(u"ENGIN", from, to));
  // Exact equality holds here because an unknown group leaves the start as it was.
  EXPECT_EQ(from, kMay1 + Hour(8));
}

// The share is end minus start, rounded: 22:00 to 06:00 is -16 / 24 = -0.667, giving -0.7. A
// negative span is neither wrapped past midnight nor cut to 0.
TEST_F(BookingPeriods, TheMappedTimesAloneGiveTheShareOfADayRoundedToOneDecimal) {
  const struct Case {
    TDateTime fromMapping, toMapping;
    double ratio;
  } cases[] = {
      {0, Hour(12), 0.5},
      {Hour(8), Hour(16), 0.3},  // a third of a day
      {Hour(22), Hour(6), -0.7},
      {Hour(6), Hour(6) + 1, 1},
  };
  TTableEMResourceBookingPeriods rows;
  rows.SetDatabase(database.get());
  rows.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromMapping << " " << c.toMapping);
    rows.Insert();
    rows.vqFieldByName(u"TimeFromCalcMapping")->SetAsFloat(c.fromMapping);
    rows.vqFieldByName(u"TimeToCalcMapping")->SetAsFloat(c.toMapping);
    // The ratio is read before any Post, so setting the mapped times is enough to compute it.
    EXPECT_NEAR(rows.vqFieldByName(u"PeriodRatio")->GetAsFloat(), c.ratio, 1e-9);
    // The slot's own times say where it lies, not how much it counts for.
    rows.vqFieldByName(u"PeriodRatio")->SetAsFloat(0.7);
    // 01:00 to 23:00 would round to 0.9, so a ratio still at 0.7 shows that these two fields do
    // not trigger the calculation.
    rows.vqFieldByName(u"TimeFrom")->SetAsFloat(Hour(1));
    rows.vqFieldByName(u"TimeTo")->SetAsFloat(Hour(23));
    EXPECT_NEAR(rows.vqFieldByName(u"PeriodRatio")->GetAsFloat(), 0.7, 1e-9);
    rows.Cancel();
  }
}

TEST_F(BookingPeriods, ARowNeedsItsValidityDatesInOrderAndAShareBetweenNoneAndAWholeDay) {
  const char16_t* const kFromMissing = u"Nauðsynlegt að skrá tímabil frá.";
  const char16_t* const kToMissing = u"Nauðsynlegt að skrá tímabil til.";
  const char16_t* const kOrder = u"Tímabil til verður að vera seinna en tímabil frá";
  const char16_t* const kShare = u"Hlutfall af degi verður að vera á bilinu 0.0 - 1.0";
  const struct Case {
    TDateTime from, to;
    double ratio;
    // Messages come in the order of the checks and can pile up. A missing end date is 0, which is
    // also not later than the start, so it brings the order message too; equal dates are refused
    // as well. The focus belongs to the first message in the list.
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {kMay1, kMay1 + 1, 0.5, {}, u"(none)"},
      {kMay1, kMay1 + 1, 1, {}, u"(none)"},
      {kMay1, kMay1 + 1, 0, {}, u"(none)"},
      {kMay1, kMay1, 0.5, {kOrder}, u"ValidDateFrom"},
      {kMay1 + 1, kMay1, 0.5, {kOrder}, u"ValidDateFrom"},
      {0, kMay1, 0.5, {kFromMissing}, u"ValidDateFrom"},
      {kMay1, 0, 0.5, {kToMissing, kOrder}, u"ValidDateTo"},
      {0, 0, 0.5, {kFromMissing, kToMissing, kOrder}, u"ValidDateFrom"},
      {kMay1, kMay1 + 1, -0.1, {kShare}, u"ValidDateFrom"},
      {kMay1, kMay1 + 1, 1.1, {kShare}, u"ValidDateFrom"},
      {kMay1, 0, 2, {kToMissing, kOrder, kShare}, u"ValidDateTo"},
  };
  TTableEMResourceBookingPeriods rows;
  rows.SetDatabase(database.get());
  rows.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.to << " " << c.ratio);
    rows.Insert();
    rows.vqFieldByName(u"ValidDateFrom")->SetAsFloat(c.from);
    rows.vqFieldByName(u"ValidDateTo")->SetAsFloat(c.to);
    rows.vqFieldByName(u"PeriodRatio")->SetAsFloat(c.ratio);
    ExpectCollected(*database, rows, c.messages, c.focus);
    rows.Cancel();
  }
}

// The whole day counts 0.5 + 0.5 = 1 before the deletion, which also makes the database use the
// afternoon row once; afterwards only the morning's 0.5 is left.
TEST_F(BookingPeriods, ADeletedPeriodRowIsNoLongerCounted) {
  double days = 0;
  database->GetResourceBookingCalculatedPeriod(u"DAGAR", kMay1 + Hour(8), kMay1 + Hour(17), days);
  ASSERT_NEAR(days, 1, 1e-9);
  TvqTable& rows = tables::EMResourceBookingPeriodsTable(*database);
  rows.SetIndexNumber(0);
  ASSERT_TRUE(rows.Findkey({I(afternoon)}));
  rows.Delete();
  database->GetResourceBookingCalculatedPeriod(u"DAGAR", kMay1 + Hour(8), kMay1 + Hour(17), days);
  EXPECT_NEAR(days, 0.5, 1e-9);
}

}  // namespace
}  // namespace brennic::test
