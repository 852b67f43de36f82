// Rooms of a booking and the stays (hotel-room usage rows) in them.
#include <cstdint>
#include <limits>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/open_stay.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

using events::kResourceBookingOfBookingIndex;
using events::kResourceTypeHotelRoom;

// Answers questions about a booking's rooms from two sources: usage rows tell when a room was
// checked in and out, and resource bookings tell which rooms were reserved or allocated. The usage
// methods set an index range on the shared usage table and walk it from the start or the end,
// depending on whether the first or the latest stay matters. An open stay does have a check-out
// time, a marker date, so that time must pass IsOpenStay before it is used as a real one.
constexpr int32_t kUsageOfBookingIndex = 1;  // BookingNumber, HotelId, RoomNumber, CheckinTime
constexpr int32_t kUsageOfRoomIndex = 2;     // HotelId, RoomNumber, CheckinTime
constexpr int32_t kRoomsOfBookingIndex = 12;  // BookingNumber, -1 (group) or 1.. (room)
constexpr int32_t kGroupBookingLink = -1;

// Any check-out at or after the marker date counts as open, so the test does not depend on an
// exact match.
bool IsOpenStay(const TvqTable& usage) {
  return lookups::FieldDateTime(usage, u"CheckoutTime") >= OpenStayDate();
}

using events::ScopedRange;

}  // namespace

TComboBox_ResourceBookingUseStatus TvqDefaultDatabase::GetEMHotelBookingRoomUseStatus(
    const String& bookingNumber, const String& roomID, int32_t resourceOwnerID) {
  TvqTable& usage = tables::EMHotelroomUsageTable(*this);
  const lookups::Key key{Variant::Str(bookingNumber), Variant::Integer(resourceOwnerID),
                         Variant::Str(roomID)};
  // With booking, hotel and room fixed, only CheckinTime is left to order the rows, so the range
  // runs from the earliest stay to the latest.
  ScopedRange range(usage, kUsageOfBookingIndex, key, key);
  usage.First();
  // No usage row means nobody has checked in. This has to be settled before a check-out time is
  // read.
  if (usage.Eof()) return TComboBox_ResourceBookingUseStatus::_cbRbUsUnused;
  return IsOpenStay(usage) ? TComboBox_ResourceBookingUseStatus::_cbRbUsCheckedIn
                           : TComboBox_ResourceBookingUseStatus::_cbRbUsCheckedOut;
}

bool TvqDefaultDatabase::IsRoomCheckedIn(int32_t bookingRecId, const String& roomId) {
  // A missing booking answers false and does not raise.
  if (!EMBookingExists(bookingRecId, false)) return false;
  TvqTable& bookings = tables::EMBookingTable(*this);
  const String bookingNumber = lookups::FieldText(bookings, u"BookingNumber");
  // The usage rows carry the hotel's id, while the booking holds its number. GetHotelID gives 0
  // for a number that is no hotel.
  const int32_t hotelId =
      GetHotelID(lookups::FieldText(bookings, u"MasterResourceGroupOwnerNumber"));
  TvqTable& usage = tables::EMHotelroomUsageTable(*this);
  const lookups::Key key{Variant::Str(bookingNumber), Variant::Integer(hotelId),
                         Variant::Str(roomId)};
  ScopedRange range(usage, kUsageOfBookingIndex, key, key);
  // Looks through the room's stays until one is open, so an earlier stay that has ended does not
  // hide a later open one.
  for (usage.First(); !usage.Eof(); usage.Next()) {
    if (IsOpenStay(usage)) return true;
  }
  return false;
}

bool TvqDefaultDatabase::IsRoomCheckedIn(int32_t hotelID, const String& roomId,
                                         String& bookingNumber, TDateTime& checkInDate) {
  // Cleared up front, so a false answer comes with an empty number and a zero date.
  bookingNumber.clear();
  checkInDate = 0;
  TvqTable& usage = tables::EMHotelroomUsageTable(*this);
  const lookups::Key key{Variant::Integer(hotelID), Variant::Str(roomId)};
  ScopedRange range(usage, kUsageOfRoomIndex, key, key);
  // Taken once, so the whole walk compares against the same moment.
  const TDateTime now = Now();
  // Runs backwards from the latest check-in, since the newest stays decide the answer.
  for (usage.Last(); !usage.Bof(); usage.Prior()) {
    if (IsOpenStay(usage)) {
      const String stayBooking = lookups::FieldText(usage, u"BookingNumber");
      const TDateTime checkIn = lookups::FieldDateTime(usage, u"CheckinTime");
      // An open stay whose booking does not have this room allocated is passed over, and the
      // search goes on with the stay before it.
      if (!IsRoomAllocatedInBooking(stayBooking, hotelID, roomId)) continue;
      bookingNumber = stayBooking;
      checkInDate = checkIn;
      return true;
    }
    // At 12:00, a stay that ended at 11:00 stops the search, while one with check-out at 14:00
    // lets it go on to earlier stays.
    if (lookups::FieldDateTime(usage, u"CheckoutTime") <= now) return false;
  }
  return false;
}

