// The booking index built whole from the hotels' bookings and resource bookings.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table/table.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/em/booking_index.h"
#include "tables/em/booking_tables.h"
#include "upgrade/booking_days.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kUseBookingIndex = 25773;
constexpr int32_t kUseNewHotelWizard = 25769;

void Set(TvqTable& table, const char16_t* field, const Variant& value) {
  table.vqFieldByName(field)->SetAsVariant(value);
}

// One index row as text: owner/kind booking(record id) resource-booking group resource day
// reserved owner-number.
std::vector<String> IndexRows(TvqDefaultDatabase& database) {
  std::vector<String> rows;
  const auto index = database.Factory<TTableEMBookingIndex>();
  index->SetIndexNumber(0);
  auto text = [&](const char16_t* field) { return index->vqFieldByName(field)->GetAsString(); };
  for (index->First(); !index->Eof(); index->Next()) {
    rows.push_back(
        text(u"ResourceOwnerRecId") + u"/" + text(u"IndexBookingType") + u" " +
        text(u"BookingNumber") + u"(" + text(u"BookingRecID") + u") " +
        text(u"ResourceBookingRecId") + u" " + text(u"GroupId") + u" " + text(u"ResourceCode") +
        u" " + FormatDateTime(u"dd.mm hh:nn", index->vqFieldByName(u"DateIndex")->GetAsDateTime()) +
        u" " + text(u"Reserved") + u" " + text(u"ResourceOwnerNumber"));
  }
  return rows;
}

class BookingIndexStep : public ::testing::Test {
 protected:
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
    const auto resourceBookings = alfa.database.Factory<TTableEMResourceBooking>();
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

  StepInstallation alfa{AlfaAt(285), {u"EMBINDEX", u"EMRBOOK", u"EMBOOK", u"EMRGOWN"}};
};

TEST_F(BookingIndexStep, IndexesEveryDayOfEachHotelsBookingsOnceAndSwitchesTheIndexOn) {
  const std::vector<String> expected = {
      u"1/1 B1(0) 1 OLD  10.01 00:00 1 ", u"1/1 B1(1) 1 DBL 101 11.01 00:00 1 H1",
      u"1/0 B1(1) 0   10.01 00:00 0 H1",  u"1/0 B1(1) 0   11.01 00:00 0 H1",
      u"1/0 B1(1) 0   12.01 00:00 0 H1",  u"2/2 B9(-1) 2 SGL  05.01 00:00 3 H2",
      u"2/0 B3(3) 0   10.01 14:00 0 H2",  u"2/0 B3(3) 0   11.01 14:00 0 H2",
  };
  alfa.Run(286);
  EXPECT_EQ(IndexRows(alfa.database), expected);
  for (const int32_t setting : {kUseBookingIndex, kUseNewHotelWizard}) {
    EXPECT_TRUE(alfa.database.GetGeCtrlNumberExists(setting));
    EXPECT_EQ(alfa.database.GetGeCtrlNumber(setting), 1);
  }
  alfa.Run(286);
  EXPECT_EQ(IndexRows(alfa.database), expected);
}

// Both hotels' rows count, not only those of the hotel walked last.
TEST_F(BookingIndexStep, TheAllHotelsRebuildCountsTheRowsOfEveryHotel) {
  TBookingIndexUtils bookingIndex;
  int32_t inserted = -1;
  int32_t updated = -1;
  bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max(), inserted, updated);
  // H1: the resource booking's second day and the booking's three; H2: one day and two.
  EXPECT_EQ(inserted, 7);
  EXPECT_EQ(updated, 0);
  bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max(), inserted, updated);
  EXPECT_EQ(inserted, 0);
  EXPECT_EQ(updated, 4) << "each booking and resource booking of both hotels";
}

TEST(BookingIndexStepFailure, ATableItCannotOpenStopsTheCompanyWithTheIndexOff) {
  StepInstallation alfa(AlfaAt(285), {u"EMRBOOK", u"EMBOOK", u"EMRGOWN"});  // no index file
  EXPECT_THROW(alfa.Run(286), Exception);
  EXPECT_FALSE(alfa.database.GetGeCtrlNumberExists(kUseBookingIndex));
  EXPECT_FALSE(alfa.database.GetGeCtrlNumberExists(kUseNewHotelWizard));
}

}  // namespace
}  // namespace brennic::test
