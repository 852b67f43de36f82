// Booking numbers from the series of their booking type, resource-booking numbers from the
// booking's control row, giving a number back, the booking types and switches; and processes
// that take and give back numbers at the same moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/numbering_race.h"
#include "companydb/thread_databases.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "support/enum_value_source_guard.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic {
namespace {

using test_support::I;
using test_support::S;
using BookingType = TComboBox_EMBookingTypes;

const std::vector<String> kBookingTables{u"EMBOOK", u"EMBOTYPE", u"EMBCTRL"};

// Company ALFA with the booking tables, two hotel codes (H and V), one seminar code, the hotel
// series at 1041 and booking B1; a database connected to it.
struct Bookings {
  Bookings()
      : company(
            [](sample::CompanyPlan& plan) {
              plan.rows.push_back({u"GENUMBER", {test::SeriesRow(u"EM-HotelBookingNumber", 1041)}});
              plan.controlNumbers.push_back({u"EM-USEHOTELBOOKINGS", 0});
              plan.controlNumbers.push_back({u"EM-USECOURSEBOOKINGS", 1});
            },
            kBookingTables) {
    InstallVocabulary();  // a booking type's message shows its text
    company.Connect(db);
    Add(IDTABLEEMBOOKINGTYPE, {{u"Code", S(u"HOT")}, {u"BookingType", I(3)},
                               {u"BookingNumberPrefix", S(u"H")}, {u"LabelColor", I(255)}});
    Add(IDTABLEEMBOOKINGTYPE, {{u"Code", S(u"VET")}, {u"BookingType", I(3)},
                               {u"BookingNumberPrefix", S(u"V")}});
    Add(IDTABLEEMBOOKINGTYPE, {{u"Code", S(u"NAM")}, {u"BookingType", I(1)}});
    b1 = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}, {u"LabelColor", I(7)},
                                {u"BookingType", I(3)}});
  }
  int32_t Add(int32_t tableId, test::FieldValues values) {
    return test::InsertRowInto(*db.Factory(tableId, u"COMPANY"), values);
  }
  int32_t ControlRows() {
    TvqTable& control = tables::EMBookingControlTable(db);
    control.ResetRecordCount();
    return control.GetRealRecordCount();
  }

  test::RegistryShutdown shutdown;
  test_support::EnumValueSourceGuard valueLists;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
  int32_t b1 = 0;
};

TEST(BookingNumbering, NumbersTypesAndSwitchesAnswerAsTheirRowsSay) {
  Bookings f;
  TvqDefaultDatabase& db = f.db;
  struct Case {
    const char* what;
    std::function<String()> call;
    String expected;
  };
  auto n = [](int32_t value) { return IntToStr(value); };
  const Case cases[] = {
      {"a peek shows the next hotel number", [&] { return db.GetNextEMBookingNumber(u"HOT", false); }, u"H1041"},
      {"and a second peek the same", [&] { return db.GetNextEMBookingNumber(u"HOT", false); }, u"H1041"},
      {"nothing was drawn", [&] { return n(db.GetCurrentEMBookingNumberTail(BookingType::_cbEMEtHotelBooking)); }, u"1041"},
      {"both hotel codes share one series", [&] { return db.GetNextEMBookingNumber(u"HOT", true); }, u"H1042"},
      {"the other code", [&] { return db.GetNextEMBookingNumber(u"VET", true) ; }, u"V1043"},
      {"the type form takes the first code", [&] { return db.GetNextEMBookingNumber(BookingType::_cbEMEtHotelBooking, true); }, u"H1044"},
      {"an empty prefix gives the bare number", [&] { return db.GetNextEMBookingNumber(u"NAM", true); }, u"1"},
      {"a reservation number is plain", [&] { return db.GetNextEMReservationNumber(); }, u"1"},
      {"a missing code raises", [&] { return db.GetNextEMBookingNumber(u"XXX", true); }, u"Bókunartegund \"XXX\" er ekki til."},
      {"a missing type raises", [&] { return db.GetNextEMBookingNumber(BookingType::_cbEMEtConference, true); }, u"Bókunartegund með tegundina Ráðstefnubókun er ekki til"},
      {"and draws no conference number", [&] { return n(db.GetCurrentEMBookingNumberTail(BookingType::_cbEMEtConference)); }, u"0"},
      {"two codes of a type: no default code", [&] { return db.GetDefaultEMBookingTypeCode(BookingType::_cbEMEtHotelBooking); }, u""},
      {"one code: the default", [&] { return db.GetDefaultEMBookingTypeCode(BookingType::_cbEMEtSeminar); }, u"NAM"},
      {"codes of a type", [&] { return n(db.GetEMBookingTypeCount(BookingType::_cbEMEtHotelBooking)); }, u"2"},
      {"first code of a type", [&] { return db.GetEMBookingTypeCode(BookingType::_cbEMEtHotelBooking); }, u"HOT"},
      {"colour of the first code", [&] { return n(db.GetEMBookingTypeColor(BookingType::_cbEMEtHotelBooking)); }, u"255"},
      {"colour of a type without a code", [&] { return n(db.GetEMBookingTypeColor(BookingType::_cbEMEtEvent)); }, u"0"},
      {"a booking's colour", [&] { return n(db.EMBookingColor(u"B1")); }, u"7"},
      {"a missing booking's colour", [&] { return n(db.EMBookingColor(u"B9")); }, u"-1"},
      {"a booking's type by number", [&] { return n(db.GetEMBookingType(u"B1")); }, u"3"},
      {"a missing booking's type", [&] { return n(db.GetEMBookingType(u"B9")); }, u"0"},
      {"the raising form", [&] { return n(db.EMBookingType(u"B9")); }, u"Bókunarnúmer \"B9\" er ekki til."},
      {"hotel bookings off", [&] { return String(db.UseHotelBookings() ? u"on" : u"off"); }, u"off"},
      {"course bookings on", [&] { return String(db.UseCourseBookings() ? u"on" : u"off"); }, u"on"},
  };
  for (const Case& c : cases) {
    String answer;
    const String raised = test::RaisedMessage([&] { answer = c.call(); });
    EXPECT_EQ(raised == test::kNothingRaised ? answer : raised, c.expected) << c.what;
  }
}

