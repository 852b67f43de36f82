// The booking index built whole from the hotels' bookings and resource bookings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_index.h"
#include "tables/em/booking_tables.h"
#include "upgrade/booking_days.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Builds the booking index for two small hotels, through upgrade step 286 or directly through
// TBookingIndexUtils, and compares the whole index table as text. The fixture stores owners,
// bookings, resource bookings and one old index row in a fixed order, because the expected texts
// and key lookups rely on the record ids this gives. Tests then build again after changes,
// interrupt or fail a build, index record by record, or delete selected rows. Comparing whole
// tables also reveals rows that should have gone or stayed.
constexpr int32_t kUseBookingIndex = 25773;
// The step turns this second setting on together with the index switch, and leaves both absent
// when it fails.
constexpr int32_t kUseNewHotelWizard = 25769;

// The caller must have the row in Append or Edit, and must post it afterwards.
void Set(TvqTable& table, const char16_t* field, const Variant& value) {
  table.vqFieldByName(field)->SetAsVariant(value);
}

// One index row as text: owner/kind booking(record id) resource-booking group resource day
// reserved owner-number.
std::vector<String> IndexRows(TvqDefaultDatabase& database) {
  // Rows come in the order of index 0, which in these tests is the order of insertion: a row that
  // is removed and built again moves to the end.
  std::vector<String> rows;
  const auto index = database.Factory<TTableEMBookingIndex>();
  index->SetIndexNumber(0);
  auto text = [&](const char16_t* field) { return index->vqFieldByName(field)->GetAsString(); };
  for (index->First(); !index->Eof(); index->Next()) {
    // "1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1" reads as owner 1, kind 1, booking B1 with record id
    // 1, resource booking 1, group DBL, room 101, the day, one reserved, hotel H1. Kind 0 is a
    // booking's own row, kind 1 a resource booking with a room, and kind 2 one without. Empty
    // fields keep their separators, which explains the runs of spaces and the trailing blank in
    // expected rows.
    rows.push_back(
        text(u"ResourceOwnerRecId") + u"/" + text(u"IndexBookingType") + u" " +
        text(u"BookingNumber") + u"(" + text(u"BookingRecID") + u") " +
        text(u"ResourceBookingRecId") + u" " + text(u"GroupId") + u" " + text(u"ResourceCode") +
        u" " + FormatDateTime(u"dd.mm hh:nn", index->vqFieldByName(u"DateIndex")->GetAsDateTime()) +
        u" " + text(u"Reserved") + u" " + text(u"ResourceOwnerNumber"));
  }
  return rows;
}

