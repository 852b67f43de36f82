// Fishing trips and crews: counts by status, where a fisherman's period starts, a ship's last
// trip, the crew's deductions, catch percentages of their own and the department of a ship.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using test::Day;
using test::S;
using test::I;
using test::D;

// The base fixture is given the names of the tables these tests work on, and the two helpers below
// add the rows. Trips come first, because a crew row refers to its trip by the id that Trip
// returns.
class FishingCrews : public test::PayrollTablesTest {
 protected:
  FishingCrews()
      : PayrollTablesTest({u"PRCREW", u"PRFISTRP", u"PRFISTPP", u"PRRANKS", u"PRDEDUCT",
                           u"PRCDVPCT", u"SHIPS", u"PRSHIPS", u"GEDIM1", u"GEEMPL", u"GEMEMO",
                           u"GEDEFREC", u"GEDEFHEA", u"NATION", u"GECTRLN", u"PRGENPC"}) {}

  // The returned id is what crew rows store in FishingTripID. A vacationEnd of 0 stands for a trip
  // that has no such date yet, as with the current trips below.
  int32_t Trip(const char16_t* number, const char16_t* ship, uint32_t from, uint32_t vacationEnd) {
    return Add(u"PrFishingTripsTable", {{u"TripNumber", S(number)}, {u"Ship", S(ship)},
                                        {u"DateFrom", D(from)}, {u"VacationEndDate", D(vacationEnd)}});
  }
  // A membership has dates of its own, which need not agree with those of its trip. The overlap
  // cases rely on this: E3 is aboard trip B from 1 to 12 May although that trip starts on 20
  // March.
  void Member(int32_t trip, const char16_t* employee, uint32_t from, uint32_t to,
              uint32_t unregistered = 0) {
    Add(u"PrCrewTable", {{u"FishingTripID", I(trip)}, {u"Employee", S(employee)},
                         {u"DateFrom", D(from)}, {u"DateTo", D(to)},
                         {u"UnregisterDate", D(unregistered)}});
  }
};

TEST_F(FishingCrews, TheCrewIsCountedByStatusAndOtherStatusesAreNot) {
  const char16_t* employees[] = {u"E1", u"E2", u"E3", u"E4"};
  // Two rows have status 0, one has status 2, and status 5 belongs to none of the four counts, so
  // the counts add up to 3 for a crew of 4.
  const int32_t statuses[] = {0, 0, 2, 5};
  for (int i = 0; i < 4; ++i) {
    Add(u"PrCrewTable", {{u"FishingTripID", I(1)}, {u"Employee", S(employees[i])},
                         {u"CrewStatus", I(statuses[i])}});
  }
  // A crew row on another trip, with a status that trip 1 does not have, must not reach the counts
  // of trip 1.
  Add(u"PrCrewTable", {{u"FishingTripID", I(2)}, {u"Employee", S(u"E1")}, {u"CrewStatus", I(3)}});
  // Starting at -1 makes an expected 0 prove that the count was really written.
  int32_t aboard = -1, sick = -1, inLand = -1, absent = -1;
  database->PrGetFishingTripCrewCount(1, aboard, sick, inLand, absent);
  EXPECT_EQ(aboard, 2);
  EXPECT_EQ(sick, 1);
  EXPECT_EQ(inLand, 0);
  EXPECT_EQ(absent, 0);
}

