// The consistency check of one event booking against the rows derived from it.
#include <cmath>
#include <cstdint>
#include <functional>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using events::kAllocatedRoomsIndex;
using events::kResourceTypeHotelRoom;

// Compares one booking with its derived rows and gathers the disagreements as lines of text. Run
// reads the booking, then walks its resource bookings at the hotel; each visit checks that row and
// adds to sums, which Run compares with the booking's stored counters only after the walk. Group
// rows lead on to hotel-room rows and allocated rooms, and hotel bookings with the index setting
// on also get their index rows checked day by day. Errors go through AddBookingError, which also
// turns the result false, so one object serves one run.
constexpr int32_t kUseBookingIndex = 25773;  // "EM-USEBOOKINGINDEX"
constexpr int32_t kHotelBooking = 3;         // PERSISTENT: TComboBox_EMBookingTypes
// The same index as kResourceBookingOfBookingIndex, but used with the owner as second key part, so
// rows of the booking at another hotel are left out.
constexpr int32_t kResourceBookingsOfHotelIndex = 2;  // BookingNumber, ResourceOwnerRecId
constexpr int32_t kHotelRoomBookingsIndex = 1;        // ResourceBookingRecId
constexpr int32_t kIndexRowsOfResourceBooking = 9;    // ResourceBookingRecId, DateIndex
constexpr int32_t kIndexRowsOfBooking = 6;            // BookingNumber, IndexBookingType, DateIndex
constexpr int32_t kIndexRowKindBooking = 0;           // TComboBox_EMIndexBookingType

// Visits every row of the key on the index.
void WalkRange(TvqTable& table, int32_t indexNumber, const lookups::Key& key,
               const std::function<void()>& visit) {
  // The visitor has no way to stop this walk. DayWalk needs to stop early and therefore calls
  // events::WalkRange directly.
  events::WalkRange(table, indexNumber, key, key, [&] {
    visit();
    return true;
  });
}

// The whole part of the value is the day and the fraction the time, so 100.75 becomes 100.
TDateTime DayStart(TDateTime value) { return std::floor(value); }

// The index has a row for the start and for each day after it that is not after the end.
int32_t IndexRowsOfPeriod(TDateTime dateFrom, TDateTime dateTo) {
  // Without this test a reversed period could give a negative count: from 100 to 98 would be -2 +
  // 1 = -1.
  if (dateTo < dateFrom) return 0;
  // The time of day counts. From 100.0 to 102.0 gives 3 rows, but from 100.5 to 102.25 gives
  // floor(1.75) + 1 = 2, because 102.5 is already after the end. A period that ends where it
  // starts has one row.
  return static_cast<int32_t>(std::floor(dateTo - dateFrom)) + 1;
}

String Text(const TvqTable& table, const char16_t* field) {
  return lookups::FieldText(table, field);
}

class TBookingCheck {
 public:
  // Both references are kept, so the database and the caller's message string must outlive the
  // check.
  TBookingCheck(TvqDefaultDatabase& db, String& errorMessage) : fDb(db), fMessage(errorMessage) {}

  bool Run(const String& bookingNumber);

 private:
  // Text, then the creation suffix when withCreator.
  void AddBookingError(const String& text, bool withCreator);
  // The row passed in is the live cursor of Run's walk, so nothing called from here may move that
  // table instance.
  void CheckResourceBooking(TvqTable& resource);
  void CheckHotelRoomBookings(const TvqTable& resource, const String& groupDescription,
                              int32_t& roomCount);
  void CheckAllocatedRooms(const TvqTable& resource);
  // The index rows of the range against the days from start on; wrongDate gets the expected
  // and the found date texts, wrongCount the next expected date text.
  void DayWalk(int32_t indexNumber, const lookups::Key& key, TDateTime start, int32_t expected,
               const std::function<String(const String&, const String&)>& wrongDate,
               const std::function<String(const String&)>& wrongCount);
  // Needs fBookingType, which Run sets before the first call. The setting is read only for hotel
  // bookings, since the type is tested first.
  bool IndexChecksRun() const {
    return fBookingType == kHotelBooking && fDb.GetGeCtrlNumber(kUseBookingIndex) == 1;
  }