// Members are public because the free helper functions and the lambdas of the rebuild cases work
// on the installation from outside the class.
class BookingIndexStep : public ::testing::Test {
 public:
  // The order of the appends matters: H1 and H2 get record ids 1 and 2, the bookings 1 to 3, and
  // the resource bookings 1 and 2. A row inserted in between would shift the ids that the tests
  // use as keys.
  void SetUp() override {
    const auto owners = alfa.database.Factory<TTableEMResourceGroupOwner>();
    for (const char16_t* hotel : {u"H1", u"H2"}) {
      owners->Append();
      Set(*owners, u"Number", Variant::Str(hotel));
      Set(*owners, u"OwnerType", Variant::Integer(1));
      owners->Post();
    }
    // Stored rows, the step's input: a booking table's own defaults and field rules would ask
    // registers this company does not hold.
    const auto bookings = alfa.database.Factory(IDTABLEEMBOOKING, u"COMPANY");
    // B1 runs from midnight to midnight and gives three index days, the 10th, 11th and 12th. B3
    // steps from the 10th at 14:00 and gives two, since the 12th at 14:00 lies after its end at
    // 12:00. B2 gives none.
    const struct {
      const char16_t* number;
      int32_t type;
      const char16_t* hotel;
      TDateTime from, to;
    } bookingRows[] = {
        {u"B1", 3, u"H1", January(10), January(12)},
        {u"B2", 1, u"H1", January(10), January(12)},  // a seminar, not a hotel booking
        {u"B3", 3, u"H2", January(10, 14), January(12, 12)},
    };
    for (const auto& row : bookingRows) {
      bookings->Append();
      Set(*bookings, u"BookingNumber", Variant::Str(row.number));
      Set(*bookings, u"BookingType", Variant::Integer(row.type));
      Set(*bookings, u"MasterResourceGroupOwnerNumber", Variant::Str(row.hotel));
      Set(*bookings, u"DateFrom", Variant::Date(row.from));
      Set(*bookings, u"DateTo", Variant::Date(row.to));
      bookings->Post();
    }
    const auto resourceBookings = alfa.database.Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
    // The first row covers two days and the second one day. B9 has no booking, so its index row
    // shows -1 as the booking's record id.
    const struct {
      const char16_t* booking;
      const char16_t* group;
      const char16_t* resource;
      int32_t owner, reserved;
      TDateTime from, to;
    } resourceRows[] = {
        {u"B1", u"DBL", u"101", 1, 1, January(10), January(11)},
        // A group booking under a booking number that has no booking.
        {u"B9", u"SGL", u"", 2, 3, January(5), January(5)},
    };
    for (const auto& row : resourceRows) {
      resourceBookings->Append();
      Set(*resourceBookings, u"BookingNumber", Variant::Str(row.booking));
      Set(*resourceBookings, u"GroupId", Variant::Str(row.group));
      Set(*resourceBookings, u"ResourceCode", Variant::Str(row.resource));
      Set(*resourceBookings, u"ResourceOwnerRecId", Variant::Integer(row.owner));
      Set(*resourceBookings, u"NumberOfResourcesReserved", Variant::Integer(row.reserved));
      Set(*resourceBookings, u"DateFrom", Variant::Date(row.from));
      Set(*resourceBookings, u"DateTo", Variant::Date(row.to));
      resourceBookings->Post();
    }
    // An index row of an earlier build: kept, with only its reserved count refreshed.
    const auto index = alfa.database.Factory<TTableEMBookingIndex>();
    // This row already covers resource booking 1 on the 10th, so a build adds only the 11th. Group
    // OLD, booking record id 0 and the empty hotel number survive, while the count goes from 9 to
    // 1.
    index->Append();
    Set(*index, u"ResourceOwnerRecId", Variant::Integer(1));
    Set(*index, u"IndexBookingType", Variant::Integer(1));
    Set(*index, u"ResourceBookingRecId", Variant::Integer(1));
    Set(*index, u"DateIndex", Variant::Date(January(10)));
    Set(*index, u"BookingNumber", Variant::Str(u"B1"));
    Set(*index, u"GroupId", Variant::Str(u"OLD"));
    Set(*index, u"Reserved", Variant::Integer(9));
    index->Post();
  }

  // The company stands one version before the step under test, with just the index, resource
  // booking, booking and owner files.
  StepInstallation alfa{AlfaAt(285), {u"EMBINDEX", u"EMRBOOK", u"EMBOOK", u"EMRGOWN"}};
};

// The index after the step: each day of each hotel's bookings and resource bookings once.
const std::vector<String> kIndexAfterStep = {
    u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
    u"1/0 B1(1) 0   10.01 00:00 0 H1",  u"1/0 B1(1) 0   11.01 00:00 0 H1",
    u"1/0 B1(1) 0   12.01 00:00 0 H1",  u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2",
    u"2/0 B3(3) 0   10.01 14:00 0 H2",  u"2/0 B3(3) 0   11.01 14:00 0 H2",
};

TEST_F(BookingIndexStep, IndexesEveryDayOfEachHotelsBookingsOnceAndSwitchesTheIndexOn) {
  const std::vector<String>& expected = kIndexAfterStep;
  alfa.Run(286);
  EXPECT_EQ(IndexRows(alfa.database), expected);
  for (const int32_t setting : {kUseBookingIndex, kUseNewHotelWizard}) {
    // Existence is checked apart from the value, so the step must have stored both settings.
    EXPECT_TRUE(alfa.database.GetGeCtrlNumberExists(setting));
    EXPECT_EQ(alfa.database.GetGeCtrlNumber(setting), 1);
  }
  // Running the step again over its own result must neither duplicate nor drop a row.
  alfa.Run(286);
  EXPECT_EQ(IndexRows(alfa.database), expected);
}