TEST_F(FishingCrews, TheStartFollowsThePreviousTripOnTheSameShipAndAnOverlappingTrip) {
  const int32_t onS1 = Trip(u"A", u"S1", Day(2024, 2, 1), Day(2024, 2, 10));
  const int32_t onS2 = Trip(u"B", u"S2", Day(2024, 3, 20), Day(2024, 4, 5));
  const int32_t unregistered = Trip(u"C", u"S3", Day(2024, 1, 1), Day(2024, 1, 10));
  const int32_t current = Trip(u"D", u"S1", Day(2024, 5, 10), 0);
  const int32_t starting = Trip(u"E", u"S2", Day(2024, 5, 10), 0);
  // The membership ends on 9 February and the trip's vacation on 10 February. The expected start
  // of 11 February shows that the day after the vacation end counts, not the day after the
  // membership.
  Member(onS1, u"E1", Day(2024, 2, 1), Day(2024, 2, 9));
  Member(onS2, u"E1", Day(2024, 3, 20), Day(2024, 4, 1));
  // The unregister date makes the search give back the date it was asked with, 1 May, instead of
  // 11 January, the day after this trip's vacation end.
  Member(unregistered, u"E2", Day(2024, 1, 1), Day(2024, 1, 9), Day(2024, 1, 5));
  Member(onS2, u"E3", Day(2024, 5, 1), Day(2024, 5, 12));
  Member(starting, u"E4", Day(2024, 5, 10), Day(2024, 5, 20));
  // E5 has the same dates as E3 but on the current trip, so only the trip id can explain why E3
  // overlaps and E5 does not.
  Member(current, u"E5", Day(2024, 5, 1), Day(2024, 5, 12));
  const struct {
    const char* name;
    const char16_t* employee;
    const char16_t* ship;
    uint32_t expected;
  } previous[] = {
      {"another ship passed over", u"E1", u"S1", Day(2024, 2, 11)},
      {"the latest trip on the ship", u"E1", u"S2", Day(2024, 4, 6)},
      {"an unregistered membership stops the search", u"E2", u"S3", Day(2024, 5, 1)},
      {"no employee", u"", u"S1", Day(2024, 5, 1)},
  };
  for (const auto& c : previous) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(database->PrGetEmployeePreviousFishingTripDate(c.employee, c.ship, Day(2024, 5, 1)),
              c.expected);
  }
  const struct {
    const char* name;
    const char16_t* employee;
    bool overlaps;
    uint32_t newStart;
  } overlap[] = {
      {"another trip from 1 to 12 May", u"E3", true, Day(2024, 5, 13)},
      {"a trip that starts on the day", u"E4", false, Day(2024, 5, 10)},
      {"the current trip itself", u"E5", false, Day(2024, 5, 10)},
      {"no employee", u"", false, Day(2024, 5, 10)},
  };
  TvqTable& crew = Table(u"PrCrewTable");
  for (const auto& c : overlap) {
    SCOPED_TRACE(c.name);
    // The expected value is never 0, so the method must set newStart even when it returns false;
    // it then holds the date passed in.
    uint32_t newStart = 0;
    EXPECT_EQ(database->PrDetectOverlappingFishingTripStartDate(c.employee, current,
                                                                Day(2024, 5, 10), newStart),
              c.overlaps);
    EXPECT_EQ(newStart, c.newStart);
    // The crew table is shared through the database object, so a filter left on it would hide rows
    // from whoever reads it next.
    EXPECT_FALSE(crew.Filtered());
    EXPECT_EQ(crew.FilterCount(), 0);
  }
}

TEST_F(FishingCrews, TheLastTripOfAShipIsAnotherThanTheCurrentOne) {
  // S9 has a single trip, and that is the one excluded, so the answer is -1 and not the trip
  // itself.
  const int32_t only = Trip(u"A", u"S9", Day(2024, 1, 1), 0);
  const int32_t later = Trip(u"B", u"S8", Day(2024, 6, 1), 0);
  const int32_t earlier = Trip(u"C", u"S8", Day(2024, 2, 1), 0);
  EXPECT_EQ(database->PrGetLastFishingTripID(u"S9", only), -1);
  // The other trip is found even when it starts after the one excluded: asked with the February
  // trip, the answer is the June one.
  EXPECT_EQ(database->PrGetLastFishingTripID(u"S8", earlier), later);
  EXPECT_EQ(database->PrGetLastFishingTripID(u"S8", later), earlier);
  EXPECT_EQ(database->PrGetLastFishingTripID(u"", later), -1);
  EXPECT_EQ(database->PrGetLastFishingPrepayID(u"S8", 0), -1);
}

TEST_F(FishingCrews, EachCrewMemberGetsTheDeductionOfHisRankOrNoneDoes) {
  // The amounts differ by rank, so the total shows that each member got his own: 1500 + 2500 +
  // 1500 = 5500.
  Add(u"PrFishermenRanksTable", {{u"Code", S(u"HA")}, {u"DefaultDeductionAmount", Variant::Double(1500)}});
  Add(u"PrFishermenRanksTable", {{u"Code", S(u"SK")}, {u"DefaultDeductionAmount", Variant::Double(2500)}});
  const char16_t* ranks[] = {u"HA", u"SK", u"HA"};
  const char16_t* employees[] = {u"E1", u"E2", u"E3"};
  for (int i = 0; i < 3; ++i) {
    Add(u"PrCrewTable", {{u"FishingTripID", I(20)}, {u"Employee", S(employees[i])},
                         {u"FishermenRank", S(ranks[i])}});
    // Trip 21 has the same crew, except that the third member's rank is not in the ranks table.
    // The two before him are valid, so the failure comes after work has begun.
    Add(u"PrCrewTable", {{u"FishingTripID", I(21)}, {u"Employee", S(employees[i])},
                         {u"FishermenRank", S(i == 2 ? u"XX" : ranks[i])}});
  }
  EXPECT_EQ(database->PrCreateDeductionForCrew(20, u"510", Day(2024, 3, 1)), 3);
  TvqTable& deductions = Table(u"PrDeductionTable");
  double total = 0;
  for (deductions.First(); !deductions.Eof(); deductions.Next()) {
    total += deductions.vqFieldByName(u"Amount")->GetAsFloat();
    EXPECT_EQ(deductions.vqFieldByName(u"PaymentCode")->GetAsString(), u"510");
    EXPECT_EQ(static_cast<uint32_t>(deductions.vqFieldByName(u"Date")->GetAsInteger()), Day(2024, 3, 1));
  }
  EXPECT_EQ(total, 5500);
  // A trip without a crew is no error and gives 0 deductions.
  EXPECT_EQ(database->PrCreateDeductionForCrew(22, u"510", Day(2024, 3, 1)), 0);
  EXPECT_THROW(database->PrCreateDeductionForCrew(21, u"510", Day(2024, 3, 1)), Exception);
  // Still the 3 rows of trip 20: the two valid members of trip 21 leave no deductions behind when
  // the third one raises.
  EXPECT_EQ(Count(u"PrDeductionTable"), 3);
}