bool TvqDefaultDatabase::EMGetLastCheckInCheckoutTime(const String& bookingNumber,
                                                      const String& roomId,
                                                      int32_t resourceOwnerRecId,
                                                      TDateTime& checkInTime,
                                                      TDateTime& checkOutTime) {
  checkInTime = 0;
  checkOutTime = 0;
  TvqTable& usage = tables::EMHotelroomUsageTable(*this);
  const lookups::Key key{Variant::Str(bookingNumber), Variant::Integer(resourceOwnerRecId),
                         Variant::Str(roomId)};
  ScopedRange range(usage, kUsageOfBookingIndex, key, key);
  // The two times may come from different stays. With one stay from 1 to 3 May and an open one
  // from 5 May, the check-in is 5 May and the check-out 3 May. Zero means not found yet, and the
  // walk ends once both are set.
  for (usage.Last(); !usage.Bof() && (checkInTime == 0 || checkOutTime == 0); usage.Prior()) {
    if (checkInTime == 0) checkInTime = lookups::FieldDateTime(usage, u"CheckinTime");
    if (checkOutTime == 0 && !IsOpenStay(usage)) {
      checkOutTime = lookups::FieldDateTime(usage, u"CheckoutTime");
    }
  }
  // One of the two is enough: a room with only an open stay answers true with a check-out of 0.
  return checkInTime != 0 || checkOutTime != 0;
}

bool TvqDefaultDatabase::IsRoomAllocatedInBooking(const String& bookingNumber, int32_t hotelID,
                                                  const String& roomNumber) {
  // Uses the same second resource-booking table that ForEachRoomRow walks, so it must not be
  // called from inside one of those visits.
  return lookups::RangeHoldsRow(
      tables::EMResourceBookingTable2(*this), kResourceBookingOfBookingIndex,
      {Variant::Str(bookingNumber), Variant::Integer(hotelID), Variant::Str(roomNumber)}, false);
}

namespace {

// Visits the group bookings (rooms false) or the allocated rooms of the booking whose group is
// a hotel-room type, on the second resource-booking table, until visit answers false.
template <class Visit>
void ForEachRoomRow(TvqDefaultDatabase& db, const String& bookingNumber, bool rooms,
                    Visit&& visit) {
  TvqTable& resources = tables::EMResourceBookingTable2(db);
  const Variant number = Variant::Str(bookingNumber);
  // The second part of the index tells the rows apart: -1 for a group booking, 1 and up for an
  // allocated room. The room range starts at 1 and so leaves the group rows out.
  const lookups::Key start{number, Variant::Integer(rooms ? 1 : kGroupBookingLink)};
  const lookups::Key end{
      number, Variant::Integer(rooms ? std::numeric_limits<int32_t>::max() : kGroupBookingLink)};
  ScopedRange range(resources, kRoomsOfBookingIndex, start, end);
  for (resources.First(); !resources.Eof(); resources.Next()) {
    // The lookup makes the group current for the ResourceType test after it, so their order
    // matters. A row whose group does not exist is skipped like one of another type.
    if (!db.EMResourceGroupExists(lookups::FieldText(resources, u"GroupId"),
                                  lookups::FieldInteger(resources, u"ResourceOwnerRecId"),
                                  false) ||
        lookups::FieldInteger(tables::EMResourceGroupTable(db), u"ResourceType") !=
            kResourceTypeHotelRoom) {
      continue;
    }
    if (!visit(resources)) return;
  }
}

}  // namespace

int32_t TvqDefaultDatabase::EMBookingRoomCount(const String& bookingNumber) {
  int32_t count = 0;
  ForEachRoomRow(*this, bookingNumber, false, [&](const TvqTable& group) {
    // Adds up the reserved rooms of the group rows, not the number of rows: groups of 3 and 2
    // rooms give 5.
    count += lookups::FieldInteger(group, u"NumberOfResourcesReserved");
    return true;
  });
  return count;
}

int32_t TvqDefaultDatabase::EMBookingAllocatedRoomCount(const String& bookingNumber,
                                                        double& roomDayTotalCount) {
  int32_t count = 0;
  roomDayTotalCount = 0;
  ForEachRoomRow(*this, bookingNumber, true, [&](const TvqTable& room) {
    ++count;
    // The difference of two dates is in days, so a room from 1 to 4 May adds 3, and two such rooms
    // give 6.
    roomDayTotalCount +=
        lookups::FieldDateTime(room, u"DateTo") - lookups::FieldDateTime(room, u"DateFrom");
    return true;
  });
  return count;
}

String TvqDefaultDatabase::GetEMBookingDefaultRoom(const String& bookingNumber, String& room) {
  int32_t count = 0;
  room.clear();
  ForEachRoomRow(*this, bookingNumber, true, [&](const TvqTable& allocated) {
    room = lookups::FieldText(allocated, u"ResourceCode");
    // Stops at the second room, since by then there is no single default.
    return ++count < 2;
  });
  // The walk has left the last room it saw in the result, which must go when there were two.
  if (count != 1) room.clear();
  return room;
}

}  // namespace brennic
