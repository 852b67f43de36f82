// Catch divisions with their catches and wage-scale percentage rows: the values a division
// shows, the totals its catches keep in the same transaction, the percentage rows seeded from the
// trip's ship, and the deletes that take a division's catches and percentage rows with it.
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
#include "tables/pr/catch_division_tables.h"
#include "tables/pr/catch_table.h"
#include "tables/pr/fishing_trip_table.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

Variant D(double value) { return Variant::Double(value); }

// Rows in the three tables over the whole company, not one trip. Comparing by value lets a test
// state its result as the counts before, less what a delete should take.
struct DivisionRowCounts {
  int32_t divisions, catches, percentages;
  bool operator==(const DivisionRowCounts&) const = default;
};

// googletest finds this overload by argument-dependent lookup and uses it to print the counts of a
// failed comparison.
void PrintTo(const DivisionRowCounts& c, std::ostream* os) {
  *os << c.divisions << " divisions, " << c.catches << " catches, " << c.percentages
      << " percentage rows";
}

// Builds trips of ship 1010 with divisions, catches and percentage rows. The helpers write plain
// rows, which bring none of the table classes' side effects: no totals are moved and no percentage
// rows seeded. What a test sees of those therefore comes from its own calls on the opened tables.
class CatchDivisions : public PlannedTablesTest {
 protected:
  CatchDivisions()
      : PlannedTablesTest({u"PRFISTRP", u"PRCATDIV", u"PRCDVPCT", u"PRCATCH", u"PRSHPPCT",
                           u"PRCREW", u"PRFTCOST", u"FISHTYPE", u"ARCUST", u"GEGROUPS", u"GECTRLN",
                           u"GECTRLS", u"USERS"}) {
    // Appends the message id to the text, so the expected messages below pin both wording and id.
    // The destructor sets the hook back to null, so later tests get their messages without the id.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // ÞOR is the fish type the catches use; ÝSA is left out and serves as the unknown one.
    AddPlainRow(IDTABLEFISHTYPES, {{u"Code", S(u"ÞOR")}, {u"Description", S(u"Þorskur")}},
                u"COMMON");
    // The ship's percentages per wage scale and LsjLeid code, and another ship's.
    for (const auto& [ship, wageScale, valuePercent, share] :
         {std::tuple{u"1010", u"K1", 70.0, 30.0}, std::tuple{u"1010", u"K2", 65.0, 28.0},
          std::tuple{u"2020", u"K1", 50.0, 20.0}}) {
      // Ship 1010 has two rows and ship 2020 one with other numbers, so a seeding that ignored the
      // ship would give a third row or the values 50 and 20.
      AddPlainRow(IDTABLEPRSHIPDIVPERCENTAGES,
                  {{u"Ship", S(ship)}, {u"KaupskraId", S(wageScale)}, {u"LsjLeid", S(u"L1")},
                   {u"PercentShareValue", D(valuePercent)}, {u"PercentShare", D(share)}});
    }
  }
  ~CatchDivisions() override { MessageFormatHook = nullptr; }