TEST_F(FishingCrews, AFishermansOwnPercentageNeedsAMultiPercentageTripAndAMatchingRow) {
  const int32_t multi = Add(u"PrFishingTripsTable", {{u"TripNumber", S(u"M")}, {u"MultiPercentages", Variant::Boolean(true)}});
  // This trip lacks the MultiPercentages flag. It gets the same percentage row as the other one,
  // so the flag alone decides the difference.
  const int32_t single = Add(u"PrFishingTripsTable", {{u"TripNumber", S(u"N")}});
  test::InsertRowInto(tables::GeEmployeeTable(*database), {{u"Number", S(u"E1")},
                      {u"KaupskraId", S(u"K1")}, {u"LsjLeidSjomanns", S(u"L1")}});
  test::InsertRowInto(tables::GeEmployeeTable(*database), {{u"Number", S(u"E2")},
                      {u"KaupskraId", S(u"K2")}, {u"LsjLeidSjomanns", S(u"L1")}});
  // The row says k1 while employee E1 has K1, so the match on KaupskraId must ignore case. E2 has
  // the same LsjLeidSjomanns but another KaupskraId, which is enough to fail.
  for (int32_t trip : {multi, single}) {
    Add(u"PRCatchDivPercentagesTable", {{u"FishingTripRecID", I(trip)}, {u"KaupskraId", S(u"k1")},
                                        {u"LsjLeid", S(u"L1")}});
  }
  EXPECT_TRUE(database->EmployeeHasFishingTripPercentageVariation(u"E1", multi));
  EXPECT_FALSE(database->EmployeeHasFishingTripPercentageVariation(u"E2", multi));
  EXPECT_FALSE(database->EmployeeHasFishingTripPercentageVariation(u"E1", single));
  // An unknown employee and an unknown trip both answer false instead of raising.
  EXPECT_FALSE(database->EmployeeHasFishingTripPercentageVariation(u"E9", multi));
  EXPECT_FALSE(database->EmployeeHasFishingTripPercentageVariation(u"E1", 999));
}

TEST_F(FishingCrews, TheDepartmentOfAShipIsTheOneNamedAsItAndTheTableIsGivenBack) {
  Add(u"ShipsTable", {{u"Code", S(u"S1")}, {u"Name", S(u"Forn Nyr")}});
  Add(u"ShipsTable", {{u"Code", S(u"S2")}, {u"Name", S(u"Tvisvar")}});
  Add(u"ShipsTable", {{u"Code", S(u"S3")}});
  auto dims = database->Factory(IDTABLEGEDIMENSION1, u"COMPANY");
  test::InsertRowInto(*dims, {{u"Number", S(u"D10")}, {u"Name", S(u"Forn Nyr")}});
  test::InsertRowInto(*dims, {{u"Number", S(u"D20")}, {u"Name", S(u"Tvisvar")}});
  // Two departments share this name, so ship S2 gets an empty answer rather than the first match.
  test::InsertRowInto(*dims, {{u"Number", S(u"D21")}, {u"Name", S(u"Tvisvar")}});
  const struct {
    const char16_t* ship;
    const char16_t* expected;
  } cases[] = {{u"S1", u"D10"}, {u"S2", u""}, {u"S3", u""}, {u"S9", u""}};
  TvqTable& table = tables::GEDim1Table(*database);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.ship));
    // The shared table is put on another index with a range that none of these rows fits. The
    // lookup must replace both, or D10 would not be found.
    table.SetIndexNumber(2);
    table.SetRange({S(u"x")});
    EXPECT_EQ(database->GetLikelyDim1FromShipName(c.ship), c.expected);
    // After a hit the table must be on index 1 with no range, so that a later reader sees all the
    // departments.
    if (*c.expected != 0) {
      EXPECT_EQ(table.IndexNumber(), 1);
      EXPECT_FALSE(table.RangeStartActive() || table.RangeEndActive());
    }
  }
}

}  // namespace
}  // namespace brennic
