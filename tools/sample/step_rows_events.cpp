// The hotel bookings of the old company, for the booking-index step and the booking check that
// reads what it built: two hotels, room types DBL and SGL of the first linked under one master
// group, with a room option selection of DBL (its link, an included option and two price
// periods), a booking type of each kind, a
// booking of one room for two nights from 14:00 to 12:00 with its group booking, hotel-room
// booking and allocated room, its room 101 and two price rows (the group booking's own and its
// hotel-room booking's), and a booking whose reserved count (5) disagrees with its one group
// booking of 2 rooms; a course owner with a resource booking; a resource booking whose period
// ends before it starts; an index row of a day the room's stay no longer covers. Bookings of the
// other types, which the booking index leaves out: a
// seminar with its course, control row, two participants, a price, two open sale lines, a
// schedule row, three month rows and a waiting-list row; an event with three due dates, a control
// row, a participant and two sale lines on its event invoices (unposted and posted, the second
// in euros); a conference with a line already invoiced; a job request. The room price item with
// its class-7 hotel-stay fee item, and an item with an attachment item.
#include <memory>
#include <tuple>
#include <utility>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Record ids of their own, clear of the other groups' rows in the same tables.
constexpr int32_t kHotel = 7801;
constexpr int32_t kSecondHotel = 7802;
constexpr int32_t kCourseOwner = 7803;
constexpr int32_t kRoomOption = 7811;
constexpr int32_t kMasterGroup = 7820;
constexpr int32_t kStayGroup = 7831;
constexpr int32_t kStayRoom = 7832;
constexpr int32_t kWrongGroup = 7833;
constexpr int32_t kCourseResource = 7834;
constexpr int32_t kReversedResource = 7835;
constexpr int32_t kStayRoomBooking = 7851;

const TDateTime kStayFrom = EncodeDate(2016, 1, 10) + 14.0 / 24;
const TDateTime kStayTo = EncodeDate(2016, 1, 12) + 12.0 / 24;
const TDateTime kWrongFrom = EncodeDate(2016, 1, 10);
const TDateTime kWrongTo = EncodeDate(2016, 1, 11);
const TDateTime kCreated = EncodeDate(2015, 12, 1) + 0.5;

void Hotels(RecordImages& rows) {
  for (const auto& [id, number] : {std::pair{kHotel, u"H1"}, std::pair{kSecondHotel, u"H2"}}) {
    SampleRecord hotel(SampleTable(u"EMRGOWN"));
    rows.push_back(hotel.Integer(u"RecordId", id)
                       .Text(u"Number", number)
                       .Text(u"Name", u"Hotel")
                       .Integer(u"OwnerType", 1)
                       .Bytes());
  }
  SampleRecord courses(SampleTable(u"EMRGOWN"));
  rows.push_back(courses.Integer(u"RecordId", kCourseOwner)
                     .Text(u"Number", u"C1")
                     .Text(u"Name", u"Námskeið")
                     .Integer(u"OwnerType", 2)
                     .Bytes());
}

// Record ids and numbers of the bookings of the other types.
constexpr int32_t kSeminar = 7843;
constexpr int32_t kEvent = 7844;
constexpr int32_t kConference = 7845;
constexpr int32_t kJobRequest = 7846;

void OtherBooking(RecordImages& rows, int32_t id, const String& number, int32_t type, int fromMonth,
                  int fromDay, int toMonth, int toDay) {
  SampleRecord booking(SampleTable(u"EMBOOK"));
  booking.Integer(u"RecordId", id)
      .TimeStamp(u"RecordCreated", kCreated)
      .Text(u"RecordCreator", u"Palli")
      .Text(u"BookingNumber", number)
      .Text(u"Name", u"Viðburður " + number)
      .Integer(u"BookingType", type)
      .Integer(u"MaxParticipants", 10)
      .Text(u"CurrencyCode", u"ISK")
      .Float(u"Exchange", 1)
      .Float(u"DateFrom", EncodeDate(2016, fromMonth, fromDay))
      .Float(u"DateTo", EncodeDate(2016, toMonth, toDay) + 0.5);
  if (type == 1) booking.Text(u"Courses", u"NAM1");
  if (type == 2) {
    for (const auto& [due, month] :
         {std::pair{u"DueDate1", 4}, std::pair{u"DueDate2", 5}, std::pair{u"DueDate3", 6}}) {
      booking.Date(due, 2016, month, 1);
    }
  }
  rows.push_back(booking.Bytes());
}