  // multiPercentages decides where the percentages live: false asks for them on the division, true
  // keeps them in rows per wage scale seeded from the ship.
  int32_t AddTrip(bool multiPercentages) {
    return AddPlainRow(IDTABLEPRFISHINGTRIPS,
                       {{u"TripNumber", I(++fTripNumbers)}, {u"Ship", S(u"1010")},
                        {u"MultiPercentages", Variant::Boolean(multiPercentages)}});
  }
  int32_t AddDivision(int32_t trip, double quantity, double value) {
    return AddPlainRow(IDTABLEPRCATCHDIVISION,
                       {{u"FishingTripID", I(trip)}, {u"Customer", S(u"10")},
                        {u"TotalQuantity", D(quantity)}, {u"TotalValue", D(value)}});
  }
  // A division with two catches and a percentage row of its trip.
  int32_t AddFullDivision(int32_t trip) {
    // The totals are given to match the catches below: 10 + 20 is 30, and 30 at 100 is 3000. Plain
    // catch rows do not add to the division, so both numbers have to be kept in step by hand.
    const int32_t division = AddDivision(trip, 30, 3000);
    for (double quantity : {10.0, 20.0}) {
      AddPlainRow(IDTABLEPRCATCH, {{u"CatchDivisionID", I(division)},
                                   {u"FishingTripID", I(trip)}, {u"FishType", S(u"ÞOR")},
                                   {u"Quantity", D(quantity)}, {u"Price", D(100)}});
    }
    AddPlainRow(IDTABLEPRCATCHDIVPERCENTAGES,
                {{u"FishingTripRecID", I(trip)}, {u"CatchDivisionRecID", I(division)},
                 {u"KaupskraId", S(u"K1")}, {u"LsjLeid", S(u"L1")}});
    return division;
  }
  // The table comes back standing on the trip, ready to be a master. EXPECT is used because the
  // ASSERT macros need a function that returns void.
  std::unique_ptr<TTablePrFishingTrips> TripOn(int32_t trip) {
    auto trips = Open<TTablePrFishingTrips>();
    trips->SetIndexNumber(0);
    EXPECT_TRUE(trips->Findkey({I(trip)}));
    return trips;
  }
  // Opens its own tables, so a range or an unfinished edit in the test's tables does not change
  // the counts.
  DivisionRowCounts Counts() {
    auto divisions = database->Factory(IDTABLEPRCATCHDIVISION, u"COMPANY");
    auto catches = database->Factory(IDTABLEPRCATCH, u"COMPANY");
    auto percentages = database->Factory(IDTABLEPRCATCHDIVPERCENTAGES, u"COMPANY");
    return {CountRows(*divisions), CountRows(*catches), CountRows(*percentages)};
  }
  // The stored totals of the division.
  std::pair<double, double> Totals(int32_t division) {
    // Reads through a table of its own, so it shows what was posted and leaves the position of the
    // test's division table alone.
    auto divisions = Open<TTablePrCatchDivision>();
    divisions->SetIndexNumber(0);
    EXPECT_TRUE(divisions->Findkey({I(division)}));
    return {divisions->Obj()->TotalQuantity()->GetAsFloat(),
            divisions->Obj()->TotalValue()->GetAsFloat()};
  }

 private:
  int32_t fTripNumbers = 0;
};

// divisionValue is the total times valuePercent, catchPart is that times percent: 1000000 at 70
// gives 700000, and 30 percent of that 210000. 333.33 at 33.3 gives 110.99889, and 10 percent of
// that 11.099889, which shows the digits are not cut.
struct DivisionValueCase {
  const char* name;
  double totalValue, valuePercent, percent, sickBefore;
  double divisionValue, catchPart, sickAfter;
};

// No rounding: the fields only show 0 decimals.
TEST_F(CatchDivisions, ADivisionShowsItsValuesUnroundedAndTakesItsPercentForTheSick) {
  const DivisionValueCase cases[] = {
      {"the worked example", 1000000, 70, 30, 0, 700000, 210000, 30},
      {"a sick percent of its own stays", 1000000, 70, 30, 12, 700000, 210000, 12},
      {"fractions are kept", 333.33, 33.3, 10, 0, 110.99889, 11.099889, 10},
  };
  const int32_t trip = AddTrip(false);
  auto divisions = Open<TTablePrCatchDivision>();
  const TCatchDivisionValues& values = divisions->Values();
  values.DivisionValue()->SetActive(true);
  values.CatchPart()->SetActive(true);
  divisions->SetIndexNumber(0);
  for (const DivisionValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    divisions->Insert();
    PRCatchDivisionObject& division = *divisions->Obj();
    division.FishingTripID()->SetAsInteger(trip);
    division.TotalValue()->SetAsFloat(c.totalValue);
    division.DivisionValuePercent()->SetAsFloat(c.valuePercent);
    // The sick percent goes in first, because setting the division percent fills it when it is 0:
    // 0 becomes 30, while 12 stays 12.
    division.DivisionSickPercent()->SetAsFloat(c.sickBefore);
    division.DivisionPercent()->SetAsFloat(c.percent);
    EXPECT_DOUBLE_EQ(division.DivisionSickPercent()->GetAsFloat(), c.sickAfter);
    divisions->Post();
    ASSERT_TRUE(divisions->Findkey({division.RecordId()->GetAsVariant()}));
    EXPECT_NEAR(values.DivisionValue()->GetAsFloat(), c.divisionValue, 1e-9);
    EXPECT_NEAR(values.CatchPart()->GetAsFloat(), c.catchPart, 1e-9);
  }
}

struct DivisionCheckCase {
  const char* name;
  bool multiPercentages;
  const char16_t* customer;
  const char16_t* customerName;
  double quantity, valuePercent, percent;
  // The messages in the order they are collected, each ending in the id the hook adds.
  std::vector<String> messages;
  // The field of the first failing check: Customer when everything is missing, TotalQuantity when
  // quantity and percent are. A catch does it the other way and reports its last one.
  const char16_t* focus;
};

