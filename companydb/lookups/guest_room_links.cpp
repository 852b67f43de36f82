// The links of hotel guests to the rooms of a resource booking: the room's ResourceLinkCount is
// its number of guests, raised when a guest is put in the room and lowered (never below 0) when
// one leaves, so that the room's guest limit can be checked against it. Both are made under the
// row's lock.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/row_locking.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// Moves the guest count of the room's resource booking by delta, never below 0, under the row's
// waiting lock: the count is the one the lock read, so that guests put in one room by two
// stations at once are both counted. False when the room has no resource booking, also when its
// row went away between the find and the lock.
bool MoveGuestCount(TvqDefaultDatabase& company, const String& bookingNumber, int32_t hotelId,
                    const String& roomId, int32_t delta) {
  const auto find = [&] {
    return company.EMResourceBookingExists(bookingNumber, hotelId, roomId, false);
  };
  if (!find()) return false;
  try {
    return EditLockedRow(tables::EMResourceBookingTable(company), find, [&](TvqTable& bookings) {
      TvqField& links = *bookings.vqFieldByName(u"ResourceLinkCount");
      const int32_t count = links.GetAsInteger();
      if (delta < 0 && count <= 0) return false;
      links.SetAsInteger(count + delta);
      return true;
    });
  } catch (const EvqDatabaseError&) {
    // The lock found no row where the find had stood.
    if (!find()) return false;
    throw;
  }
}

}  // namespace

bool TvqDefaultDatabase::LinkGuestToRoom(const String& bookingNumber, int32_t hotelId,
                                         const String& roomId) {
  return MoveGuestCount(*this, bookingNumber, hotelId, roomId, 1);
}

void TvqDefaultDatabase::UnlinkGuestFromRoom(const String& bookingNumber, int32_t hotelId,
                                             const String& roomId) {
  MoveGuestCount(*this, bookingNumber, hotelId, roomId, -1);
}

}  // namespace brennic