void OtherBookings(RecordImages& rows) {
  OtherBooking(rows, kSeminar, u"SEM1", 1, 1, 20, 3, 10);
  OtherBooking(rows, kEvent, u"EV1", 2, 3, 1, 3, 5);
  OtherBooking(rows, kConference, u"CF1", 4, 4, 1, 4, 2);
  OtherBooking(rows, kJobRequest, u"JR1", 5, 5, 1, 5, 1);
}

// The rows that hang on the seminar and the event, each with a record id of its own.
void BookingDetails(const String& tableName, RecordImages& rows) {
  const auto row = [&](int32_t id) {
    auto record = std::make_unique<SampleRecord>(SampleTable(tableName));
    record->Integer(u"RecordId", id);
    return record;
  };
  if (tableName == u"EMBCTRL") {
    rows.push_back(
        row(7861)->Integer(u"EventBookingRecordId", kSeminar).Integer(u"Count", 2).Bytes());
    rows.push_back(
        row(7862)->Integer(u"EventBookingRecordId", kEvent).Integer(u"Count", 1).Bytes());
  } else if (tableName == u"EMPART") {
    for (const auto& [id, booking, line] :
         {std::tuple{7863, kSeminar, 1}, std::tuple{7864, kSeminar, 2},
          std::tuple{7865, kEvent, 1}}) {
      rows.push_back(
          row(id)->Integer(u"EventBookingRecordId", booking).Integer(u"LineId", line).Bytes());
    }
  } else if (tableName == u"EMPRICE") {
    rows.push_back(
        row(7866)->Integer(u"EventBookingRecordId", kSeminar).Text(u"PriceId", u"P1").Bytes());
  } else if (tableName == u"EMBSOL") {
    for (const auto& [id, booking, status] :
         {std::tuple{7867, kSeminar, 0}, std::tuple{7868, kSeminar, 0},
          std::tuple{7869, kConference, 2}}) {
      rows.push_back(row(id)
                         ->Integer(u"BookingRecordId", booking)
                         .Integer(u"InvoiceStatus", status)
                         .Float(u"Quantity", 1)
                         .Bytes());
    }
    // The event's lines on its two event invoices: a local one on the unposted, a line in euros
    // on the posted.
    for (const auto& [id, head, status, currency, rate] :
         {std::tuple{7893, 7891, 3, u"ISK", 1.0}, std::tuple{7894, 7892, 4, u"EUR", 150.0}}) {
      rows.push_back(row(id)
                         ->Integer(u"BookingRecordId", kEvent)
                         .Integer(u"SoHeadRecId", head)
                         .Integer(u"InvoiceStatus", status)
                         .Text(u"CurrencyCode", currency)
                         .Float(u"Exchange", rate)
                         .Float(u"Quantity", 2)
                         .Float(u"ItemPrice", 1000)
                         .Float(u"ItemPriceWithTax", 1240)
                         .Float(u"ItemPriceForeign", 1000 / rate)
                         .Float(u"ItemPriceForeignWithTax", 1240 / rate)
                         .Bytes());
    }
  } else if (tableName == u"EMIVHE") {
    for (const auto& [id, number, posted] :
         {std::tuple{7891, 9001, u"0"}, std::tuple{7892, 9002, u"1"}}) {
      rows.push_back(row(id)
                         ->Integer(u"InvoiceNumber", number)
                         .Text(u"BookingNumber", u"EV1")
                         .Text(u"Posted", posted)
                         .Text(u"CurrencyCode", u"ISK")
                         .Float(u"Exchange", 1)
                         .Bytes());
    }
  } else if (tableName == u"EMBSCH") {
    rows.push_back(
        row(7870)->Integer(u"EventBookingRecordId", kSeminar).Float(u"LineId", 1).Bytes());
  } else if (tableName == u"EMBOOKMO") {
    for (const auto& [id, month, start, end] :
         {std::tuple{7871, 1, 20, 255}, std::tuple{7872, 2, 0, 255}, std::tuple{7873, 3, 0, 10}}) {
      rows.push_back(row(id)
                         ->Integer(u"Year", 2016)
                         .Integer(u"Month", month)
                         .Integer(u"StartDay", start)
                         .Integer(u"EndDay", end)
                         .Integer(u"BookingRecordId", kSeminar)
                         .Bytes());
    }
  } else if (tableName == u"EMWAITLS") {
    rows.push_back(row(7874)->Text(u"BookingNumber", u"SEM1").Bytes());
  }
}