TEST_F(CatchDivisions, ADivisionNeedsABuyerItsTotalsAndItsPercentagesUnlessTheyArePerWageScale) {
  const DivisionCheckCase cases[] = {
      {"complete", false, u"10", u"", 5, 70, 30, {}, u""},
      {"a buyer by name alone", false, u" ", u"Kaupandi", 5, 70, 30, {}, u""},
      {"everything missing", false, u" ", u" ", 0, 0, 0,
       {u"Nauðsynlegt að fylla út fiskkaupanda #3029854",
        u"Nauðsynlegt að fylla út magn afla #3029855",
        u"Nauðsynlegt að fylla út skiptaverðmæta prósentu #3029857",
        u"Nauðsynlegt að fylla út skipta prósentu #3029858"},
       u"Customer"},
      {"a missing quantity reports its field", false, u"10", u"", 0, 70, 0,
       {u"Nauðsynlegt að fylla út magn afla #3029855",
        u"Nauðsynlegt að fylla út skipta prósentu #3029858"},
       u"TotalQuantity"},
      {"percentages per wage scale are not asked", true, u"10", u"", 5, 0, 0, {}, u""},
  };
  for (const DivisionCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The trip is declared before the divisions that link to it by raw pointer, so it is destroyed
    // after them.
    auto trips = TripOn(AddTrip(c.multiPercentages));
    auto divisions = Open<TTablePrCatchDivision>();
    // Linked before the insert: the check learns from the trip whether percentages are kept per
    // wage scale.
    divisions->LinkMaster(trips.get());
    divisions->Insert();
    PRCatchDivisionObject& division = *divisions->Obj();
    division.Customer()->SetAsString(c.customer);
    division.CustomerName()->SetAsString(c.customerName);
    division.TotalQuantity()->SetAsFloat(c.quantity);
    division.TotalValue()->SetAsFloat(1000);
    division.DivisionValuePercent()->SetAsFloat(c.valuePercent);
    division.DivisionPercent()->SetAsFloat(c.percent);
    ExpectCollected(*database, *divisions, c.messages, c.focus);
    divisions->Cancel();
  }
}

// With a price of 250, the insert adds 1000 and 250000 to the starting 500 and 100000. The edit
// adds just the difference, 200 and 50000, giving 1700 and 400000, and the delete takes off 1200
// and 300000, which ends at the start again.
struct CatchTotalsCase {
  const char* name;
  bool linked, calcFieldsOff;
  // The totals after the insert (1000 at 250), the edit (to 1200 at 250) and the delete.
  std::pair<double, double> inserted, edited, deleted;
};

// The division starts at 500 and 100000.
TEST_F(CatchDivisions, ACatchMovesItsDivisionsTotalsByWhatItAddsChangesAndTakesAway) {
  const CatchTotalsCase cases[] = {
      {"linked", true, false, {1500, 350000}, {1700, 400000}, {500, 100000}},
      {"linked, calculated fields off", true, true, {1500, 350000}, {1700, 400000},
       {500, 100000}},
      {"no division linked", false, false, {500, 100000}, {500, 100000}, {500, 100000}},
  };
  for (const CatchTotalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t trip = AddTrip(false);
    const int32_t division = AddDivision(trip, 500, 100000);
    auto divisions = Open<TTablePrCatchDivision>();
    divisions->SetIndexNumber(0);
    ASSERT_TRUE(divisions->Findkey({I(division)}));
    auto catches = Open<TTablePrCatch>();
    // Totals must be right even when the table computes no calculated fields, so they cannot lean
    // on the CatchValue activated below.
    if (c.calcFieldsOff) catches->SetBoolProp(tbpDoNotCalcFields, true);
    catches->CatchValue()->SetActive(true);
    if (c.linked) catches->LinkMaster(divisions.get(), trip);
    catches->Insert();
    PRCatchObject& row = *catches->Obj();
    if (c.linked) {
      EXPECT_EQ(row.CatchDivisionID()->GetAsInteger(), division);
      EXPECT_EQ(row.FishingTripID()->GetAsInteger(), trip);
    } else {
      // Without a link the catch names its division just by id, and the division's totals are
      // expected to stay as they were.
      row.CatchDivisionID()->SetAsInteger(division);
    }
    row.FishType()->SetAsString(u"ÞOR");
    row.Quantity()->SetAsFloat(1000);
    row.Price()->SetAsFloat(250);
    catches->Post();
    EXPECT_EQ(Totals(division), c.inserted);
    catches->Edit();
    row.Quantity()->SetAsFloat(1200);
    catches->Post();
    EXPECT_EQ(Totals(division), c.edited);
    catches->Delete();
    EXPECT_EQ(Totals(division), c.deleted);
  }
}