  TvqDefaultDatabase& fDb;
  String& fMessage;
  // Starts true and is only ever set to false, by AddBookingError, so a later check that passes
  // cannot hide an earlier error.
  bool fResult = true;
  // Texts for the messages; Run fills them before the first error can be added.
  String fNumber, fCreator, fCreated;
  int32_t fBookingType = 0, fOwnerRecId = 0;
  // The first two add up fields of the group rows, while the third counts the allocated room rows
  // themselves.
  int32_t fReservedSum = 0, fConfirmedSum = 0, fAllocatedCount = 0;
};

void TBookingCheck::AddBookingError(const String& text, bool withCreator) {
  // The line break goes in front of each message except the first, so the text does not end with
  // an empty line.
  if (!fMessage.empty()) fMessage += u'\n';
  fMessage += text;
  // The message for a missing hotel names the creation time and creator in its own text and so
  // passes false here.
  if (withCreator) {
    fMessage += FormatCatalogMessage(u"  Stofnað %s af %s",
                                     {FormatArg(fCreated), FormatArg(fCreator)}, 3039455);
  }
  fResult = false;
}

bool TBookingCheck::Run(const String& bookingNumber) {
  // Text left by an earlier call must not mix with this one, and AddBookingError would otherwise
  // begin with a line break.
  fMessage.clear();
  // A missing booking gives false with an empty message, which lets a caller tell it from a
  // booking that has errors. When found, the row is current in the booking table for the reads
  // below.
  if (!fDb.EMBookingExists(bookingNumber, false)) return false;
  TvqTable& bookings = tables::EMBookingTable(fDb);
  fNumber = bookingNumber;
  fCreated = DateTimeToStr(lookups::FieldDateTime(bookings, u"RecordCreated"));
  fCreator = Text(bookings, u"RecordCreator");
  const TDateTime dateFrom = lookups::FieldDateTime(bookings, u"DateFrom");
  const TDateTime dateTo = lookups::FieldDateTime(bookings, u"DateTo");
  fBookingType = lookups::FieldInteger(bookings, u"BookingType");
  const String ownerNumber = Text(bookings, u"MasterResourceGroupOwnerNumber");
  // The three stored counters are copied now, while the booking row is current, and compared once
  // the walk has built the sums.
  const int32_t reserved = lookups::FieldInteger(bookings, u"ReservedResources");
  const int32_t confirmed = lookups::FieldInteger(bookings, u"ConfirmedResources");
  const int32_t allocated = lookups::FieldInteger(bookings, u"AllocatedResources");
  if (ownerNumber.empty()) {
    AddBookingError(FormatCatalogMessage(u"Bókun %s er ekki með skráð hótel.  Stofnað %s af %s",
                                         {FormatArg(fNumber), FormatArg(fCreated),
                                          FormatArg(fCreator)},
                                         3039444),
                    false);
    // Without a hotel there is no owner id to find the resource bookings by, so the remaining
    // checks are skipped and this is the only message.
    return false;
  }
  fOwnerRecId = fDb.EMGetResourceGroupOwnerRecId(ownerNumber);
  TvqTable& resources = tables::EMResourceBookingTable(fDb);
  // Each visit adds to fReservedSum, fConfirmedSum and fAllocatedCount; the counter calls below
  // depend on this walk being finished.
  WalkRange(resources, kResourceBookingsOfHotelIndex,
            {Variant::Str(fNumber), Variant::Integer(fOwnerRecId)},
            [&] { CheckResourceBooking(resources); });
  // Adds a message only when the two numbers differ; the text takes the booking number, the stored
  // value and the sum, in that order.
  const auto counter = [&](const char16_t* text, int32_t id, int32_t stored, int32_t sum) {
    if (stored == sum) return;
    AddBookingError(FormatCatalogMessage(text, {FormatArg(fNumber), FormatArg(IntToStr(stored)),
                                                FormatArg(IntToStr(sum))},
                                         id),
                    true);
  };
  // With 5 stored and two group rows reserving 2 and 3 nothing is added; with 2 and 2 the message
  // shows 5 against 4.
  counter(u"Bókun %s, Frátekið í EMBooking (%s) stemmir ekki við EMResourceBooking færslurnar (%s) ",
          3039512, reserved, fReservedSum);
  counter(u"Bókun %s, Staðfest í EMBooking (%s) stemmir ekki við EMResourceBooking færslurnar (%s) ",
          3039513, confirmed, fConfirmedSum);
  // The sum here is the number of room rows found under the group rows, not the total of their
  // ResourceLinkCount fields.
  counter(u"Bókun %s, Úthlutað í EMBooking (%s) stemmir ekki við EMResourceBooking færslurnar (%s) ",
          3039514, allocated, fAllocatedCount);
  if (IndexChecksRun()) {
    // The second key part keeps out index rows of other kinds that carry the same booking number.
    // The start is cut to its day for comparing dates, while the row count is worked out from the
    // uncut times.
    DayWalk(
        kIndexRowsOfBooking, {Variant::Str(fNumber), Variant::Integer(kIndexRowKindBooking)},
        DayStart(dateFrom), IndexRowsOfPeriod(dateFrom, dateTo),
        [&](const String& expected, const String& found) {
          return FormatCatalogMessage(
              u"Bókunarindex ekki réttur. CurrentDate = %s, Index = %s, BookingNumber = %s ",
              {FormatArg(expected), FormatArg(found), FormatArg(fNumber)}, 3039439);
        },
        [&](const String& next) {
          return FormatCatalogMessage(u"Bókunarindex ekki réttur. CurrentDate = %s, BookingNumber = %s ",
                                      {FormatArg(next), FormatArg(fNumber)}, 3039440);
        });
  }
  return fResult;
}

