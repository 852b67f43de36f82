// Company ALFA with the event-booking tables and two hotels: H1 with the room type DBL (rooms
// 101 and 102) and the non-room group SAL, H2 with its own DBL; a course owner C1 of owner type
// 2. Rows are added through the database's table objects.
#pragma once

#include <cstdint>

#include "companydb/planned_company_fixture.h"
#include "db/table_ids.h"
#include "support/field_values.h"
#include "support/packed_values.h"

namespace brennic::test {

class HotelBookingsTest : public PlannedCompanyTest {
 protected:
  HotelBookingsTest()
      : PlannedCompanyTest({u"EMRGOWN", u"EMRGROUP", u"EMRES", u"EMBOOK", u"EMRBOOK", u"EMROOMUS",
                            u"EMWAITLS", u"EMHROPSE", u"EMHRPRIC", u"EMHRBOOK", u"EMBINDEX",
                            u"GEMEMO", u"EMLOCAT", u"EMBOOKMO"}) {
    using test_support::I;
    using test_support::S;
    h1 = Add(IDTABLEEMRESOURCEGROUPOwner,
             {{u"Number", S(u"H1")}, {u"Name", S(u"Hótel Eitt")}, {u"OwnerType", I(1)}});
    h2 = Add(IDTABLEEMRESOURCEGROUPOwner,
             {{u"Number", S(u"H2")}, {u"Name", S(u"Hótel Tvö")}, {u"OwnerType", I(1)}});
    course = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"C1")}, {u"OwnerType", I(2)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"DBL")}, {u"OwnerRecordId", I(h1)},
                                 {u"Description", S(u"Tveggja manna")}, {u"ResourceType", I(1)},
                                 {u"Color", I(12)}, {u"MaxLinkCount", I(2)}, {u"Count", I(0)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"SAL")}, {u"OwnerRecordId", I(h1)},
                                 {u"Description", S(u"Salur")}, {u"ResourceType", I(0)},
                                 {u"Count", I(1)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"DBL")}, {u"OwnerRecordId", I(h2)},
                                 {u"ResourceType", I(1)}});
    for (const char16_t* room : {u"101", u"102"}) {
      Add(IDTABLEEMRESOURCE, {{u"Number", S(room)}, {u"Group", S(u"DBL")},
                              {u"OwnerRecordId", I(h1)}, {u"Description", S(u"Herbergi")}});
    }
  }

  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A hotel booking of H1 (or the hotel given) over the dates.
  int32_t Booking(const char16_t* number, TDateTime from, TDateTime to,
                  const char16_t* hotel = u"H1") {
    return Add(IDTABLEEMBOOKING,
               {{u"BookingNumber", test_support::S(number)}, {u"BookingType", test_support::I(3)},
                {u"MasterResourceGroupOwnerNumber", test_support::S(hotel)},
                {u"DateFrom", Variant::Date(from)}, {u"DateTo", Variant::Date(to)}});
  }
  // A group booking (room empty, link number -1) or an allocated room of the group booking.
  int32_t ResourceBooking(const char16_t* booking, const char16_t* group, const char16_t* room,
                          TDateTime from, TDateTime to, int32_t master = 0,
                          int32_t owner = -1, int32_t reserved = 0) {
    using test_support::I;
    using test_support::S;
    const bool isGroup = room[0] == u'\0';
    return Add(IDTABLEEMRESOURCEBOOKING,
               {{u"BookingNumber", S(booking)}, {u"GroupId", S(group)}, {u"ResourceCode", S(room)},
                {u"ResourceOwnerRecId", I(owner == -1 ? h1 : owner)},
                {u"DateFrom", Variant::Date(from)}, {u"DateTo", Variant::Date(to)},
                // A group booking is linked under none.
                {u"ResourceLinkMasterRecId", I(isGroup ? -1 : master)},
                {u"NumberOfResourcesReserved", I(reserved)}});
  }

  int32_t h1 = 0, h2 = 0, course = 0;
};

}  // namespace brennic::test
