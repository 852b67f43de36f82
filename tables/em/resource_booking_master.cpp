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
  if (tableMaster == fMasterTable) return;
  if (fMasterTable != nullptr) {
    fMasterTable->LinkMResourceBooking(nullptr);
    fMasterLink.reset();
    fMasterTable = nullptr;
  }
  if (tableMaster == nullptr) return;
  fMasterTable = tableMaster;
  tableMaster->LinkMResourceBooking(this);
  fMasterLink = std::make_unique<TAfterScrollLink>();
  fMasterLink->Link(tableMaster, [this](TvqTable& master) { MasterAfterScroll(master); });
  MasterAfterScroll(*tableMaster);
}

void TTableEMResourceBooking::MasterAfterScroll(TvqTable& master) {
  if (State() == dsBrowse && fMasterTable != nullptr) {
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
  if (fMasterLink) fMasterLink->RunPrevious(master);
}

}  // namespace brennic
