// Fishing trips and their costs: the dates a trip's fields carry along, its number from the
// company counter, the ship's name and factor from the chosen ship, and the delete that takes the
// trip's crew, catch divisions and costs with it in one transaction.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "support/row_count.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/fishing_trip_cost_table.h"
#include "tables/pr/fishing_trip_table.h"
#include "tables/pr/catch_division_tables.h"
#include "tables/pr/generated/least_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

constexpr int32_t kTripCounter = 120;  // PERSISTENT: "PR-CURRENTFISHINGTRIPNUMBER"

// Packs a 2024 date into the integer form that the date fields return: the year above the month
// above the day, so a later date is a greater number. TripDay(3, 6) is 2024 * 65536 + 3 * 256 + 6
// = 132645638.
constexpr int32_t TripDay(int month, int day) { return 2024 * 65536 + month * 256 + day; }

// The defaulted comparison lets a single EXPECT_EQ check all three counts together.
struct TripDetailCounts {
  int32_t crew, divisions, costs;
  bool operator==(const TripDetailCounts&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TripDetailCounts. Without it a failed comparison would print raw bytes.
void PrintTo(const TripDetailCounts& c, std::ostream* os) {
  *os << c.crew << " crew, " << c.divisions << " divisions, " << c.costs << " costs";
}

class FishingTrips : public PlannedTablesTest {
 protected:
  FishingTrips()
      : PlannedTablesTest({u"PRFISTRP", u"PRCREW", u"PRCATDIV", u"PRCDVPCT", u"PRCATCH", u"PRFTCOST",
                           u"PRSHIPS", u"SHIPS",
                           u"GEGROUPS", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // The hook is not a member of the fixture and would stay set for later tests, so the
    // destructor clears it.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The factors 1.5 and 2.5 differ from each other and from the 9 in the shared register, so the
    // factor a trip ends up with shows both which ship and which register it was read from.
    AddPlainRow(IDTABLEPRSHIPS, {{u"Code", S(u"1010")}, {u"Name", S(u"Gnúpur")},
                                 {u"SailorPartExtraFactor", Variant::Double(1.5)}});
    AddPlainRow(IDTABLEPRSHIPS, {{u"Code", S(u"2020")}, {u"Name", S(u"Sæbjörg")},
                                 {u"SailorPartExtraFactor", Variant::Double(2.5)}});
    // The shared register holds other values for the same codes.
    for (const char16_t* code : {u"1010", u"2020"}) {
      AddPlainRow(IDTABLESHIPS, {{u"Code", S(code)}, {u"Name", S(u"Í sameiginlegri skrá")},
                                 {u"SailorPartExtraFactor", Variant::Double(9)}},
                  u"COMMON");
    }
  }
  ~FishingTrips() override { MessageFormatHook = nullptr; }

  // A trip with a crew of two, one catch division and two costs.
  int32_t AddTrip(int32_t number) {
    // The returned value is the new row's record id. The detail rows keep it in FishingTripID, and
    // the tests pass it to Findkey on index 0.
    const int32_t trip = AddPlainRow(IDTABLEPRFISHINGTRIPS, {{u"TripNumber", I(number)},
                                                             {u"Ship", S(u"1010")}});
    // The employee code doubles as the cost group, so a trip made here has costs in groups 1 and
    // 2.
    for (const char16_t* employee : {u"1", u"2"}) {
      AddPlainRow(IDTABLEPRCREW, {{u"FishingTripID", I(trip)}, {u"Employee", S(employee)}});
      AddPlainRow(IDTABLEPRFISHINGTRIPCOST, {{u"FishingTripID", I(trip)}, {u"CostGroup", S(employee)}});
    }
    AddPlainRow(IDTABLEPRCATCHDIVISION, {{u"FishingTripID", I(trip)}, {u"Customer", S(u"10")}});
    return trip;
  }
  // Counts the rows of all trips, not of one, and does so through newly made tables, so no link or
  // position of a table under test can narrow the result. Two trips from AddTrip give 4 crew, 2
  // divisions and 4 costs.
  TripDetailCounts Counts() {
    auto crew = database->Factory(IDTABLEPRCREW, u"COMPANY");
    auto divisions = database->Factory(IDTABLEPRCATCHDIVISION, u"COMPANY");
    auto costs = database->Factory(IDTABLEPRFISHINGTRIPCOST, u"COMPANY");
    return {CountRows(*crew), CountRows(*divisions), CountRows(*costs)};
  }
};


// The typing order is part of each case, because a date typed later can move one typed before it.
struct TripFieldCase {
  const char* name;
  TypedFieldValues values;  // typed in this order
  int32_t dateTo, landingDate, vacationEndDate;
};

TEST_F(FishingTrips, ATripsDatesCarryTheLaterOnesAlongAndCountItsDays) {
  // In the second case the end typed last, 9 March, passes the landing on the 7th and the leave on
  // the 8th, so both move to the 9th. In the third the end on the 5th passes neither, and the 10th
  // and 12th stay.
  const TripFieldCase cases[] = {
      {"a start alone ends the next day", {{u"DateFrom", u"05.03.2024"}}, TripDay(3, 6),
       TripDay(3, 6), TripDay(3, 6)},
      {"an end later than the landing moves it and the leave",
       {{u"LandingDate", u"07.03.2024"}, {u"VacationEndDate", u"08.03.2024"},
        {u"DateFrom", u"05.03.2024"}, {u"DateTo", u"09.03.2024"}},
       TripDay(3, 9), TripDay(3, 9), TripDay(3, 9)},
      {"an earlier end leaves the landing and the leave",
       {{u"LandingDate", u"10.03.2024"}, {u"VacationEndDate", u"12.03.2024"},
        {u"DateFrom", u"05.03.2024"}, {u"DateTo", u"05.03.2024"}},
       TripDay(3, 5), TripDay(3, 10), TripDay(3, 12)},
  };
  auto trips = Open<TTablePrFishingTrips>();
  for (const TripFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on its own unsaved record, cancelled at the end, so no date carries over
    // into the next.
    trips->Insert();
    Fill(*trips, c.values);
    PRFishingTripsObject& trip = *trips->Obj();
    EXPECT_EQ(trip.DateTo()->GetAsInteger(), c.dateTo);
    EXPECT_EQ(trip.LandingDate()->GetAsInteger(), c.landingDate);
    EXPECT_EQ(trip.VacationEndDate()->GetAsInteger(), c.vacationEndDate);
    trips->Cancel();
  }
  // Both days count; a trip without an end has none.
  const struct {
    // From 5 to 9 March is 9 - 5 + 1 = 5 days, and a trip that starts and ends on the 5th counts
    // 1. An end of 0 stands for no end and has to give 0, not a negative count.
    int32_t number, dateTo, fishingDays;
  } stored[] = {{1, TripDay(3, 5), 1}, {2, TripDay(3, 9), 5}, {3, 0, 0}};
  TvqField* days = trips->vqFieldByName(u"FishingDaysCount", true);
  days->SetActive(true);
  trips->SetIndexNumber(0);
  for (const auto& s : stored) {
    SCOPED_TRACE(s.dateTo);
    const int32_t trip = AddPlainRow(
        IDTABLEPRFISHINGTRIPS,
        {{u"TripNumber", I(s.number)}, {u"DateFrom", I(TripDay(3, 5))}, {u"DateTo", I(s.dateTo)}});
    // The row was added after trips was opened, so this lookup both finds it and makes it the
    // current row that the day count is worked out from.
    ASSERT_TRUE(trips->Findkey({I(trip)}));
    EXPECT_EQ(days->GetAsInteger(), s.fishingDays);
  }
}

TEST_F(FishingTrips, ANewTripTakesTheNextNumberAndTheChosenShipsNameAndFactor) {
  // The number is drawn at Insert, not at Post: a counter on 6 gives trip 7 at once.
  database->SetGeCtrlNumber(kTripCounter, 6);
  auto trips = Open<TTablePrFishingTrips>();
  trips->Insert();
  EXPECT_EQ(trips->Obj()->TripNumber()->GetAsInteger(), 7);
  trips->Cancel();
  EXPECT_EQ(database->GetGeCtrlNumber(kTripCounter), 7) << "a cancelled insert uses its number";

  trips->Insert();
  const struct {
    const char16_t* ship;
    const char16_t* name;
    double factor;
  } ships[] = {{u"2020", u"Sæbjörg", 2.5}, {u"1010", u"Gnúpur", 1.5}, {u"3030", u"", 0}};
  // All the ships are set on the same record in turn. Ship 3030 has no row and comes after 1010,
  // so its empty name and zero factor show that the earlier ship's values are cleared.
  for (const auto& s : ships) {
    SCOPED_TRACE(ToUtf8(s.ship));
    trips->Obj()->Ship()->SetAsString(s.ship);
    EXPECT_EQ(trips->Obj()->ShipName()->GetAsString(), s.name);
    EXPECT_DOUBLE_EQ(trips->Obj()->SailorPartExtraFactor()->GetAsFloat(), s.factor);
  }
  trips->Cancel();

  // Editable until a pay run is linked, and again while its refresh is pending.
  trips->Insert();
  EXPECT_TRUE(trips->EditAllowed());
  // The run number stays on the record from here on, so the last check shows that the pending flag
  // outweighs a linked run.
  trips->Obj()->PayRunNumber()->SetAsInteger(3);
  EXPECT_FALSE(trips->EditAllowed());
  trips->Obj()->PayRunRefreshPending()->SetAsBoolean(true);
  EXPECT_TRUE(trips->EditAllowed());
  trips->Cancel();
}

// Each check of a trip reports its own field: a refusal points at the last that failed.
TEST_F(FishingTrips, ACollectedRefusalPointsAtTheLastFailedFieldAndTheCompanyHandsOutTheDetails) {
  auto trips = Open<TTablePrFishingTrips>();
  trips->Insert();
  Fill(*trips, {{u"DateFrom", u"05.03.2024"}});
  EXPECT_EQ(CollectValidation(*database, *trips).focus, u"FishingMethod");
  trips->Cancel();
  // The cast gives null unless the object behind the returned reference really is of the trip cost
  // class, so an accessor handing out a more general table would fail here.
  EXPECT_NE(dynamic_cast<TTablePrFishingTripCost*>(&tables::PrFishingTripCostTable(*database)),
            nullptr);
  EXPECT_NE(dynamic_cast<TTablePrCatchDivision*>(&tables::PRCatchDivisionTable(*database)),
            nullptr);
}

// The counter steps back by one only where deletedNumber equals it: 5 and 5 leave 4, while 5 and 3
// leave 5.
struct TripDeleteCase {
  const char* name;
  int32_t counter, deletedNumber, counterAfter;
  bool detailsLinked;
};

TEST_F(FishingTrips, ADeletedTripTakesItsDetailsAndStepsTheCounterBackWhenItWasTheNewest) {
  const TripDeleteCase cases[] = {
      {"the first and only trip", 1, 1, 0, false},
      {"the newest trip", 5, 5, 4, true},
      {"an older trip", 5, 3, 5, false},
      {"a trip below a counter that went on", 7, 5, 7, true},
  };
  for (const TripDeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The other trip's number lies 100 above the deleted one and above the counter in each case,
    // so it has no part in the counter's step back.
    const int32_t other = AddTrip(c.deletedNumber + 100);
    const int32_t deleted = AddTrip(c.deletedNumber);
    // Set after both trips are in, so the delete starts from the case's own value whatever adding
    // them did to the counter.
    database->SetGeCtrlNumber(kTripCounter, c.counter);
    auto trips = Open<TTablePrFishingTrips>();
    auto crew = Open<TTablePrCrew>();
    auto costs = Open<TTablePrFishingTripCost>();
    auto divisions = Open<TTablePrCatchDivision>();
    // Linked detail tables follow the trip while it is being deleted; unlinked ones take no part.
    // Both ways have to end in the same counts.
    if (c.detailsLinked) {
      crew->LinkMaster(trips.get());
      costs->LinkMaster(trips.get());
      divisions->LinkMaster(trips.get());
    }
    trips->SetIndexNumber(0);
    ASSERT_TRUE(trips->Findkey({I(deleted)}));
    trips->Delete();
    // Before the delete the same count would give 4, 2 and 4.
    EXPECT_EQ(Counts(), (TripDetailCounts{2, 1, 2})) << "the other trip keeps its own";
    EXPECT_EQ(database->GetGeCtrlNumber(kTripCounter), c.counterAfter);
    trips->LinkCatchDivisionLineDetail(nullptr);
    trips->SetIndexNumber(0);
    // Deleting the other trip as well empties the tables, which the next case needs since Counts
    // covers all trips.
    ASSERT_TRUE(trips->Findkey({I(other)}));
    trips->Delete();
  }
}

TEST_F(FishingTrips, AFailedDetailDeleteLeavesTheTripWithAllItsDetailsAndItsNumber) {
  const int32_t trip = AddTrip(4);
  // The counter equals the trip's number, so a completed delete would step it back to 3. Finding 4
  // afterwards shows that the whole delete was undone.
  database->SetGeCtrlNumber(kTripCounter, 4);
  auto trips = Open<TTablePrFishingTrips>();
  trips->SetIndexNumber(0);
  // The writes in order: the trip, two crew rows, the division, two costs, the counter.
  for (int refused : {1, 4, 5, 6}) {
    SCOPED_TRACE(refused);
    // All passes share the one trip, which works only if each failed delete restores it fully. It
    // is looked up again because the failed delete may have moved the table.
    ASSERT_TRUE(trips->Findkey({I(trip)}));
    {
      // The inner block ends the refusal before the checks below touch the tables. Refused() shows
      // that the chosen write was really reached, so the error did not come from something
      // earlier.
      const RefusedWrite refusal(refused);
      EXPECT_NE(RaisedMessage([&] { trips->Delete(); }), kNothingRaised);
      EXPECT_TRUE(RefusedWrite::Refused());
    }
    EXPECT_TRUE(trips->Findkey({I(trip)}));
    EXPECT_EQ(Counts(), (TripDetailCounts{2, 1, 2}));
    EXPECT_EQ(database->GetGeCtrlNumber(kTripCounter), 4);
  }
}

// Unlinking one detail of a trip leaves the others following it, and the trip's own handler.
TEST_F(FishingTrips, UnlinkingTheCrewLeavesTheCostsFollowingTheTrip) {
  const int32_t first = AddTrip(1);
  // The second trip has no crew and a single cost in group 9, a group the first trip lacks, so the
  // group alone tells whose cost is current.
  const int32_t second = AddPlainRow(IDTABLEPRFISHINGTRIPS, {{u"TripNumber", I(2)}});
  AddPlainRow(IDTABLEPRFISHINGTRIPCOST, {{u"FishingTripID", I(second)}, {u"CostGroup", S(u"9")}});
  auto trips = Open<TTablePrFishingTrips>();
  int ownScrolls = 0;
  // Installed before any detail is linked, so linking and unlinking have to keep calling it beside
  // their own work.
  trips->InternalAfterScroll = [&ownScrolls](TvqTable&) { ++ownScrolls; };
  auto crew = Open<TTablePrCrew>();
  auto costs = Open<TTablePrFishingTripCost>();
  crew->LinkMaster(trips.get());
  costs->LinkMaster(trips.get());
  trips->SetIndexNumber(0);
  ASSERT_TRUE(trips->Findkey({I(first)}));
  trips->First();
  EXPECT_EQ(costs->Obj()->FishingTripID()->GetAsInteger(), first);

  crew->LinkMaster(nullptr);
  // Findkey and First have already scrolled the table. Counting from zero, one Next must call the
  // handler exactly once: neither dropped nor run twice.
  ownScrolls = 0;
  trips->Next();
  ASSERT_EQ(trips->Obj()->RecordId()->GetAsInteger(), second);
  EXPECT_EQ(costs->Obj()->FishingTripID()->GetAsInteger(), second);
  EXPECT_EQ(costs->Obj()->CostGroup()->GetAsString(), u"9");
  EXPECT_EQ(ownScrolls, 1);
  EXPECT_EQ(crew->Master(), nullptr);
  EXPECT_EQ(costs->Master(), trips.get());

  // A new cost belongs to the linked trip; a freed trip lets its details go.
  costs->Insert();
  EXPECT_EQ(costs->Obj()->FishingTripID()->GetAsInteger(), second);
  costs->Cancel();
  // As trips is declared before costs, it would normally be destroyed after it. Freeing it early
  // makes the detail outlive its master, and the detail must then hold null instead of a dangling
  // pointer.
  trips.reset();
  EXPECT_EQ(costs->Master(), nullptr);
}

}  // namespace
}  // namespace brennic::test
