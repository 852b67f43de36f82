// The links of hotel guests to the rooms of a resource booking: a guest leaving a room lowers its
// link count; linking is done by the booking screens, not here.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

bool TvqDefaultDatabase::LinkGuestToRoom(const String&, int32_t, const String&) { return false; }

void TvqDefaultDatabase::UnlinkGuestFromRoom(const String& bookingNumber, int32_t hotelId,
                                             const String& roomId) {
  if (!EMResourceBookingExists(bookingNumber, hotelId, roomId, false)) return;
  TvqTable& bookings = tables::EMResourceBookingTable(*this);
  const int32_t links = lookups::FieldInteger(bookings, u"ResourceLinkCount");
  if (links <= 0) return;
  bookings.Edit();
  try {
    bookings.vqFieldByName(u"ResourceLinkCount")->SetAsInteger(links - 1);
    bookings.Post();
  } catch (...) {
    bookings.Cancel();
    throw;
  }
}

}  // namespace brennic
