// A booking's counters and span kept in step with its resource bookings, and the latest end of
// a hotel's bookings in a window.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/open_stay.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

// Keeps a booking's row in step with the rows under it and answers questions about spans by
// walking index ranges. A change in resource bookings arrives as count differences with old and
// new dates; edge dates are gathered from the resource bookings and the waiting list, then counts
// and span are written in one locked edit. The other methods only read, narrowing rows by the
// index first and by a test in the visitor where the key cannot do it.
constexpr int32_t kBookingOfHotelIndex = 22;       // BookingType, owner number, DateTo
constexpr int32_t kResourceBookingDateIndex = 10;  // DateTo, ResourceOwnerRecId
constexpr int32_t kWaitingListOfBookingIndex = 9;
constexpr int32_t kWaitingListDateIndex = 10;

using events::kResourceBookingOfBookingIndex;
using events::WalkRange;

void AddToCounter(TvqTable& booking, const char16_t* field, int32_t change) {
  if (change == 0) return;
  TvqField& counter = *booking.vqFieldByName(field);
  counter.SetAsInteger(counter.GetAsInteger() + change);
}

}  // namespace

void TvqDefaultDatabase::UpdateEMMasterBookingInfo(const String& bookingNumber,
                                                   TDateTime dateFrom, TDateTime dateTo,
                                                   TDateTime oldDateFrom, TDateTime oldDateTo,
                                                   int32_t reservedChanged,
                                                   int32_t confirmedChanged,
                                                   int32_t allocatedChanged) {
  TvqTable& bookings = tables::EMBookingTable2(*this);
  const SettingKey key{{u"BookingNumber", bookingNumber}};
  if (!FindSettingRow(bookings, key)) {
    throw Exception(
        FormatCatalogMessage(u"Finn ekki bókun númer %s", {FormatArg(bookingNumber)}, 3030836));
  }
  TDateTime lowest = 0, highest = 0;
  // Without a date change, or with no rows found, lowest and highest hold no real span; widen is
  // then false, so they are never written.
  const bool widen = (dateFrom != oldDateFrom || dateTo != oldDateTo) &&
                     GetEMResourceBookingsEdgeDates(bookingNumber, lowest, highest);
  lowest = std::min(lowest, dateFrom);
  highest = std::max(highest, dateTo);
  // Under the row's lock: two users adding resource bookings at once must not lose a count.
  EditLockedRow(bookings, key, [&](TvqTable& booking) {
    AddToCounter(booking, u"ReservedResources", reservedChanged);
    AddToCounter(booking, u"ConfirmedResources", confirmedChanged);
    AddToCounter(booking, u"AllocatedResources", allocatedChanged);
    if (widen) {
      TvqField& from = *booking.vqFieldByName(u"DateFrom");
      TvqField& to = *booking.vqFieldByName(u"DateTo");
      // The booking is widened, never narrowed: a booking from the 3rd to the 7th with edge dates
      // of the 5th and the 9th comes to run from the 3rd to the 9th.
      if (from.GetAsDateTime() > lowest) from.SetAsDateTime(lowest);
      if (to.GetAsDateTime() < highest) to.SetAsDateTime(highest);
    }
    return true;
  });
}

