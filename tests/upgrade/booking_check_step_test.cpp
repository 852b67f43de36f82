// The booking check over the index the booking-index step builds: before the step (index off)
// no index finding, after it a consistent hotel booking, a stay of 14:00 to 12:00 among them,
// agrees with its index rows, and a booking whose reserved count is wrong gets only that line.
#include <gtest/gtest.h>

#include <vector>

#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "support/row_insert.h"
#include "upgrade/booking_days.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// Runs the booking check three times over the same two hotel bookings: with the booking index off,
// with it switched on but still empty, and after step 286 has built it. The company starts at
// version 285, and the fixture inserts linked hotel, price, booking and resource rows, using the
// record ids from earlier inserts as references in later ones. The bookings do not change between
// checks, so a changed finding comes from the index or its switch.
sample::CompanyPlan IndexOff() {
  sample::CompanyPlan plan = AlfaAt(285);
  plan.controlNumbers.push_back({u"EM-USEBOOKINGINDEX", 0});
  return plan;
}

class BookingCheckAfterIndexStep : public ::testing::Test {
 protected:
  void SetUp() override {
    const int32_t hotel = Add(IDTABLEEMRESOURCEGROUPOwner,
                              {{u"Number", Variant::Str(u"H1")}, {u"OwnerType", Variant::Integer(1)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", Variant::Str(u"DBL")},
                                 {u"OwnerRecordId", Variant::Integer(hotel)},
                                 {u"ResourceType", Variant::Integer(1)}});
    const int32_t price = Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
                              {{u"HotelId", Variant::Integer(hotel)}, {u"RoomTypeId", Variant::Str(u"DBL")}});
    // B1: one room for two nights, allocated; B2 says 5 rooms where its rows hold 2.
    Booking(u"B1", January(10, 14), January(12, 12), 1, 1);
    Booking(u"B2", January(10), January(11), 5, 0);
    // The row without a room code carries the reserved count, and the room row below points back
    // to it with a count of 0. B1's rows therefore add up to 1 + 0 = 1, the number its booking
    // states.
    const int32_t group = Resource(hotel, u"B1", u"", January(10, 14), January(12, 12), 1, 0, 1);
    Resource(hotel, u"B1", u"101", January(10, 14), January(12, 12), 0, group, 0);
    RoomBooking(group, price, 1, January(10, 14), January(12, 12));
    // Two rooms here against the 5 stated on the booking give the one mismatch the test expects
    // for B2.
    const int32_t group2 = Resource(hotel, u"B2", u"", January(10), January(11), 2, 0, 0);
    RoomBooking(group2, price, 2, January(10), January(11));
  }
  // Callers keep the returned record id to link later rows to this one.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*alfa.database.Factory(tableId, u"COMPANY"), values);
  }
  void Booking(const char16_t* number, TDateTime from, TDateTime to, int32_t reserved,
               int32_t allocated) {
    Add(IDTABLEEMBOOKING,
        {{u"BookingNumber", Variant::Str(number)}, {u"BookingType", Variant::Integer(3)},
         {u"MasterResourceGroupOwnerNumber", Variant::Str(u"H1")},
         {u"DateFrom", Variant::Date(from)}, {u"DateTo", Variant::Date(to)},
         {u"ReservedResources", Variant::Integer(reserved)},
         {u"AllocatedResources", Variant::Integer(allocated)}});
  }
  // A master of 0 marks a row that hangs under no other; otherwise it is the record id of the
  // group row.
  int32_t Resource(int32_t hotel, const char16_t* booking, const char16_t* room, TDateTime from,
                   TDateTime to, int32_t reserved, int32_t master, int32_t links) {
    return Add(IDTABLEEMRESOURCEBOOKING,
               {{u"BookingNumber", Variant::Str(booking)}, {u"GroupId", Variant::Str(u"DBL")},
                {u"ResourceCode", Variant::Str(room)}, {u"ResourceOwnerRecId", Variant::Integer(hotel)},
                {u"DateFrom", Variant::Date(from)}, {u"DateTo", Variant::Date(to)},
                {u"NumberOfResourcesReserved", Variant::Integer(reserved)},
                {u"ResourceLinkMasterRecId", Variant::Integer(master)},
                {u"ResourceLinkCount", Variant::Integer(links)}});
  }
  void RoomBooking(int32_t group, int32_t price, int32_t rooms, TDateTime from, TDateTime to) {
    Add(IDTABLEEMHOTELROOMBOOKINGS,
        {{u"ResourceBookingRecId", Variant::Integer(group)},
         {u"HotelRoomPriceRecId", Variant::Integer(price)}, {u"RoomCount", Variant::Integer(rooms)},
         {u"AllocateFrom", Variant::Date(from)}, {u"AllocateTo", Variant::Date(to)}});
  }
  // The findings of each booking, "ok" for none.
  std::vector<String> Findings() {
    std::vector<String> all;
    for (const char16_t* number : {u"B1", u"B2"}) {
      String message;
      const bool consistent = alfa.database.ValidateEMBooking(number, message);
      // Results stay in the order B1, B2, so the test can address them as 0 and 1.
      all.push_back(consistent ? String(u"ok") : message);
    }
    return all;
  }
  // The counter line of B2, up to its creation suffix.
  static bool IsReservedLineOfB2(const String& text) {
    const String head =
        u"Bókun B2, Frátekið í EMBooking (5) stemmir ekki við EMResourceBooking færslurnar (2)   "
        u"Stofnað ";
    // The text must begin with the head, and the absence of a line break shows that no second
    // finding follows. What comes after the head is left uncompared.
    return text.rfind(head, 0) == 0 && text.find(u'\n') == String::npos;
  }

  // As a member with an initializer, the installation exists before SetUp inserts its first row.
  StepInstallation alfa{IndexOff(), {u"EMBINDEX", u"EMRBOOK", u"EMBOOK", u"EMRGOWN",
                                     u"EMRGROUP", u"EMHRBOOK", u"EMHROPSE"}};
};

TEST_F(BookingCheckAfterIndexStep, ChecksTheIndexTheStepBuiltAndOnlyOnceItIsOn) {
  std::vector<String> before = Findings();
  EXPECT_EQ(before[0], u"ok");
  EXPECT_TRUE(IsReservedLineOfB2(before[1])) << ToUtf8(before[1]);
  alfa.database.SetGeCtrlNumber(25773, 1);  // on, but nothing indexed yet
  // B1 was clean a moment ago, so this finding proves that the check now reads the index. Without
  // it, the later "ok" could come from a check that ignores the index.
  EXPECT_NE(Findings()[0].find(u"Bókunarindex ekki réttur"), String::npos);
  alfa.Run(286);
  std::vector<String> after = Findings();
  EXPECT_EQ(after[0], u"ok") << ToUtf8(after[0]);
  // Equal text means the built index adds no finding to B2's wrong count.
  EXPECT_EQ(after[1], before[1]);
}

}  // namespace
}  // namespace brennic::test
