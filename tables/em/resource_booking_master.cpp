// The resource booking's link to its event booking: the booking's rows scroll this table to
// their resource bookings through index 12 (BookingNumber, ResourceLinkMasterRecId).
#include "db/field/field.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_table.h"
#include "tables/em/booking_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the key of a booking's resource bookings and the link value of the rows linked
// under none.
constexpr int32_t kResourceBookingsOfBooking = 12;
constexpr int32_t kLinkedUnderNone = -1;

}  // namespace

void TTableEMResourceBooking::LinkMaster(TTableEMBooking* tableMaster) {
  if (fMasterLink.Link(tableMaster) && tableMaster != nullptr) MasterAfterScroll(*tableMaster);
}

void TTableEMResourceBooking::MasterAfterScroll(TvqTable& master) {
  if (State() == dsBrowse && MasterTable() != nullptr) {
    const Variant number =
        Variant::Str(master.vqFieldByName(u"BookingNumber", true)->GetAsString());
    SetIndexNumber(kResourceBookingsOfBooking);
    if (OnlyResourceOwner) {
      const Variant none = Variant::Integer(kLinkedUnderNone);
      SetRange({number, none}, {number, none});
    } else {
      SetRange({number}, {number});
    }
    First();
  }
  fMasterLink.RunPrevious(master);
}

}  // namespace brennic