bool TvqDefaultDatabase::GetEMResourceBookingsEdgeDates(const String& bookingNumber,
                                                        TDateTime& lowestDateFrom,
                                                        TDateTime& highestDateTo) {
  // With no rows the outputs stay at OpenStayDate() and 0, so they count only when the method
  // returns true.
  lowestDateFrom = OpenStayDate();
  highestDateTo = 0;
  bool seen = false;
  const lookups::Key key{Variant::Str(bookingNumber)};
  // Both tables feed the same limits: a resource booking from the 3rd to the 7th and a waiting
  // entry from the 1st to the 4th give the 1st and the 7th.
  auto take = [&](TvqTable& table, const char16_t* fromField, const char16_t* toField) {
    seen = true;
    lowestDateFrom = std::min(lowestDateFrom, lookups::FieldDateTime(table, fromField));
    highestDateTo = std::max(highestDateTo, lookups::FieldDateTime(table, toField));
    return true;
  };
  TvqTable& resources = tables::EMResourceBookingTable2(*this);
  WalkRange(resources, kResourceBookingOfBookingIndex, key, key,
            [&] { return take(resources, u"DateFrom", u"DateTo"); });
  TvqTable& waiting = tables::EMWaitingListTable2(*this);
  WalkRange(waiting, kWaitingListOfBookingIndex, key, key,
            [&] { return take(waiting, u"ArrivalDate", u"DepartureDate"); });
  return seen;
}

TDateTime TvqDefaultDatabase::GetLastEMBookingDateTo(int32_t bookingType,
                                                     const String& resourceGroupOwner,
                                                     TDateTime bookingDateFrom,
                                                     TDateTime bookingDateTo) {
  TDateTime result = bookingDateTo;
  TvqTable& bookings = tables::EMBookingTable2(*this);
  const Variant type = Variant::Integer(bookingType), owner = Variant::Str(resourceGroupOwner);
  // The upper key has no date, so the range holds this owner's bookings ending on or after
  // bookingDateFrom, however late. For a window from the 10th to the 14th, a booking from the 12th
  // to the 18th gives the 18th, while one from the 16th to the 20th starts too late.
  WalkRange(bookings, kBookingOfHotelIndex, {type, owner, Variant::Date(bookingDateFrom)},
            {type, owner}, [&] {
              if (lookups::FieldDateTime(bookings, u"DateFrom") <= bookingDateTo) {
                result = std::max(result, lookups::FieldDateTime(bookings, u"DateTo"));
              }
              return true;
            });
  return result;
}

TDateTime TvqDefaultDatabase::GetLastEMResourceBookingDateTo(int32_t /*bookingType*/,
                                                             int32_t resourceGroupOwnerID,
                                                             TDateTime bookingDateFrom,
                                                             TDateTime bookingDateTo) {
  TDateTime result = bookingDateTo;
  TvqTable& resources = tables::EMResourceBookingTable2(*this);
  // The range's later dates hold other hotels' rows too: only this hotel's count.
  WalkRange(resources, kResourceBookingDateIndex,
            {Variant::Date(bookingDateFrom), Variant::Integer(resourceGroupOwnerID)}, {}, [&] {
              // Rows come in order of their end date, so one that starts after the window is
              // passed over and does not end the walk: a later row can still start inside the
              // window.
              if (lookups::FieldInteger(resources, u"ResourceOwnerRecId") != resourceGroupOwnerID ||
                  lookups::FieldDateTime(resources, u"DateFrom") > bookingDateTo) {
                return true;
              }
              result = std::max(result, lookups::FieldDateTime(resources, u"DateTo"));
              return true;
            });
  return result;
}

bool TvqDefaultDatabase::EMHasWaitListByDateRange(int32_t hotelId, TDateTime dateFrom,
                                                  TDateTime dateTo) {
  TvqTable& waiting = tables::EMWaitingListTable2(*this);
  // A range or filter left on this table by earlier use would hide rows and could turn a yes into
  // a no.
  waiting.CancelRange();
  waiting.SetFiltered(false);
  bool found = false;
  // The last day is left out: the 10th to the 14th searches index dates from the 10th to the 13th.
  WalkRange(waiting, kWaitingListDateIndex, {Variant::Date(dateFrom)},
            {Variant::Date(dateTo - 1.0)}, [&] {
              // The walk must end at the first match, as a later row of another hotel would set
              // found back to false.
              found = lookups::FieldInteger(waiting, u"ResourceOwnerRecId") == hotelId;
              return !found;
            });
  return found;
}

}  // namespace brennic
