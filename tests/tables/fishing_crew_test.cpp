// The crew of a fishing trip: the dates a crew row takes from its trip, from the fisherman's
// previous trip on the ship and from his overlapping trips, the day counts kept with the dates
// and the status, the checks of a row, and the fisherman who is entered twice.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/string_list.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/fishing_trip_table.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

constexpr int32_t kCrewDateFromLastTrip = 24917;  // PERSISTENT: "PR-CREWDATEFROMLASTFISHINGTRIP"

constexpr int32_t CrewDay(int month, int day) { return 2024 * 65536 + month * 256 + day; }

class FishingCrew : public PlannedTablesTest {
 protected:
  FishingCrew()
      : PlannedTablesTest({u"PRCREW", u"PRFISTRP", u"PRRANKS", u"GEEMPL", u"GEMEMO", u"GEDEFREC",
                           u"GECTRLN", u"GECTRLS", u"USERS"}) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    const struct {
      const char16_t* number;
      const char16_t* name;
      int32_t status;
    } employees[] = {{u"1", u"Jón", 0}, {u"2", u"Gunna", 0}, {u"3", u"Siggi", 0},
                     {u"4", u"Lára", 0}, {u"5", u"Óvirkur", 1}, {u"6", u"Hættur", 2}};
    for (const auto& e : employees) {
      // Stored right-justified, as the employee and crew tables keep the number.
      AddPlainRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(String(11, u' ') + e.number)},
                                       {u"Name", S(e.name)}, {u"Status", I(e.status)}});
    }
    AddPlainRow(IDTABLEPRFISHERMENRANKS,
                {{u"Code", S(u"H")}, {u"Description", S(u"Háseti")}, {u"RankType", I(1)}});
    AddPlainRow(IDTABLEPRFISHERMENRANKS, {{u"Code", S(u"X")}, {u"Description", S(u"Ótegund")}});
    // Fisherman 1's previous trip on the ship ended its harbour leave on 4 March; fisherman 3 is
    // on another ship's trip until 12 March; fisherman 4 is on this trip already.
    const int32_t previous = AddTrip(1, u"1010", CrewDay(3, 1), CrewDay(3, 2), CrewDay(3, 4));
    AddCrewRow(previous, u"1", CrewDay(3, 1), CrewDay(3, 2));
    const int32_t other = AddTrip(2, u"2020", CrewDay(3, 8), CrewDay(3, 12), CrewDay(3, 12));
    AddCrewRow(other, u"3", CrewDay(3, 8), CrewDay(3, 12));
    trip = AddTrip(3, u"1010", CrewDay(3, 10), CrewDay(3, 19), CrewDay(3, 21));
    AddCrewRow(trip, u"4", CrewDay(3, 10), CrewDay(3, 21));
    tripWithoutLeave = AddTrip(4, u"1010", CrewDay(3, 10), CrewDay(3, 19), 0);
  }
  ~FishingCrew() override { MessageFormatHook = nullptr; }

  int32_t AddTrip(int32_t number, const char16_t* ship, int32_t from, int32_t to, int32_t leave) {
    return AddPlainRow(IDTABLEPRFISHINGTRIPS,
                       {{u"TripNumber", I(number)}, {u"Ship", S(ship)}, {u"DateFrom", I(from)},
                        {u"DateTo", I(to)}, {u"VacationEndDate", I(leave)}});
  }
  void AddCrewRow(int32_t onTrip, const char16_t* employee, int32_t from, int32_t to) {
    AddClassRow(IDTABLEPRCREW, {{u"FishingTripID", I(onTrip)}, {u"Employee", S(employee)},
                                {u"FishermenRank", S(u"H")}, {u"DateFrom", I(from)},
                                {u"DateTo", I(to)}});
  }
  // The trip table positioned on the trip of the crew rows under test.
  std::unique_ptr<TTablePrFishingTrips> TripOnTest() {
    auto trips = Open<TTablePrFishingTrips>();
    trips->SetIndexNumber(0);
    EXPECT_TRUE(trips->Findkey({I(trip)}));
    return trips;
  }

  int32_t trip = 0;
  int32_t tripWithoutLeave = 0;
};

// RegisteredDays, VideoDays, OtherDays, FoodDays, RefundFoodDays, SeamenDays.
using CrewDays = std::array<int32_t, 6>;

