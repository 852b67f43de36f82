// The links of hotel guests to the rooms of a resource booking: the room's ResourceLinkCount is
// its number of guests, raised when a guest is put in the room and lowered (never below 0) when
// one leaves, so that the room's guest limit can be checked against it.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// Rewrites the positioned resource booking's guest count; the edit is cancelled on an error.
void StoreGuestCount(TvqTable& bookings, int32_t links) {
  bookings.Edit();
  try {
    bookings.vqFieldByName(u"ResourceLinkCount")->SetAsInteger(links);
    bookings.Post();
  } catch (...) {
    bookings.Cancel();
    throw;
  }
}

}  // namespace

bool TvqDefaultDatabase::LinkGuestToRoom(const String& bookingNumber, int32_t hotelId,
                                         const String& roomId) {
  if (!EMResourceBookingExists(bookingNumber, hotelId, roomId, false)) return false;
  TvqTable& bookings = tables::EMResourceBookingTable(*this);
  StoreGuestCount(bookings, lookups::FieldInteger(bookings, u"ResourceLinkCount") + 1);
  return true;
}

void TvqDefaultDatabase::UnlinkGuestFromRoom(const String& bookingNumber, int32_t hotelId,
                                             const String& roomId) {
  if (!EMResourceBookingExists(bookingNumber, hotelId, roomId, false)) return;
  TvqTable& bookings = tables::EMResourceBookingTable(*this);
  const int32_t links = lookups::FieldInteger(bookings, u"ResourceLinkCount");
  if (links <= 0) return;
  StoreGuestCount(bookings, links - 1);
}

}  // namespace brennic
