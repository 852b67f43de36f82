// Resource groups (room types) and resources: their groups, colours, link counts and names.
#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"

namespace brennic {
namespace {

using events::kAllocatedRoomsIndex;

constexpr int32_t kGroupDescriptionIndex = 2;

}  // namespace

// EMResourceExists leaves the resource table on the row it found and Group is read from that row,
// so the order of the two steps must stay. An unknown resource gives an empty text.
String TvqDefaultDatabase::EMGetResourceGroupNumberFromResourceNumber(
    const String& resourceNumber, int32_t ownerRecId) {
  if (!EMResourceExists(resourceNumber, ownerRecId, false)) return String();
  return lookups::FieldText(tables::EMResourceTable(*this), u"Group");
}

int32_t TvqDefaultDatabase::EMGetResourceGroupColor(const String& group, int32_t ownerRecId) {
  // The answer is dropped here: the call is needed to put the group table on the row that Color is
  // then read from.
  EMResourceGroupExists(group, ownerRecId, true);
  return lookups::FieldInteger(tables::EMResourceGroupTable(*this), u"Color");
}

int32_t TvqDefaultDatabase::EMGetResourceGroupMaxLinkCount(int32_t ownerRecId,
                                                           const String& group) {
  EMResourceGroupExists(group, ownerRecId, true);
  return lookups::FieldInteger(tables::EMResourceGroupTable(*this), u"MaxLinkCount");
}

bool TvqDefaultDatabase::EMResourceGroupDescExists(const String& description) {
  // The key holds the description alone, so a group of any owner with the same description counts
  // as a match.
  return lookups::FindExact(tables::EMResourceGroupTable(*this), kGroupDescriptionIndex,
                            {Variant::Str(description)});
}

String TvqDefaultDatabase::EMHotelRoomPriceDescription(int32_t priceRecID, bool foreign) {
  return EMHotelRoomOptionsSelectionDescription(priceRecID, foreign);
}

// A missing group empties description but leaves linked, linkType, color and mustUseResource as
// the caller passed them, so those four may be read only after True.
bool TvqDefaultDatabase::EMGetResourceGroupInfo(const String& group, int32_t ownerRecId,
                                                bool& linked, TComboBox_EMResourceType& linkType,
                                                String& description, int32_t& color,
                                                bool& mustUseResource) {
  description.clear();
  if (!EMResourceGroupExists(group, ownerRecId, false)) return false;
  TvqTable& groups = tables::EMResourceGroupTable(*this);
  linked = lookups::FieldBoolean(groups, u"Linked");
  linkType = static_cast<TComboBox_EMResourceType>(lookups::FieldInteger(groups, u"LinkType"));
  description = lookups::FieldText(groups, u"Description");
  color = lookups::FieldInteger(groups, u"Color");
  // A Count of 0 gives True, a Count of 1 or more gives False.
  mustUseResource = lookups::FieldInteger(groups, u"Count") < 1;
  return true;
}

String TvqDefaultDatabase::EMResourceName(const String& resourceNumber, int32_t ownerRecId,
                                          TComboBox_EMResourceType resourceType,
                                          const String& linkedNumber) {
  // Only an unlinked resource is named by its own number and owner. The other types take the name
  // of the linked employee, location or item, and resourceNumber and ownerRecId then play no part.
  switch (resourceType) {
    case TComboBox_EMResourceType::_cbEMRtNone:
      return EMResourceDescription(resourceNumber, ownerRecId, false);
    case TComboBox_EMResourceType::_cbEMRtEmployee:
      return EmployeeName(linkedNumber);
    case TComboBox_EMResourceType::_cbEMRtLocation:
      return EMLocationName(linkedNumber);
    case TComboBox_EMResourceType::_cbEMRtItem:
      return ItemCodeName(linkedNumber);
  }
  // Reached when the type is none of the four cases, as can happen with a number cast from the
  // LinkType field; the name is then empty.
  return String();
}

int32_t TvqDefaultDatabase::GetEMResourceLinkCount(int32_t groupBookingRecId,
                                                   int32_t priceRecId) {
  TvqTable& rooms = tables::EMResourceBookingTable2(*this);
  const lookups::Key key{Variant::Integer(groupBookingRecId)};
  int32_t count = 0;
  events::WalkRange(rooms, kAllocatedRoomsIndex, key, key, [&] {
    // A priceRecId of -1 counts every room of the group booking. With rooms priced 5, 5 and 8,
    // asking for 5 gives 2 and asking for -1 gives 3.
    if (priceRecId == -1 || lookups::FieldInteger(rooms, u"PriceRecId") == priceRecId) ++count;
    return true;
  });
  return count;
}

}  // namespace brennic