// Both hotels' rows count, not only those of the hotel walked last.
TEST_F(BookingIndexStep, TheAllHotelsRebuildCountsTheRowsOfEveryHotel) {
  TBookingIndexUtils bookingIndex;
  // Starting at -1 shows that the call itself sets both counts, even when the result is 0.
  int32_t inserted = -1;
  int32_t updated = -1;
  // The range from 0 to the largest double leaves no booking date out.
  bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max(), inserted, updated);
  // H1: the resource booking's second day and the booking's three; H2: one day and two.
  EXPECT_EQ(inserted, 7);
  // Resource booking 1 had its old row refreshed in this build, yet it is not counted as updated,
  // because it also gained a row.
  EXPECT_EQ(updated, 0);
  bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max(), inserted, updated);
  EXPECT_EQ(inserted, 0);
  // Updates count records and not rows: two resource bookings and the hotel bookings B1 and B3
  // make 4, although the index holds 8 rows.
  EXPECT_EQ(updated, 4) << "each booking and resource booking of both hotels";
}

// Changes made after a first build of the index, and the rows a second build leaves. The rows
// of the first build are those of IndexesEveryDayOfEachHotelsBookingsOnceAndSwitchesTheIndexOn.
class BookingIndexRebuild;
// The rows are the complete index after the second build, in stored order, and the two counts
// belong to that build alone.
struct RebuildCase {
  const char* name;
  std::function<void(BookingIndexRebuild&)> change;
  std::vector<String> rows;
  int32_t inserted, updated;
};

// GoogleTest finds this overload by the type's namespace and prints the case's sentence where it
// would otherwise dump the struct's bytes.
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BookingIndexRebuild : public BookingIndexStep,
                            public ::testing::WithParamInterface<RebuildCase> {
 public:
  // The key must fit the chosen index: 0 takes a record id, and 1 on the booking table takes a
  // booking number. A failed assertion leaves only this function, and the test goes on with the
  // row unchanged.
  void Change(int32_t tableId, int32_t index, const Variant& key, const char16_t* field,
              const Variant& value) {
    const auto table = alfa.database.Factory(tableId, u"COMPANY");
    table->SetIndexNumber(index);
    ASSERT_TRUE(table->Findkey({key}));
    table->Edit();
    Set(*table, field, value);
    table->Post();
  }
};

TEST_P(BookingIndexRebuild, ASecondBuildFollowsTheBookingsAsTheyAreNow) {
  TBookingIndexUtils bookingIndex;
  const double end = std::numeric_limits<double>::max();
  // The first build gives the change something stale to leave behind; its counts are not wanted.
  bookingIndex.RebuildIndexes(0, end);
  GetParam().change(*this);
  int32_t inserted = -1;
  int32_t updated = -1;
  bookingIndex.RebuildIndexes(0, end, inserted, updated);
  EXPECT_EQ(IndexRows(alfa.database), GetParam().rows);
  EXPECT_EQ(inserted, GetParam().inserted);
  EXPECT_EQ(updated, GetParam().updated);
}

// An index row of a resource booking that no longer exists: no walk reaches it.
void AddRowOfAGoneResourceBooking(BookingIndexStep& t) {
  const auto index = t.alfa.database.Factory<TTableEMBookingIndex>();
  index->Append();
  Set(*index, u"ResourceOwnerRecId", Variant::Integer(1));
  Set(*index, u"IndexBookingType", Variant::Integer(1));
  // No resource booking has record id 77, while owner 1 does exist. The row can thus be recognised
  // as stale only by its missing resource booking.
  Set(*index, u"ResourceBookingRecId", Variant::Integer(77));
  Set(*index, u"DateIndex", Variant::Date(January(20)));
  index->Post();
}