CrewDays DaysOf(const PRCrewObject& crew) {
  CrewDays days{};
  TvqField* fields[] = {crew.RegisteredDays(), crew.VideoDays(), crew.OtherDays(),
                        crew.FoodDays(),       crew.RefundFoodDays(), crew.SeamenDays()};
  for (size_t i = 0; i < days.size(); ++i) {
    days[i] = fields[i]->GetAsString().empty() ? 0 : fields[i]->GetAsInteger();
  }
  return days;
}

struct CrewCase {
  const char* name;
  bool linked;                // else the row names its trip itself
  int32_t dateFromLastTrip;   // control number 24917
  TypedFieldValues typed;     // one after another, as a user types them
  int32_t dateFrom, dateTo, unregisterDate;
  CrewDays days;
  std::vector<String> messages;  // what Validate collects; none: the row passes
};

TEST_F(FishingCrew, ARowsDatesAndDaysFollowItsTripItsFishermanAndItsStatus) {
  const CrewDays twelve = {12, 12, 0, 12, 12, 12};
  const CrewCase cases[] = {
      {"a linked trip gives its start and the end of its harbour leave", true, 0,
       {{u"Employee", u"2"}, {u"FishermenRank", u"H"}}, CrewDay(3, 10), CrewDay(3, 21), 0,
       twelve, {}},
      {"an unlinked trip without harbour leave gives its end", false, 0,
       {{u"FishingTripID", u"TRIP-WITHOUT-LEAVE"}, {u"Employee", u"2"}, {u"FishermenRank", u"H"}},
       CrewDay(3, 10), CrewDay(3, 19), 0, {10, 10, 0, 10, 10, 10}, {}},
      {"following on from the previous trip on the ship", true, 1,
       {{u"Employee", u"1"}, {u"FishermenRank", u"H"}}, CrewDay(3, 5), CrewDay(3, 21), 0,
       {17, 17, 0, 17, 17, 17}, {}},
      {"the previous trip is not followed with the setting off", true, 0,
       {{u"Employee", u"1"}, {u"FishermenRank", u"H"}}, CrewDay(3, 10), CrewDay(3, 21), 0,
       twelve, {}},
      {"a sick fisherman does not follow on", true, 1,
       {{u"CrewStatus", u"2"}, {u"Employee", u"1"}, {u"FishermenRank", u"H"}}, CrewDay(3, 10),
       CrewDay(3, 21), 0, {0, 12, 12, 12, 12, 12}, {}},
      {"an overlapping trip moves the start past its end", true, 0,
       {{u"Employee", u"3"}, {u"FishermenRank", u"H"}}, CrewDay(3, 13), CrewDay(3, 21), 0,
       {9, 9, 0, 9, 9, 9}, {}},
      {"an absent fisherman keeps the day he left and no dates", true, 0,
       {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"CrewStatus", u"3"}}, 0, 0,
       CrewDay(3, 10), {0, 0, 0, 0, 0, 0}, {}},
      {"a sick fisherman's days are other days", true, 0,
       {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"CrewStatus", u"2"}}, CrewDay(3, 10),
       CrewDay(3, 21), 0, {0, 0, 12, 0, 0, 0}, {}},
      {"back on board fills the registered days and the empty counts", true, 0,
       {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"CrewStatus", u"2"},
        {u"VideoDays", u"5"}, {u"CrewStatus", u"0"}},
       CrewDay(3, 10), CrewDay(3, 21), 0, {12, 5, 0, 12, 12, 12}, {}},
      {"ten days split into registered and other days, with a food day too many", true, 0,
       {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"DateTo", u"19.03.2024"},
        {u"RegisteredDays", u"8"}, {u"OtherDays", u"2"}, {u"FoodDays", u"11"},
        {u"RefundFoodDays", u"11"}, {u"SeamenDays", u"11"}},
       CrewDay(3, 10), CrewDay(3, 19), 0, {8, 10, 2, 11, 11, 11},
       {u"Fjöldi fæðisdaga er ekki réttur miðað við dagsetningar #3029851"}},
      {"an unknown fisherman", true, 0, {{u"Employee", u"9"}, {u"FishermenRank", u"H"}},
       CrewDay(3, 10), CrewDay(3, 21), 0, twelve, {u"Sjómaður 9 er ekki til #3029644"}},
      {"an inactive fisherman", true, 0, {{u"Employee", u"5"}, {u"FishermenRank", u"H"}},
       CrewDay(3, 10), CrewDay(3, 21), 0, twelve, {u"Sjómaður 5 er óvirkur #3029645"}},
      {"a fisherman who left", true, 0, {{u"Employee", u"6"}, {u"FishermenRank", u"H"}},
       CrewDay(3, 10), CrewDay(3, 21), 0, twelve, {u"Sjómaður 6 er hættur #3029646"}},
      {"a fisherman of the crew already", true, 0,
       {{u"Employee", u"4"}, {u"FishermenRank", u"H"}}, CrewDay(3, 10), CrewDay(3, 21), 0,
       twelve, {u"Sjómaðurinn 4 er þegar skráður í áhöfn fyrir þessa veiðiferð #3029940"}},
      {"an unknown rank", true, 0, {{u"Employee", u"2"}, {u"FishermenRank", u"Q"}},
       CrewDay(3, 10), CrewDay(3, 21), 0, twelve, {u"Staðan Q er ekki til #3029941"}},
      {"a rank without type", true, 0, {{u"Employee", u"2"}, {u"FishermenRank", u"X"}},
       CrewDay(3, 10), CrewDay(3, 21), 0, twelve,
       {u"Staðan X - Ótegund á sjómanni            2 - Gunna er ekki með neina tegund skráða. "
        u"#3029942"}},
      {"an end before the start", true, 0,
       {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"DateTo", u"09.03.2024"}},
       CrewDay(3, 10), CrewDay(3, 9), 0, twelve,
       {u"Dagsetning frá verður að vera á undan dagsetningu til #3029581",
        u"Fjöldi skráningardaga er ekki réttur miðað við dagsetningar #3029849",
        u"Fjöldi áskriftardaga er ekki réttur miðað við dagsetningar #3029850"}},
  };
  for (const CrewCase& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kCrewDateFromLastTrip, c.dateFromLastTrip);
    auto trips = TripOnTest();
    auto crew = Open<TTablePrCrew>();
    if (c.linked) crew->LinkMaster(trips.get());
    crew->Insert();
    for (const auto& [field, value] : c.typed) {
      const bool tripId = String(field) == u"FishingTripID";
      crew->vqFieldByName(field)->SetAsString(
          tripId ? FromUtf8(std::to_string(tripWithoutLeave)) : String(value));
    }
    const PRCrewObject& row = *crew->Obj();
    EXPECT_EQ(row.DateFrom()->GetAsInteger(), c.dateFrom);
    EXPECT_EQ(row.DateTo()->GetAsInteger(), c.dateTo);
    EXPECT_EQ(row.UnregisterDate()->GetAsInteger(), c.unregisterDate);
    EXPECT_EQ(DaysOf(row), c.days);
    EXPECT_EQ(CollectedMessages(CollectValidation(*database, *crew).text), c.messages);
    crew->Cancel();
  }
}