// The writes of a catch post: the catch, then its division; of a catch delete: the division,
// then the catch.
TEST_F(CatchDivisions, AFailedWriteOfTheCatchOrItsDivisionLeavesBothAsTheyWere) {
  const struct {
    const char* name;
    bool deleting;
    // Counts from 0: the writes let through before one is refused. With 1, the first of the two
    // writes is done and has to be taken back.
    int refused;
  } cases[] = {{"the division's post in a new catch's", false, 1},
               {"the catch's own insert", false, 0},
               {"the division's post in a delete", true, 0},
               {"the catch's own delete", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t trip = AddTrip(false);
    const int32_t division = AddFullDivision(trip);
    auto divisions = Open<TTablePrCatchDivision>();
    divisions->SetIndexNumber(0);
    ASSERT_TRUE(divisions->Findkey({I(division)}));
    auto catches = Open<TTablePrCatch>();
    catches->LinkMaster(divisions.get(), trip);
    // Earlier cases leave their rows in the file, so the check compares with a count taken now.
    const int32_t catchesBefore = Counts().catches;
    if (c.deleting) {
      const RefusedWrite refusal(c.refused);
      EXPECT_NE(RaisedMessage([&] { catches->Delete(); }), kNothingRaised);
      EXPECT_TRUE(RefusedWrite::Refused());
    } else {
      catches->Insert();
      catches->Obj()->FishType()->SetAsString(u"ÞOR");
      catches->Obj()->Quantity()->SetAsFloat(5);
      catches->Obj()->Price()->SetAsFloat(7);
      // Set up after the insert and the fields, so the counting starts with the post's own writes.
      const RefusedWrite refusal(c.refused);
      EXPECT_NE(RaisedMessage([&] { catches->Post(); }), kNothingRaised);
      EXPECT_TRUE(RefusedWrite::Refused());
      catches->Cancel();
    }
    EXPECT_EQ(Counts().catches, catchesBefore);
    // The linked division must not be left in edit state by a post that broke off inside it.
    EXPECT_EQ(divisions->State(), dsBrowse);
    EXPECT_EQ(Totals(division), (std::pair<double, double>{30, 3000}));
  }
}

TEST_F(CatchDivisions, PerWageScaleADivisionSeedsItsRowsFromTheShipOnceAndKeepsTheirTotals) {
  auto trips = TripOn(AddTrip(true));
  const int32_t trip = trips->Obj()->RecordId()->GetAsInteger();
  auto divisions = Open<TTablePrCatchDivision>();
  divisions->LinkMaster(trips.get());
  divisions->Insert();
  divisions->Obj()->Customer()->SetAsString(u"10");
  divisions->Obj()->TotalQuantity()->SetAsFloat(100);
  divisions->Obj()->TotalValue()->SetAsFloat(5000);
  // This first post seeds K1 and K2 from the ship's rows, copying the totals 100 and 5000 into
  // both.
  divisions->Post();
  const int32_t division = divisions->Obj()->RecordId()->GetAsInteger();
  // Another division of the trip has rows of its own.
  const int32_t other = AddDivision(trip, 1, 1);
  AddPlainRow(IDTABLEPRCATCHDIVPERCENTAGES,
              {{u"FishingTripRecID", I(trip)}, {u"CatchDivisionRecID", I(other)},
               {u"KaupskraId", S(u"K1")}, {u"LsjLeid", S(u"L1")}});

  auto rows = Open<TTablePrCatchDivPercentages>();
  // This index starts with trip, division and wage scale, as the two ranges set below use it.
  rows->SetIndexNumber(1);
  // The K1 percent is a parameter because the test edits it later; the other percentages stay as
  // the ship has them. Setting the range again on every call also drops the narrower K1 range.
  const auto expectRows = [&](double quantity, double value, double k1Percent) {
    rows->SetRange({I(trip), I(division)});
    const struct {
      const char16_t* wageScale;
      double valuePercent, percent;
    } expected[] = {{u"K1", 70, k1Percent}, {u"K2", 65, 28}};
    rows->First();
    for (const auto& e : expected) {
      SCOPED_TRACE(ToUtf8(e.wageScale));
      ASSERT_FALSE(rows->Eof());
      PRCatchDivPercentagesObject& row = *rows->Obj();
      EXPECT_EQ(row.KaupskraId()->GetAsString(), e.wageScale);
      EXPECT_EQ(row.LsjLeid()->GetAsString(), u"L1");
      EXPECT_DOUBLE_EQ(row.DivisionValuePercent()->GetAsFloat(), e.valuePercent);
      EXPECT_DOUBLE_EQ(row.DivisionPercent()->GetAsFloat(), e.percent);
      EXPECT_DOUBLE_EQ(row.TotalQuantity()->GetAsFloat(), quantity);
      EXPECT_DOUBLE_EQ(row.TotalValue()->GetAsFloat(), value);
      rows->Next();
    }
    EXPECT_TRUE(rows->Eof()) << "one row per ship row";
  };
  expectRows(100, 5000, 30);

  // A percentage edited on the division survives; a catch refreshes the totals.
  rows->SetRange({I(trip), I(division), S(u"K1")});
  rows->First();
  rows->Edit();
  // 30 becomes 99, a value no ship row has, so a second seeding would show.
  rows->Obj()->DivisionPercent()->SetAsFloat(99);
  rows->Post();
  auto catches = Open<TTablePrCatch>();
  catches->LinkMaster(divisions.get(), trip);
  catches->Insert();
  catches->Obj()->FishType()->SetAsString(u"ÞOR");
  catches->Obj()->Quantity()->SetAsFloat(10);
  catches->Obj()->Price()->SetAsFloat(50);
  catches->Post();
  // A catch of 10 at 50 adds 10 and 500: 110 and 5500 in both rows, with the 99 untouched.
  expectRows(110, 5500, 99);
  // Two seeded rows and one of the other division; a second seeding would add more.
  EXPECT_EQ(Counts().percentages, 3);
}

struct DivisionDeleteCase {
  const char* name;
  bool tripLinked, catchesLinked;
};

// The percentage rows go also through a table without a trip: left behind they would belong to
// no division.
TEST_F(CatchDivisions, ADeletedDivisionTakesItsCatchesAndPercentageRowsWithoutTouchingOthers) {
  const DivisionDeleteCase cases[] = {
      {"through a table with the trip and its catches linked", true, true},
      {"through a table with no trip", false, false},
      {"with its catches linked only", false, true},
  };
  for (const DivisionDeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t trip = AddTrip(true);
    // Both divisions hang on the same trip, so a delete that went by trip alone would also empty
    // the kept one.
    const int32_t kept = AddFullDivision(trip);
    const int32_t deleted = AddFullDivision(trip);
    const DivisionRowCounts before = Counts();
    auto trips = TripOn(trip);
    auto divisions = Open<TTablePrCatchDivision>();
    if (c.tripLinked) divisions->LinkMaster(trips.get());
    auto catches = Open<TTablePrCatch>();
    divisions->SetIndexNumber(0);
    ASSERT_TRUE(divisions->Findkey({I(deleted)}));
    if (c.catchesLinked) catches->LinkMaster(divisions.get(), trip);
    divisions->Delete();
    // One full division is one division row, two catches and one percentage row.
    EXPECT_EQ(Counts(), (DivisionRowCounts{before.divisions - 1, before.catches - 2,
                                           before.percentages - 1}));
    EXPECT_EQ(Totals(kept), (std::pair<double, double>{30, 3000}));
  }
}

// However the divisions are reached, a deleted trip leaves none of its catch rows.
TEST_F(CatchDivisions, ADeletedTripTakesItsDivisionsWithTheirCatchesAndPercentageRows) {
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "divisions and catches linked" : "nothing linked");
    const int32_t other = AddTrip(true);
    AddFullDivision(other);
    // Counted with the other trip in place and before the trip to delete exists, so equality shows
    // both that everything of the one is gone and that the other lost nothing.
    const DivisionRowCounts before = Counts();
    const int32_t trip = AddTrip(true);
    AddFullDivision(trip);
    AddFullDivision(trip);
    auto trips = TripOn(trip);
    auto divisions = Open<TTablePrCatchDivision>();
    auto catches = Open<TTablePrCatch>();
    if (linked) {
      divisions->LinkMaster(trips.get());
      // Linking does not range the divisions; this call puts them on the trip.
      divisions->AfterMasterScroll(*trips);
      catches->LinkMaster(divisions.get(), trip);
    }
    trips->Delete();
    EXPECT_EQ(Counts(), before);
  }
}