void Booking(RecordImages& rows, int32_t id, const String& number, TDateTime from, TDateTime to,
             int32_t reserved, int32_t allocated) {
  SampleRecord booking(SampleTable(u"EMBOOK"));
  rows.push_back(booking.Integer(u"RecordId", id)
                     .TimeStamp(u"RecordCreated", kCreated)
                     .Text(u"RecordCreator", u"Palli")
                     .Text(u"BookingNumber", number)
                     .Integer(u"BookingType", 3)
                     .Text(u"MasterResourceGroupOwnerNumber", u"H1")
                     .Float(u"DateFrom", from)
                     .Float(u"DateTo", to)
                     .Integer(u"ReservedResources", reserved)
                     .Integer(u"AllocatedResources", allocated)
                     .Bytes());
}

void ResourceBooking(RecordImages& rows, int32_t id, const String& booking, const String& room,
                     TDateTime from, TDateTime to, int32_t reserved, int32_t master,
                     int32_t links, int32_t owner = kHotel, const String& group = u"DBL") {
  SampleRecord resource(SampleTable(u"EMRBOOK"));
  rows.push_back(resource.Integer(u"RecordId", id)
                     .Text(u"BookingNumber", booking)
                     .Text(u"GroupId", group)
                     .Text(u"ResourceCode", room)
                     .Integer(u"ResourceOwnerRecId", owner)
                     .Float(u"DateFrom", from)
                     .Float(u"DateTo", to)
                     .Integer(u"NumberOfResourcesReserved", reserved)
                     .Integer(u"ResourceLinkMasterRecId", master)
                     .Integer(u"ResourceLinkCount", links)
                     .Bytes());
}

void RoomBooking(RecordImages& rows, int32_t id, int32_t group, int32_t rooms, TDateTime from,
                 TDateTime to) {
  SampleRecord booking(SampleTable(u"EMHRBOOK"));
  rows.push_back(booking.Integer(u"RecordId", id)
                     .Integer(u"ResourceBookingRecId", group)
                     .Integer(u"HotelRoomPriceRecId", kRoomOption)
                     .Integer(u"RoomCount", rooms)
                     .Float(u"AllocateFrom", from)
                     .Float(u"AllocateTo", to)
                     .Bytes());
}

// The room price item with its class-7 hotel-stay fee item, and a breakfast item with the item
// a sale line of it brings along.
void EventItems(RecordImages& rows) {
  constexpr int32_t kHotelStayFeeClass = 7;  // PERSISTENT: ItemClass
  struct Item {
    const char16_t* code;
    const char16_t* description;
    int32_t itemClass;
    double price, priceWithTax;
    const char16_t* fee;
    const char16_t* attachment;
  };
  for (const Item& item : {Item{u"GIST", u"Gisting", 0, 10000, 11100, u"GISTGJ", u""},
                           Item{u"GISTGJ", u"Gistinattagjald", kHotelStayFeeClass, 300, 300, u"",
                                u""},
                           Item{u"MORG", u"Morgunverdur", 0, 2000, 2220, u"", u"MORGV"},
                           Item{u"MORGV", u"Kaffi", 0, 500, 555, u"", u""}}) {
    rows.push_back(StampedRow(u"INITEMS", kCreated, u"Palli")
                       .Text(u"ItemCode", item.code)
                       .Text(u"Description", item.description)
                       .Integer(u"ItemClass", item.itemClass)
                       .Float(u"UnitPrice1", item.price)
                       .Float(u"UnitPrice1WithTax", item.priceWithTax)
                       .Text(u"ExtraFeeItemCode", item.fee)
                       .Text(u"AttachmentItemCode", item.attachment)
                       .Bytes());
  }
}

}  // namespace

void AppendEventStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"EMRGOWN") {
    Hotels(rows);
  } else if (tableName == u"INITEMS") {
    EventItems(rows);
  } else if (tableName == u"EMRGROUP") {
    for (const auto& [id, code] : {std::pair{7821, u"DBL"}, std::pair{7822, u"SGL"}}) {
      SampleRecord group(SampleTable(u"EMRGROUP"));
      rows.push_back(group.Integer(u"RecordId", id)
                         .Text(u"GroupId", code)
                         .Integer(u"OwnerRecordId", kHotel)
                         .Integer(u"ResourceType", 1)
                         .Bytes());
    }
  } else if (tableName == u"EMMGROUP") {
    SampleRecord master(SampleTable(u"EMMGROUP"));
    rows.push_back(master.Integer(u"RecordId", kMasterGroup)
                       .Text(u"GroupId", u"ALLT")
                       .Text(u"Description", u"Öll herbergi")
                       .Integer(u"Color", 255)
                       .Flag(u"Owned", true)
                       .Integer(u"OwnerRecordId", kHotel)
                       .Bytes());
  } else if (tableName == u"EMMLINK") {
    for (const auto& [id, group] : {std::pair{7813, 7821}, std::pair{7814, 7822}}) {
      SampleRecord link(SampleTable(u"EMMLINK"));
      rows.push_back(link.Integer(u"RecordId", id)
                         .Integer(u"MasterResourceGroupRecId", kMasterGroup)
                         .Integer(u"ResourceGroupRecId", group)
                         .Bytes());
    }
  } else if (tableName == u"EMBOTYPE") {
    // One booking type of each kind, seminar to job request.
    for (const auto& [id, code, kind] :
         {std::tuple{7815, u"NAM", 1}, std::tuple{7816, u"VID", 2}, std::tuple{7817, u"GIST", 3},
          std::tuple{7818, u"RAD", 4}, std::tuple{7819, u"VERK", 5}}) {
      SampleRecord type(SampleTable(u"EMBOTYPE"));
      rows.push_back(type.Integer(u"RecordId", id)
                         .Text(u"Code", code)
                         .Text(u"Description", u"Tegund " + String(code))
                         .Integer(u"BookingType", kind)
                         .Flag(u"UseParticipants", kind != 3)
                         .Bytes());
    }
  } else if (tableName == u"EMHROPSE") {
    SampleRecord option(SampleTable(u"EMHROPSE"));
    rows.push_back(option.Integer(u"RecordId", kRoomOption)
                       .Text(u"RoomTypeId", u"DBL")
                       .Integer(u"HotelId", kHotel)
                       .Text(u"Description", u"Tveggja manna")
                       .Integer(u"MaxGuests", 2)
                       .Bytes());
  } else if (tableName == u"EMHRPRIC") {
    // The selection's two price periods, the second starting on the day the first ends.
    for (const auto& [id, from, to] :
         {std::tuple{7814, EncodeDate(2016, 1, 1), EncodeDate(2016, 6, 1)},
          std::tuple{7815, EncodeDate(2016, 6, 1), EncodeDate(2017, 1, 1)}}) {
      SampleRecord price(SampleTable(u"EMHRPRIC"));
      rows.push_back(price.Integer(u"RecordId", id)
                         .Integer(u"HotelroomOptionsSelectionRecId", kRoomOption)
                         .Float(u"FromDate", from)
                         .Float(u"ToDate", to)
                         .Text(u"ItemCode", u"GIST")
                         .Bytes());
    }
  } else if (tableName == u"EMHROPLN" || tableName == u"EMHINOPS") {
    // The selection's link and its included option.
    const bool link = tableName == u"EMHROPLN";
    SampleRecord row(SampleTable(tableName));
    rows.push_back(row.Integer(u"RecordId", link ? 7816 : 7817)
                       .Integer(link ? u"HotelroomOptionsSelectionRecId" : u"HotelroomOptSelRecId",
                                kRoomOption)
                       .Integer(link ? u"SelectionDetailRecId" : u"HotelRoomOptionId", 1)
                       .Bytes());
  } else if (tableName == u"EMBOOK") {
    Booking(rows, 7841, u"HB1", kStayFrom, kStayTo, 1, 1);
    Booking(rows, 7842, u"HB2", kWrongFrom, kWrongTo, 5, 0);
    OtherBookings(rows);
  } else if (tableName == u"EMRBOOK") {
    // A group booking is linked under none (-1), its rooms under it; a room's link count is its
    // guests (the two participants of step_rows_event_participants.cpp).
    ResourceBooking(rows, kStayGroup, u"HB1", u"", kStayFrom, kStayTo, 1, -1, 1);
    ResourceBooking(rows, kStayRoom, u"HB1", u"101", kStayFrom, kStayTo, 0, kStayGroup, 2);
    ResourceBooking(rows, kWrongGroup, u"HB2", u"", kWrongFrom, kWrongTo, 2, -1, 0);
    // A resource booking at the course owner, which the booking index walks too; its booking
    // number names no booking, so that no booking's figures read it.
    ResourceBooking(rows, kCourseResource, u"CRS1", u"", EncodeDate(2016, 3, 1),
                    EncodeDate(2016, 3, 1), 1, -1, 0, kCourseOwner, u"SAL");
    // A period whose end comes before its start: the index makes no day of it.
    ResourceBooking(rows, kReversedResource, u"RV1", u"", EncodeDate(2016, 2, 20),
                    EncodeDate(2016, 2, 18), 1, -1, 0);
  } else if (tableName == u"EMBINDEX") {
    // A day of the room's booking from a build when its stay was a night longer.
    SampleRecord stale(SampleTable(u"EMBINDEX"));
    rows.push_back(stale.Integer(u"RecordId", 7836)
                       .Integer(u"ResourceOwnerRecId", kHotel)
                       .Integer(u"IndexBookingType", 1)
                       .Text(u"BookingNumber", u"HB1")
                       .Integer(u"BookingRecID", 7841)
                       .Integer(u"ResourceBookingRecId", kStayRoom)
                       .Text(u"GroupId", u"DBL")
                       .Text(u"ResourceCode", u"101")
                       .Float(u"DateFrom", kStayFrom)
                       .Float(u"DateTo", kStayTo + 1)
                       .Float(u"DateIndex", kStayFrom + 2)
                       .Integer(u"Reserved", 0)
                       .Text(u"ResourceOwnerNumber", u"H1")
                       .Bytes());
  } else if (tableName == u"EMHRBOOK") {
    RoomBooking(rows, kStayRoomBooking, kStayGroup, 1, kStayFrom, kStayTo);
    RoomBooking(rows, 7852, kWrongGroup, 2, kWrongFrom, kWrongTo);
  } else if (tableName == u"EMRES") {
    SampleRecord room(SampleTable(u"EMRES"));
    rows.push_back(room.Integer(u"RecordId", 7812)
                       .Text(u"Number", u"101")
                       .Text(u"Group", u"DBL")
                       .Integer(u"OwnerRecordId", kHotel)
                       .Bytes());
  } else if (tableName == u"EMRBPRIC") {
    // The group booking's own price row and the one of its hotel-room booking.
    for (const auto& [id, sub] : {std::pair{7881, 0}, std::pair{7882, kStayRoomBooking}}) {
      SampleRecord price(SampleTable(u"EMRBPRIC"));
      rows.push_back(price.Integer(u"RecordId", id)
                         .Text(u"BookingNumber", u"HB1")
                         .Integer(u"ResourceBookingRecID", kStayGroup)
                         .Integer(u"SubResourceBookingRecID", sub)
                         .Bytes());
    }
  } else {
    BookingDetails(tableName, rows);
  }
}

}  // namespace brennic::sample