void TBookingCheck::CheckResourceBooking(TvqTable& resource) {
  // A row without a ResourceCode books a number of rooms in a group. A row with one is left out of
  // the sums, and is counted only as a child of its group row.
  if (Text(resource, u"ResourceCode").empty()) {
    const String groupId = Text(resource, u"GroupId");
    const int32_t reserved = lookups::FieldInteger(resource, u"NumberOfResourcesReserved");
    fReservedSum += reserved;
    fConfirmedSum += lookups::FieldInteger(resource, u"NumberOfResourcesConfirmed");
    // Stays 0 when the group booking has no hotel-room rows, so a reservation of 2 is then
    // reported as 2 against 0.
    int32_t roomCount = 0;
    if (!fDb.EMResourceGroupExists(groupId, fOwnerRecId, false)) {
      // Without the group its room checks would read whatever group row the table holds.
      AddBookingError(FormatCatalogMessage(u"Bókun %s, ", {FormatArg(fNumber)}, 3039503) +
                          FormatCatalogMessage(u"Forðaflokkur %s er ekki til",
                                               {FormatArg(groupId)}, 3033800),
                      false);
    } else if (lookups::FieldInteger(tables::EMResourceGroupTable(fDb), u"ResourceType") ==
               kResourceTypeHotelRoom) {
      const String description = fDb.EMResourceGroupDescription(groupId, fOwnerRecId, false);
      CheckHotelRoomBookings(resource, description, roomCount);
      // Compares rooms, not rows: two hotel-room rows with RoomCount 1 and 2 match a reservation
      // of 3.
      if (reserved != roomCount) {
        AddBookingError(
            FormatCatalogMessage(u"Bókun %s, forðaflokks bókun %s - %s, með %s pantað, en "
                                 u"herbergjabókanir með samtals %s herbergi",
                                 {FormatArg(fNumber), FormatArg(groupId), FormatArg(description),
                                  FormatArg(IntToStr(reserved)), FormatArg(IntToStr(roomCount))},
                                 3039508),
            true);
      }
    }
    // Runs for a group of any type, and also when the group was not found, because it reads only
    // resource booking rows.
    CheckAllocatedRooms(resource);
  }
  // From here on both kinds of row are treated alike, those with a ResourceCode and those without.
  if (!IndexChecksRun()) return;
  const String recordId = Text(resource, u"RecordId");
  const TDateTime dateFrom = lookups::FieldDateTime(resource, u"DateFrom");
  // Each resource booking has index rows of its own, keyed by its record id, and they are checked
  // against its own period rather than the booking's.
  DayWalk(
      kIndexRowsOfResourceBooking, {Variant::Integer(lookups::FieldInteger(resource, u"RecordId"))},
      DayStart(dateFrom), IndexRowsOfPeriod(dateFrom, lookups::FieldDateTime(resource, u"DateTo")),
      [&](const String& expected, const String& found) {
        return FormatCatalogMessage(
            u"Bókunarindex ekki réttur. CurrentDate = %s, Index = %s, ResourceBookingRecId = %s ",
            {FormatArg(expected), FormatArg(found), FormatArg(recordId)}, 3039437);
      },
      [&](const String& next) {
        return FormatCatalogMessage(
            u"Bókunarindex ekki réttur. CurrentDate = %s,  ResourceBookingRecId = %s ",
            {FormatArg(next), FormatArg(recordId)}, 3039438);
      });
}