// A hotel booking indexed under a third hotel, H3, that is then deleted: the booking stays,
// naming a hotel that is gone, and no hotel's pass reaches its rows.
void AddRowsOfAGoneHotel(BookingIndexStep& t) {
  const auto owners = t.alfa.database.Factory(IDTABLEEMRESOURCEGROUPOwner, u"COMPANY");
  owners->Append();
  Set(*owners, u"Number", Variant::Str(u"H3"));
  Set(*owners, u"OwnerType", Variant::Integer(1));
  owners->Post();
  const auto bookings = t.alfa.database.Factory(IDTABLEEMBOOKING, u"COMPANY");
  bookings->Append();
  Set(*bookings, u"BookingNumber", Variant::Str(u"B7"));
  Set(*bookings, u"BookingType", Variant::Integer(3));
  Set(*bookings, u"MasterResourceGroupOwnerNumber", Variant::Str(u"H3"));
  Set(*bookings, u"DateFrom", Variant::Date(January(20)));
  Set(*bookings, u"DateTo", Variant::Date(January(21)));
  bookings->Post();
  // The build must run while H3 still exists, so that B7 gets real index rows for the 20th and the
  // 21st.
  TBookingIndexUtils(t.alfa.database).RebuildIndexes(0, std::numeric_limits<double>::max());
  // Eight rows of the standard result plus B7's two make 10; without this check the test could
  // pass with nothing to clean up.
  ASSERT_EQ(IndexRows(t.alfa.database).size(), kIndexAfterStep.size() + 2);
  owners->SetIndexNumber(0);
  // H3 is the third owner stored, hence record id 3. That holds for one call per installation, as
  // a second H3 would get another id.
  ASSERT_TRUE(owners->Findkey({Variant::Integer(3)}));
  owners->Delete();
}

// A row filed under no hotel at all, as a booking without one is indexed by its record.
void AddRowOfNoHotel(BookingIndexStep& t) {
  const auto index = t.alfa.database.Factory<TTableEMBookingIndex>();
  index->Append();
  Set(*index, u"ResourceOwnerRecId", Variant::Integer(0));
  Set(*index, u"IndexBookingType", Variant::Integer(0));
  // B2 still exists but is no hotel booking, so looking for deleted bookings would not find this
  // row. Its owner 0 matches no hotel either.
  Set(*index, u"BookingNumber", Variant::Str(u"B2"));
  Set(*index, u"DateIndex", Variant::Date(January(10)));
  index->Post();
}