// Later checks keep the field of an earlier one, except the subscription days, which take it.
TEST_F(FishingCrew, ACollectedRefusalPointsAtTheFirstFieldButTheSubscriptionDaysTakeIt) {
  auto trips = TripOnTest();
  auto crew = Open<TTablePrCrew>();
  crew->LinkMaster(trips.get());
  const struct {
    TypedFieldValues typed;
    const char16_t* focus;
  } cases[] = {
      {{{u"Employee", u"2"}, {u"FishermenRank", u"Q"}, {u"RegisteredDays", u"3"}},
       u"FishermenRank"},
      {{{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"DateTo", u"09.03.2024"}},
       u"VideoDays"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.focus));
    crew->Insert();
    Fill(*crew, c.typed);
    EXPECT_EQ(CollectValidation(*database, *crew).focus, c.focus);
    crew->Cancel();
  }
}

TEST_F(FishingCrew, TheDefaultsLeaveTheDateThatIsBeingChanged) {
  auto trips = TripOnTest();
  auto crew = Open<TTablePrCrew>();
  crew->LinkMaster(trips.get());
  PRCrewObject* row = nullptr;
  const struct {
    TCrewDateChanging changing;
    int32_t dateFrom, dateTo;
  } cases[] = {{{true, false}, 0, CrewDay(3, 21)},
               {{false, true}, CrewDay(3, 10), 0},
               {{false, false}, CrewDay(3, 10), CrewDay(3, 21)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.changing.dateFrom << c.changing.dateTo);
    crew->Insert();  // a new row takes its defaults at once: empty them again
    row = crew->Obj();
    crew->AssignValueNoChangeEvent(row->DateFrom(), Variant::Integer(0));
    crew->AssignValueNoChangeEvent(row->DateTo(), Variant::Integer(0));
    crew->ApplyCrewDateDefaults(c.changing);
    EXPECT_EQ(row->DateFrom()->GetAsInteger(), c.dateFrom);
    EXPECT_EQ(row->DateTo()->GetAsInteger(), c.dateTo);
    crew->Cancel();
  }
}