void TBookingCheck::CheckHotelRoomBookings(const TvqTable& resource,
                                           const String& groupDescription, int32_t& roomCount) {
  const String groupId = Text(resource, u"GroupId");
  TvqTable& rooms = tables::EMHotelroomBookingsTable(fDb);
  WalkRange(rooms, kHotelRoomBookingsIndex,
            {Variant::Integer(lookups::FieldInteger(resource, u"RecordId"))}, [&] {
    // Added to the caller's counter before the price is checked, so a row with a wrong or missing
    // price still counts.
    roomCount += lookups::FieldInteger(rooms, u"RoomCount");
    const int32_t priceRecId = lookups::FieldInteger(rooms, u"HotelRoomPriceRecId");
    // The four values that both price messages begin with; the one for a wrong room type adds a
    // fifth.
    const FormatArgs head{FormatArg(fNumber), FormatArg(groupId), FormatArg(groupDescription),
                          FormatArg(IntToStr(priceRecId))};
    // When this is true the found selection is the current row, and the room type is read from it
    // next.
    if (fDb.EMHotelRoomOptionsSelectionExists(priceRecId, false)) {
      const String roomTypeId =
          Text(tables::EMHotelRoomOptionsSelectionTable(fDb), u"RoomTypeId");
      // The price must belong to the same room type as the group being booked; 0 means that the
      // two texts are equal.
      if (CompareTextIcelandic(roomTypeId, groupId) != 0) {
        FormatArgs args = head;
        args.push_back(FormatArg(roomTypeId));
        AddBookingError(FormatCatalogMessage(u"Bókun %s, forðaflokks bókun %s - %s, er með "
                                             u"verðflokk %s sem tengist forðanum %s",
                                             args, 3039505),
                        true);
      }
    } else {
      AddBookingError(FormatCatalogMessage(u"Bókun %s, forðaflokks bókun %s - %s, er með "
                                           u"verðflokk %s sem finnst ekki",
                                           head, 3039504),
                      true);
    }
    // The first field name is read from the resource booking and the second from the hotel-room
    // row, since the two tables name their dates differently.
    const auto dates = [&](const char16_t* text, int32_t id, const char16_t* own,
                           const char16_t* allocated) {
      // Compares the full values with their time of day, so 100.0 and 100.5 are a mismatch
      // although the day is the same.
      if (lookups::FieldDateTime(rooms, allocated) == lookups::FieldDateTime(resource, own)) return;
      AddBookingError(FormatCatalogMessage(text, {FormatArg(fNumber), FormatArg(Text(resource, own)),
                                                  FormatArg(Text(rooms, allocated))},
                                           id),
                      true);
    };
    dates(u"Bókun %s, Dagsetning frá stemmir ekki á ResourceBooking (%s) og HotelRoomBooking (%s)",
          3039506, u"DateFrom", u"AllocateFrom");
    dates(u"Bókun %s, Dagsetning til stemmir ekki á ResourceBooking (%s) og HotelRoomBooking (%s)",
          3039507, u"DateTo", u"AllocateTo");
  });
}

