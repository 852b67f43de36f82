// Whether a resource, a resource group, a hotel or a room option selection may be deleted: not
// while resource bookings or room types still use it.
#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

constexpr int32_t kBookingsOfResourceIndex = 1;   // ResourceOwnerRecId, ResourceCode
constexpr int32_t kBookingsOfGroupIndex = 7;      // ResourceOwnerRecId, GroupId
constexpr int32_t kBookingsOfSelectionIndex = 17;  // PriceRecId
// This index belongs to the resource group table, the three above to the resource booking table; a
// number is only meaningful together with its table.
constexpr int32_t kGroupsOfOwnerIndex = 3;

}  // namespace

// The index finds bookings by owner and resource code. The group is not part of that key, so the
// walk compares each row's GroupId itself. A resource booked only under another group may be
// deleted, and so may one without bookings.
bool TvqDefaultDatabase::CanDeleteEMResource(const String& resource, const String& group,
                                             int32_t ownerRecId) {
  TvqTable& bookings = tables::EMResourceBookingTable(*this);
  const lookups::Key key{Variant::Integer(ownerRecId), Variant::Str(resource)};
  bool used = false;
  events::WalkRange(bookings, kBookingsOfResourceIndex, key, key, [&] {
    // The walk has to stop at the first match: if it went on, a later row of another group would
    // set used back to False.
    used = lookups::FieldText(bookings, u"GroupId") == group;
    return !used;
  });
  return !used;
}

bool TvqDefaultDatabase::CanDeleteEMResourceGroup(const String& group, int32_t ownerRecId) {
  return !lookups::RangeHoldsRow(tables::EMResourceBookingTable(*this), kBookingsOfGroupIndex,
                                 {Variant::Integer(ownerRecId), Variant::Str(group)}, false);
}

// errorText is emptied first, so it holds a text only when the answer is False. One group row
// under the owner is enough to refuse.
bool TvqDefaultDatabase::CanDeleteEMHotel(int32_t ownerRecId, String& errorText) {
  errorText.clear();
  if (!lookups::RangeHoldsRow(tables::EMResourceGroupTable(*this), kGroupsOfOwnerIndex,
                              {Variant::Integer(ownerRecId)}, false)) {
    return true;
  }
  errorText = FormatCatalogMessage(u"Ekki er hægt að eyða hóteli sem er tengt herbergjategundum",
                                   {}, 3033941);
  return false;
}

bool TvqDefaultDatabase::CanDeleteEMHotelroomOptionsSelection(int32_t recordId) {
  return !lookups::RangeHoldsRow(tables::EMResourceBookingTable(*this), kBookingsOfSelectionIndex,
                                 {Variant::Integer(recordId)}, false);
}

bool TvqDefaultDatabase::CanDeleteEMHotelroomOptionSelection(int32_t /*recordId*/) { return true; }

}  // namespace brennic
