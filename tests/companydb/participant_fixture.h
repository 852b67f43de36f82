// Company ALFA with a course booking, a hotel booking and the parties their participants name:
// customers K1 (Anna, discount 10) and K2 (Birgir, discount 0), the course NAM, the sales person
// S1 (the company's course sales person; course participants are customers), the seminars SEM
// ("Viðburður", two seats, open) and FIN ("Lokið", finished) of the course, and the hotel booking
// HOT ("Hótel") of hotel H1 with rooms 101 and 102 (two guests each, none yet).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/event_booking_fixture.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "tables/ar/customer_table.h"
#include "tables/em/participants_table.h"
#include "tables/table_classes.h"

namespace brennic::test {

class ParticipantTest : public EventBookingTest {
 public:
  using BT = TComboBox_EMBookingTypes;

  ParticipantTest() {
    using test_support::I;
    using test_support::S;
    EnsureTableClassesRegistered();
    for (const auto& [number, name, discount] :
         {std::tuple{u"K1", u"Anna", 10.0}, std::tuple{u"K2", u"Birgir", 0.0}}) {
      InsertRow<TTableARCustomer>(*database, {{u"Number", S(number)},
                                              {u"Name", S(name)},
                                              {u"Email", S(u"a@b.is")},
                                              {u"CountryCode", S(u"IS")},
                                              {u"Discount", Variant::Double(discount)}});
    }
    Add(IDTABLEEMCOURSES, {{u"Courses", S(u"NAM")}, {u"Description", S(u"Námskeið í C")}});
    InsertRowInto(tables::GeSalesPersonTable(*database), {{u"Number", S(u"S1")}});
    database->SetGeCtrlNumber(24932, 1);
    database->SetGeCtrlString(24925, u"S1");
    seminar = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"SEM")},
                                     {u"Name", S(u"Viðburður")},
                                     {u"BookingType", I(1)},
                                     {u"MaxParticipants", I(2)},
                                     {u"Courses", S(u"NAM")}});
    finished = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"FIN")},
                                      {u"Name", S(u"Lokið")},
                                      {u"BookingType", I(1)},
                                      {u"Status", I(2)},
                                      {u"Courses", S(u"NAM")}});
    hotelId = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H1")}, {u"OwnerType", I(1)}});
    hotel = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"HOT")},
                                   {u"Name", S(u"Hótel")},
                                   {u"BookingType", I(3)},
                                   {u"MasterResourceGroupOwnerNumber", S(u"H1")}});
    for (const char16_t* room : {u"101", u"102"}) {
      Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"HOT")},
                                     {u"ResourceOwnerRecId", I(hotelId)},
                                     {u"ResourceCode", S(room)},
                                     {u"MaxResourceLinkCount", I(2)},
                                     {u"ResourceLinkCount", I(0)}});
    }
  }
  ~ParticipantTest() override {
    if (participants) participants->LinkMaster(nullptr);
  }

  // A participants table of the type following the booking with the number.
  TTableEMParticipants& Participants(BT type, const char16_t* bookingNumber) {
    if (participants) participants->LinkMaster(nullptr);
    participants.reset();
    bookings = Bookings(type);
    EXPECT_TRUE(Find(*bookings, bookingNumber)) << ToUtf8(bookingNumber);
    participants = std::make_unique<TTableEMParticipants>();
    participants->BookingType = type;
    participants->SetDatabase(database.get());
    participants->Open();
    participants->LinkMaster(bookings.get());
    return *participants;
  }
  // Inserts a participant of the kind and number with the more fields set after it.
  // The more fields are a vector so that a test may keep them for a later call.
  int32_t AddParticipant(TTableEMParticipants& table, int32_t kind, const char16_t* number,
                         const std::vector<std::pair<const char16_t*, Variant>>& more = {}) {
    table.Insert();
    table.Obj()->ParticipantsType()->SetAsInteger(kind);
    table.Obj()->Participants()->SetAsString(number);
    for (const auto& [field, value] : more) table.vqFieldByName(field, true)->SetAsVariant(value);
    table.Post();
    return table.Obj()->RecordId()->GetAsInteger();
  }
  // The participant count the booking's control row keeps.
  int32_t Counted(int32_t booking) { return database->EMBookGetParticipantsCount(booking); }
  // The guests of the hotel booking's room.
  int32_t Guests(const char16_t* room) {
    EXPECT_TRUE(database->EMResourceBookingExists(u"HOT", hotelId, room, false));
    return tables::EMResourceBookingTable(*database)
        .vqFieldByName(u"ResourceLinkCount")
        ->GetAsInteger();
  }

  int32_t seminar = 0, finished = 0, hotel = 0, hotelId = 0;
  std::unique_ptr<TTableEMBooking> bookings;
  std::unique_ptr<TTableEMParticipants> participants;
};

}  // namespace brennic::test