TEST(BookingNumbering, OnlyTheLastNumberIssuedIsGivenBackAndNeverBelowZero) {
  Bookings f;
  TvqDefaultDatabase& db = f.db;
  const auto hotel = BookingType::_cbEMEtHotelBooking;
  EXPECT_EQ(db.GetNextEMBookingNumber(u"HOT", true), u"H1042");
  db.DecNextEMBookingNumber(hotel, 1041);  // not the last one issued: nothing
  EXPECT_EQ(db.GetCurrentEMBookingNumberTail(hotel), 1042);
  db.DecNextEMBookingNumber(hotel, 1042);
  db.DecNextEMBookingNumber(hotel, 1042);  // the same number twice: once
  EXPECT_EQ(db.GetCurrentEMBookingNumberTail(hotel), 1041);

  EXPECT_EQ(f.ControlRows(), 0);
  EXPECT_EQ(db.GetNextEMResourceBookingNumber(f.b1, false), 1);  // a peek makes the row
  EXPECT_EQ(f.ControlRows(), 1);
  EXPECT_EQ(db.GetNextEMResourceBookingNumber(u"B1", true), 1);
  EXPECT_EQ(db.GetNextEMResourceBookingNumber(f.b1, true), 2);
  EXPECT_EQ(db.GetNextEMResourceBookingNumber(u"B9", true), 0);
  const struct {
    int32_t givenBack;
    int32_t next;  // the number the next request would get
  } giveBacks[] = {{1, 3}, {2, 2}, {2, 2}, {1, 1}, {0, 1}, {-1, 1}};
  for (const auto& g : giveBacks) {
    db.DecNextEMResourceBookingNumber(u"B1", g.givenBack);
    EXPECT_EQ(db.GetNextEMResourceBookingNumber(f.b1, false), g.next) << g.givenBack;
  }
  EXPECT_EQ(f.ControlRows(), 1);
  TvqTable& control = tables::EMBookingControlTable(db);
  EXPECT_EQ(control.vqFieldByName(u"Count")->GetAsInteger(), 0);
  EXPECT_EQ(control.State(), dsBrowse);
}

TEST(BookingNumbering, TheRefreshFlagNeedsTheControlRow) {
  Bookings f;
  TvqDefaultDatabase& db = f.db;
  db.SetRefreshBookingPending(f.b1, true);  // no control row: nothing
  EXPECT_FALSE(db.IsRefreshBookingPending(f.b1));
  EXPECT_EQ(f.ControlRows(), 0);
  db.GetNextEMResourceBookingNumber(f.b1, false);
  db.SetRefreshBookingPending(f.b1, true);
  EXPECT_TRUE(db.IsRefreshBookingPending(f.b1));
  db.SetRefreshBookingPending(f.b1, false);
  EXPECT_FALSE(db.IsRefreshBookingPending(f.b1));
}

// Each child draws resource-booking numbers of booking B1 in rounds that start in all children at
// once, and gives back the number of every third round.
TEST(BookingNumberingChild, Draw) {
  bool raced = false;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process tests only";
    raced = test::RunRaceRounds([&db](int, bool giveBack) {
      const int32_t number = db.GetNextEMResourceBookingNumber(u"B1", true);
      if (giveBack) db.DecNextEMResourceBookingNumber(u"B1", number);
      return std::to_string(number);
    });
  }
  ShutdownDatabaseRegistry();
  std::_Exit(raced ? 0 : 3);
}

// No number is kept twice, and the series ends where the draws leave it: above every kept number,
// with every number up to it handed out (a number given back while it was the last is drawn again,
// one given back after another draw is lost, never handed out twice).
TEST(BookingNumberProcesses, NeverKeepTheSameNumberAndTheSeriesEndsOnTheirDraws) {
  Bookings f;
  const String root = f.company.installation.Root();
  ASSERT_TRUE(test::RunChildren(f.company, test::kRacers, "BookingNumberingChild.Draw",
                                test::RaceEnvironment(root, test::kRacers)));
  const test::RaceDraws draws = test::ReadRaceDraws(root, test::kRacers);
  EXPECT_EQ(draws.draws, test::kRacers * test::kRaceRounds);
  int keptMost = 0;
  for (const auto& [number, times] : draws.kept) {
    EXPECT_EQ(times, 1) << number << " kept " << times << " times";
    keptMost = std::max(keptMost, std::stoi(number));
  }
  const int32_t last = f.db.GetNextEMResourceBookingNumber(f.b1, false) - 1;
  EXPECT_GE(last, keptMost);
  for (int32_t number = 1; number <= last; ++number) {
    EXPECT_TRUE(draws.drawn.contains(std::to_string(number))) << number << " was never handed out";
  }
  EXPECT_EQ(f.ControlRows(), 1);
}

}  // namespace
}  // namespace brennic