void TBookingCheck::CheckAllocatedRooms(const TvqTable& resource) {
  // The second instance: the walk over the booking's resource bookings keeps its place.
  TvqTable& children = tables::EMResourceBookingTable2(fDb);
  // Counts the children of this group row only, while fAllocatedCount runs on over the group rows
  // of the whole booking.
  int32_t childCount = 0;
  WalkRange(children, kAllocatedRoomsIndex,
            {Variant::Integer(lookups::FieldInteger(resource, u"RecordId"))}, [&] {
    ++fAllocatedCount;
    ++childCount;
    // Both rows are resource bookings, so one field name serves for both sides.
    const auto dates = [&](const char16_t* text, int32_t id, const char16_t* field) {
      if (lookups::FieldDateTime(children, field) == lookups::FieldDateTime(resource, field)) return;
      AddBookingError(FormatCatalogMessage(text, {FormatArg(fNumber), FormatArg(Text(resource, field)),
                                                  FormatArg(Text(children, field))},
                                           id),
                      true);
    };
    dates(u"Bókun %s, dagsetning frá stemmir ekki á ResourceBooking (%s) og Úthlutað herbergi (%s)",
          3039509, u"DateFrom");
    dates(u"Bókun %s, Dagsetning til stemmir ekki á ResourceBooking (%s) og Úthlutað herbergi (%s)",
          3039510, u"DateTo");
  });
  // The stored count is checked even when no child row was found: 2 against 0 is reported, 0
  // against 0 is not.
  const int32_t linkCount = lookups::FieldInteger(resource, u"ResourceLinkCount");
  if (linkCount == childCount) return;
  AddBookingError(
      FormatCatalogMessage(u"Bókun %s, forðaflokkur %s, ResourceLinkCount (%s) stemmir ekki við "
                           u"fjölda úthlutaðra herbergja (%s)",
                           {FormatArg(fNumber), FormatArg(Text(resource, u"GroupId")),
                            FormatArg(IntToStr(linkCount)), FormatArg(IntToStr(childCount))},
                           3039511),
      true);
}

void TBookingCheck::DayWalk(int32_t indexNumber, const lookups::Key& key, TDateTime start,
                            int32_t expected,
                            const std::function<String(const String&, const String&)>& wrongDate,
                            const std::function<String(const String&)>& wrongCount) {
  TvqTable& index = tables::EMBookingIndexTable(fDb);
  // The day the next row must have. It moves on with each matching row, so after the walk it is
  // the first day not matched.
  TDateTime day = start;
  int32_t count = 0;
  bool wrong = false;
  // DateIndex is the last part of both indexes used here, so with the parts before it fixed the
  // rows come in date order.
  events::WalkRange(index, indexNumber, key, key, [&] {
    const TDateTime found = DayStart(lookups::FieldDateTime(index, u"DateIndex"));
    // Finds gaps and duplicates alike. From start 100, rows 100, 101, 103 stop at 103 with 102
    // expected; rows 100, 100 stop at the second with 101 expected.
    if (found != day) {
      AddBookingError(wrongDate(DateToStr(day), DateToStr(found)), false);
      wrong = true;
      // After one wrong date the rows that follow would be out of step too, so only the first is
      // reported.
      return false;
    }
    day += 1;
    ++count;
    return true;
  });
  // Catches rows that end too early or go on too long. With 3 expected from day 100, two good rows
  // report day 102 and four report day 104; no rows at all report day 100. After a wrong date the
  // count means nothing and is skipped.
  if (!wrong && count != expected) AddBookingError(wrongCount(DateToStr(day)), false);
}

}  // namespace

bool TvqDefaultDatabase::ValidateEMBooking(const String& bookingNumber, String& errorMessage) {
  // A new object for each call starts the sums at 0 and the result at true.
  return TBookingCheck(*this, errorMessage).Run(bookingNumber);
}

}  // namespace brennic