// A row an earlier build left for a booking that is gone, or under a hotel that is gone, shows
// a room taken that is free: the step leaves only the rows the bookings of the hotels give.
TEST_F(BookingIndexStep, LeavesNoRowOfABookingOrHotelThatIsGone) {
  const struct {
    const char* name;
    std::function<void(BookingIndexStep&)> add;
  } cases[] = {{"a resource booking that is gone", AddRowOfAGoneResourceBooking},
               {"a hotel that is gone", AddRowsOfAGoneHotel},
               {"no hotel", AddRowOfNoHotel}};
  // The cases share one installation, so each starts from the index the previous one left. B7 also
  // remains in the booking table during the last case and must still get no row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.add(*this);
    alfa.Run(286);
    EXPECT_EQ(IndexRows(alfa.database), kIndexAfterStep);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookingIndexRebuild,
    ::testing::Values(
        RebuildCase{"a shortened resource booking loses the days it no longer covers, other "
                    "bookings keep theirs, and a gone resource booking's rows go",
                    [](BookingIndexRebuild& t) {
                      AddRowOfAGoneResourceBooking(t);
                      // The resource booking now ends on the 10th, so its row for the 11th goes.
                      // The hotel booking B1 keeps its own row for that day, and nothing is
                      // inserted, which leaves all four records counted as updates.
                      t.Change(IDTABLEEMRESOURCEBOOKING, 0, Variant::Integer(1), u"DateTo",
                               Variant::Date(January(10)));
                    },
                    {u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/0 B1(1) 0   10.01 00:00 0 H1",
                     u"1/0 B1(1) 0   11.01 00:00 0 H1", u"1/0 B1(1) 0   12.01 00:00 0 H1",
                     u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2", u"2/0 B3(3) 0   10.01 14:00 0 H2",
                     u"2/0 B3(3) 0   11.01 14:00 0 H2"},
                    0,
                    4},
        RebuildCase{"a group booking that got its room is indexed as the room's only",
                    [](BookingIndexRebuild& t) {
                      // With a room the row changes from kind 2 to kind 1. The old row is
                      // replaced, not edited, so the new one stands last and counts as the single
                      // insert; the other three records are updates.
                      t.Change(IDTABLEEMRESOURCEBOOKING, 0, Variant::Integer(2), u"ResourceCode",
                               Variant::Str(u"201"));
                    },
                    {u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
                     u"1/0 B1(1) 0   10.01 00:00 0 H1", u"1/0 B1(1) 0   11.01 00:00 0 H1",
                     u"1/0 B1(1) 0   12.01 00:00 0 H1", u"2/0 B3(3) 0   10.01 14:00 0 H2",
                     u"2/0 B3(3) 0   11.01 14:00 0 H2", u"2/1 B9(-1) 2 SGL 201 05.01 00:00 3 H2"},
                    1,
                    3},
        RebuildCase{"a hotel booking that is gone leaves no row",
                    [](BookingIndexRebuild& t) {
                      const auto bookings = t.alfa.database.Factory(IDTABLEEMBOOKING, u"COMPANY");
                      // Index 1 finds the booking by its number. Deleting B3 leaves three records
                      // to walk, so the update count drops from 4 to 3.
                      bookings->SetIndexNumber(1);
                      ASSERT_TRUE(bookings->Findkey({Variant::Str(u"B3")}));
                      bookings->Delete();
                    },
                    {u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
                     u"1/0 B1(1) 0   10.01 00:00 0 H1", u"1/0 B1(1) 0   11.01 00:00 0 H1",
                     u"1/0 B1(1) 0   12.01 00:00 0 H1", u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2"},
                    0,
                    3},
        RebuildCase{"a shortened hotel booking loses its last day",
                    [](BookingIndexRebuild& t) {
                      // B1 now ends on the 11th and loses its own row for the 12th; its resource
                      // booking has a period of its own and keeps both days.
                      t.Change(IDTABLEEMBOOKING, 1, Variant::Str(u"B1"), u"DateTo",
                               Variant::Date(January(11)));
                    },
                    {u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
                     u"1/0 B1(1) 0   10.01 00:00 0 H1", u"1/0 B1(1) 0   11.01 00:00 0 H1",
                     u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2", u"2/0 B3(3) 0   10.01 14:00 0 H2",
                     u"2/0 B3(3) 0   11.01 14:00 0 H2"},
                    0,
                    4},
        RebuildCase{"a changed count reaches every row of the resource booking",
                    [](BookingIndexRebuild& t) {
                      // Both rows of the resource booking go from 1 to 4, including the old one
                      // whose group is left alone. B1's own rows keep 0, as they carry no reserved
                      // count.
                      t.Change(IDTABLEEMRESOURCEBOOKING, 0, Variant::Integer(1),
                               u"NumberOfResourcesReserved", Variant::Integer(4));
                    },
                    {u"1/1 B1(0) 1 OLD  10.01 00:00 4 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 4 H1",
                     u"1/0 B1(1) 0   10.01 00:00 0 H1", u"1/0 B1(1) 0   11.01 00:00 0 H1",
                     u"1/0 B1(1) 0   12.01 00:00 0 H1", u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2",
                     u"2/0 B3(3) 0   10.01 14:00 0 H2", u"2/0 B3(3) 0   11.01 14:00 0 H2"},
                    0,
                    4},
        RebuildCase{"a period turned back to front keeps no row and counts as an update",
                    [](BookingIndexRebuild& t) {
                      // The period now runs from the 5th back to the 4th and covers no day, so its
                      // only row is removed, yet the record is still among the four updates.
                      t.Change(IDTABLEEMRESOURCEBOOKING, 0, Variant::Integer(2), u"DateTo",
                               Variant::Date(January(4)));
                    },
                    {u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
                     u"1/0 B1(1) 0   10.01 00:00 0 H1", u"1/0 B1(1) 0   11.01 00:00 0 H1",
                     u"1/0 B1(1) 0   12.01 00:00 0 H1", u"2/0 B3(3) 0   10.01 14:00 0 H2",
                     u"2/0 B3(3) 0   11.01 14:00 0 H2"},
                    0,
                    4}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so the sentences
      // cannot serve; the index gives Case0, Case1 and so on.
      return "Case" + std::to_string(info.index);
    });

// A tick answering false ends the first hotel's resource-booking pass at once; its hotel
// bookings are still walked and written, and what was written is kept.
TEST_F(BookingIndexStep, ATickAnsweringFalseEndsOnlyThatPass) {
  TBookingIndexUtils bookingIndex;
  int ticks = 0;
  std::vector<String> told;
  bookingIndex.OnTick = [&](const String& text, bool finishTheRun) {
    if (!finishTheRun) told.push_back(text);
    // Only the first progress call gets false, since 1 != 1 fails and later counts pass. Calls
    // with finishTheRun set are answered true without advancing the counter.
    return finishTheRun || ++ticks != 1;
  };
  bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max());
  // The old row still shows 9 and the 11th is missing for resource booking 1, so the refused tick
  // came before anything was written for that record.
  EXPECT_EQ(
      IndexRows(alfa.database),
      (std::vector<String>{u"1/1 B1(0) 1 OLD  10.01 00:00 9 ", u"1/0 B1(1) 0   10.01 00:00 0 H1",
                           u"1/0 B1(1) 0   11.01 00:00 0 H1", u"1/0 B1(1) 0   12.01 00:00 0 H1",
                           u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2", u"2/0 B3(3) 0   10.01 14:00 0 H2",
                           u"2/0 B3(3) 0   11.01 14:00 0 H2"}));
  // The text is recorded before the answer, so the refused call counts too: resource booking and
  // booking of B1, then B9 and B3.
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[0].rfind(u"B1 ", 0), 0u) << ToUtf8(told[0]);
}