TEST_F(FishingCrew, AStartAfterTheTripsIsAWarningAndRefusesNothing) {
  auto trips = TripOnTest();
  auto crew = Open<TTablePrCrew>();
  crew->LinkMaster(trips.get());
  crew->Insert();
  Fill(*crew, {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"DateFrom", u"12.03.2024"}});
  StringList warnings;
  EXPECT_EQ(RaisedMessage([&] { crew->Validate(&warnings); }), kNothingRaised);
  ASSERT_EQ(warnings.Count(), 1);
  EXPECT_EQ(warnings[0],
            u"Dagsetning frá hjá áhafnarmeðlim            2 er síðar en byrjun veiðiferðar "
            u"#3036523");
  crew->Cancel();
}

TEST_F(FishingCrew, AFishermanAddedTwiceIsRefusedAtOnceAndANewOneIsStoredWithHisDays) {
  auto trips = TripOnTest();
  auto crew = Open<TTablePrCrew>();
  crew->LinkMaster(trips.get());
  crew->Insert();
  Fill(*crew, {{u"Employee", u"4"}, {u"FishermenRank", u"H"}});
  EXPECT_EQ(RaisedMessage([&] { crew->Post(); }),
            u"[PRCREW.DAT] Sjómaðurinn 4 - Lára er þegar skráður í áhöfn fyrir þessa veiðiferð #3029586");
  crew->Cancel();

  crew->Insert();
  Fill(*crew, {{u"Employee", u"2"}, {u"FishermenRank", u"H"}, {u"OtherDays", u"3"}});
  crew->Post();
  const String stored = crew->Obj()->Employee()->GetAsString();
  crew->SetIndexNumber(4);
  ASSERT_TRUE(crew->Findkey({I(trip), Variant::Str(stored)}));
  EXPECT_EQ(DaysOf(*crew->Obj()), (CrewDays{12, 12, 0, 12, 12, 12}));
}

// A fisherman or rank left blank is asked for by its label; the blank rank, like the other later
// checks, keeps the field of a blank fisherman before it.
TEST_F(FishingCrew, ABlankFishermanOrRankIsAskedForByItsLabel) {
  auto trips = TripOnTest();
  auto crew = Open<TTablePrCrew>();
  crew->LinkMaster(trips.get());
  const String fillIn = u"Nauðsynlegt að fylla út  #3029580";
  const String employee = fillIn + crew->Obj()->Employee()->DisplayLabel();
  const String rank = fillIn + crew->Obj()->FishermenRank()->DisplayLabel();
  const struct {
    const char* name;
    TypedFieldValues typed;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {"a blank fisherman", {{u"Employee", u"  "}, {u"FishermenRank", u"H"}}, {employee},
       u"Employee"},
      {"a blank rank", {{u"Employee", u"2"}, {u"FishermenRank", u" "}}, {rank}, u"FishermenRank"},
      {"both blank", {{u"Employee", u""}, {u"FishermenRank", u""}}, {employee, rank}, u"Employee"},
      {"a blank fisherman and an unknown rank", {{u"Employee", u""}, {u"FishermenRank", u"Q"}},
       {employee, u"Staðan Q er ekki til #3029941"}, u"Employee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    crew->Insert();
    Fill(*crew, c.typed);
    const CollectedValidation collected = CollectValidation(*database, *crew);
    EXPECT_EQ(CollectedMessages(collected.text), c.messages);
    EXPECT_EQ(collected.focus, c.focus);
    crew->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