// The catches hook the division's scrolls; a division registers with its trip but is ranged only
// when asked.
TEST_F(CatchDivisions, CatchesFollowTheirDivisionsScrollsAndADivisionWaitsToBeRangedOnItsTrip) {
  const int32_t trip = AddTrip(false);
  const int32_t first = AddFullDivision(trip);
  const int32_t second = AddDivision(trip, 1, 1);
  AddPlainRow(IDTABLEPRCATCH, {{u"CatchDivisionID", I(second)}, {u"FishType", S(u"ÞOR")}});
  const int32_t otherTrip = AddTrip(false);
  AddDivision(otherTrip, 1, 1);
  auto trips = TripOn(trip);
  auto divisions = Open<TTablePrCatchDivision>();
  int ownScrolls = 0;
  // Set before the catches link themselves to the division's scrolls, so the test can see that
  // their hook keeps the handler already there.
  divisions->InternalAfterScroll = [&ownScrolls](TvqTable&) { ++ownScrolls; };
  divisions->LinkMaster(trips.get());
  EXPECT_EQ(trips->LinkedCatchDivisions(), divisions.get());
  auto catches = Open<TTablePrCatch>();
  catches->LinkMaster(divisions.get(), trip);
  divisions->SetIndexNumber(0);
  ASSERT_TRUE(divisions->Findkey({I(first)}));
  divisions->First();
  EXPECT_EQ(catches->Obj()->CatchDivisionID()->GetAsInteger(), first);
  divisions->Next();
  ASSERT_EQ(divisions->Obj()->RecordId()->GetAsInteger(), second);
  EXPECT_EQ(catches->Obj()->CatchDivisionID()->GetAsInteger(), second);
  EXPECT_GT(ownScrolls, 0) << "the division's own handler still runs";

  // The trip's scrolls move no division until it is ranged.
  trips->SetIndexNumber(0);
  ASSERT_TRUE(trips->Findkey({I(otherTrip)}));
  EXPECT_EQ(divisions->Obj()->RecordId()->GetAsInteger(), second);
  divisions->AfterMasterScroll(*trips);
  EXPECT_EQ(divisions->Obj()->FishingTripID()->GetAsInteger(), otherTrip);
  // Unlinked from the inside out: catches from the division first, then the division from the
  // trip, which afterwards knows no linked divisions.
  catches->LinkMaster(nullptr, trip);
  divisions->LinkMaster(nullptr);
  EXPECT_EQ(trips->LinkedCatchDivisions(), nullptr);
  // The casts show that the database hands out these classes, with their own behaviour, and not
  // plain tables.
  EXPECT_NE(dynamic_cast<TTablePrCatch*>(&tables::PrCatchTable(*database)), nullptr);
  EXPECT_NE(dynamic_cast<TTablePrCatchDivPercentages*>(
                &tables::PRCatchDivPercentagesTable(*database)),
            nullptr);
}