// Each hotel's pass is one transaction: a failure in the second hotel's pass, after it wrote its
// resource booking's day, takes back that hotel's rows and keeps the first hotel's.
TEST_F(BookingIndexStep, AHotelsPassThatFailsPartwayKeepsNoneOfItsRowsAndTheEarlierHotelsAll) {
  TBookingIndexUtils bookingIndex;
  bookingIndex.OnTick = [](const String& text, bool finishTheRun) {
    // B3 is walked after B9 within the second hotel's pass, so B9's row has been written by then
    // and has to be rolled back.
    if (!finishTheRun && text.rfind(u"B3 ", 0) == 0) throw Exception(u"injected");
    return true;
  };
  EXPECT_THROW(bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max()), Exception);
  std::vector<String> firstHotel;
  // Owner 1's rows are picked out by their leading "1/", which gives five, among them the old row
  // with its count already refreshed to 1.
  for (const String& row : kIndexAfterStep) {
    if (row.rfind(u"1/", 0) == 0) firstHotel.push_back(row);
  }
  EXPECT_EQ(IndexRows(alfa.database), firstHotel);
  // The exception must not leave the failed pass's transaction open.
  EXPECT_FALSE(alfa.database.TransactionActive());
}

// Whole builds go hotel by hotel, while record-by-record builds and repairs insert in another
// order; sorting compares content alone.
std::vector<String> Sorted(std::vector<String> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The rows of one record are those the whole build makes for it.
TEST_F(BookingIndexStep, TheRecordFormsIndexAsTheWholeBuildDoes) {
  TBookingIndexUtils bookingIndex(alfa.database);
  {
    const auto index = alfa.database.Factory<TTableEMBookingIndex>();
    // Delete moves the cursor to the following row, so the loop needs no Next. The old row has to
    // go, as a build would keep its outdated group and distort the comparison.
    index->First();
    while (!index->Eof()) index->Delete();
  }
  bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max());
  const std::vector<String> built = Sorted(IndexRows(alfa.database));
  const auto index = alfa.database.Factory<TTableEMBookingIndex>();
  // The second way of building also starts from an empty table, so that every row has to come from
  // the single-record calls.
  index->First();
  while (!index->Eof()) index->Delete();

  const auto resourceBookings = alfa.database.Factory<TTableEMResourceBooking>();
  int32_t inserted = 0;
  for (resourceBookings->First(); !resourceBookings->Eof(); resourceBookings->Next()) {
    // Each call returns the number of rows it inserted, which lets the sum be checked against the
    // table.
    inserted += bookingIndex.InsertUpdateIndex(*resourceBookings->Obj());
  }
  const auto bookings = alfa.database.Factory<TTableEMBooking>();
  bookings->SetBoolProp(tbpDoNotCalcFields, true);
  for (bookings->First(); !bookings->Eof(); bookings->Next()) {
    // The whole build gives the seminar B2 no row, so it must not be handed over here either.
    if (bookings->Obj()->BookingType()->GetAsInteger() != 3) continue;  // hotel bookings only
    inserted += bookingIndex.InsertUpdateIndex(*bookings->Obj());
  }
  EXPECT_EQ(Sorted(IndexRows(alfa.database)), built);
  // Two days, one day, three and two make 8 inserts, so no row was counted twice or merely
  // updated.
  EXPECT_EQ(inserted, static_cast<int32_t>(built.size()));
}