TEST_F(CatchDivisions, ACatchNeedsAKnownFishTypeAQuantityAndAPrice) {
  const struct {
    const char* name;
    const char16_t* fishType;
    double quantity, price;
    // An unknown type gives its own message in place of the one for an empty type: ÝSA is answered
    // with 3027442, not 3027441.
    std::vector<String> messages;
    const char16_t* focus;  // the field of the last failing check
  } cases[] = {
      {"complete", u"ÞOR", 5, 7, {}, u""},
      {"everything missing", u"", 0, 0,
       {u"Nauðsynlegt er að velja fisktegund #3027441", u"Magn má ekki vera 0 #3027459",
        u"Verð má ekki vera 0 #3027460"},
       u"Price"},
      {"an unknown fish type", u"ÝSA", 5, 7, {u"Fisktegund ÝSA er ekki til #3027442"}, u"FishType"},
      {"no quantity", u"ÞOR", 0, 7, {u"Magn má ekki vera 0 #3027459"}, u"Quantity"},
  };
  auto catches = Open<TTablePrCatch>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    catches->Insert();
    PRCatchObject& row = *catches->Obj();
    row.FishType()->SetAsString(c.fishType);
    row.Quantity()->SetAsFloat(c.quantity);
    row.Price()->SetAsFloat(c.price);
    ExpectCollected(*database, *catches, c.messages, c.focus);
    catches->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