TEST_F(BookingIndexStep, TheDeletesTakeOnlyTheirOwnRows) {
  const struct {
    const char* name;
    std::function<void(TBookingIndexUtils&)> remove;
    std::vector<String> left;
  } cases[] = {
      {"a booking's own rows; its resource bookings' rows stay",
       [](TBookingIndexUtils& utils) { utils.DeleteBookingIndexes(u"B1"); },
       {u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
        u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2", u"2/0 B3(3) 0   10.01 14:00 0 H2",
        u"2/0 B3(3) 0   11.01 14:00 0 H2"}},
      {"every row of one resource booking",
       [](TBookingIndexUtils& utils) { utils.DeleteResourceBookingIndexes(1); },
       {u"1/0 B1(1) 0   10.01 00:00 0 H1", u"1/0 B1(1) 0   11.01 00:00 0 H1",
        u"1/0 B1(1) 0   12.01 00:00 0 H1", u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2",
        u"2/0 B3(3) 0   10.01 14:00 0 H2", u"2/0 B3(3) 0   11.01 14:00 0 H2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBookingIndexUtils bookingIndex;
    // The rebuild restores what the previous case deleted. Restored rows land at the end of the
    // table, which is why both sides are sorted.
    bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max());
    c.remove(bookingIndex);
    EXPECT_EQ(Sorted(IndexRows(alfa.database)), Sorted(c.left));
  }
  // The table holds rows, yet building and deleting through the utilities alone does not make the
  // index count as existing; the step has not run here.
  EXPECT_FALSE(TBookingIndexUtils::IndexExists());
}

TEST(BookingIndexStepFailure, ATableItCannotOpenStopsTheCompanyWithTheIndexOff) {
  StepInstallation alfa(AlfaAt(285), {u"EMRBOOK", u"EMBOOK", u"EMRGOWN"});  // no index file
  EXPECT_THROW(alfa.Run(286), Exception);
  // Neither setting may appear when the build fails, or the company would be marked as using an
  // index it does not have.
  EXPECT_FALSE(alfa.database.GetGeCtrlNumberExists(kUseBookingIndex));
  EXPECT_FALSE(alfa.database.GetGeCtrlNumberExists(kUseNewHotelWizard));
}

}  // namespace
}  // namespace brennic::test
