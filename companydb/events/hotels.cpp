// Hotels (resource-group owners of owner type 1), their room types, rooms and room prices, and
// the hotel the current user worked with last.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/keys/control_keys.h"

namespace brennic {
namespace {

// Looks up hotels, their rooms, room types and prices, either by walking an index range or by an
// existence check that leaves the found row current for its fields to be read. A hotel is an owner
// row of type 1, so the hotel methods test the type as well as the number. Translation between a
// hotel's number and its id goes through the general owner methods, with 0 as the id when there is
// no such hotel. The user's last hotel is a stored setting, not a row of these tables.
constexpr int32_t kOwnerTypeHotel = 1;  // PERSISTENT: TComboBox_EMOwnerType
constexpr int32_t kLastHotelSelected = 25417;  // "EM-LASTHOTELSELECTED-" + user id
constexpr int32_t kResourcesOfGroupIndex = 7;  // Group, OwnerRecordId
constexpr int32_t kOptionSelectionsOfGroupIndex = 1;  // HotelId, RoomTypeId
constexpr int32_t kPricesOfItemIndex = 3;
constexpr int32_t kOwnersOfTypeIndex = 2;

// Visits every row of the key until visit answers false.
template <class Visit>
void ForEachInRange(TvqTable& table, int32_t indexNumber, const lookups::Key& key, Visit&& visit) {
  events::WalkRange(table, indexNumber, key, key, visit);
}

// Shared by both forms of GetEMMasterResourceGroupOwnerId, so a missing owner and one of the wrong
// type raise the same message.
[[noreturn]] void RaiseOwnerMissing(const String& number) {
  throw Exception(FormatCatalogMessage(u"Forðaflokka eigandinn \"%s\" er ekki til",
                                       {FormatArg(number)}, 3030697));
}

}  // namespace

int32_t TvqDefaultDatabase::GetEMResourceCount(const String& resourceGroupID,
                                               int32_t ownerRecordId) {
  int32_t count = 0;
  // This index takes the group first and then the owner; the parts must stay in that order.
  ForEachInRange(tables::EMResourceTable(*this), kResourcesOfGroupIndex,
                 {Variant::Str(resourceGroupID), Variant::Integer(ownerRecordId)}, [&] {
                   ++count;
                   return true;
                 });
  return count;
}

std::unique_ptr<StringList> TvqDefaultDatabase::GetEMHotelRoomOptionSelection(
    const String& groupID, int32_t resourceOwnerRecId) {
  auto list = std::make_unique<StringList>();
  TvqTable& selections = tables::EMHotelRoomOptionsSelectionTable(*this);
  // Here the hotel comes before the room type, the reverse of the resource index in
  // GetEMResourceCount.
  ForEachInRange(selections, kOptionSelectionsOfGroupIndex,
                 {Variant::Integer(resourceOwnerRecId), Variant::Str(groupID)}, [&] {
                   list->AddObject(lookups::FieldText(selections, u"Description"),
                                   lookups::FieldInteger(selections, u"RecordId"));
                   return true;
                 });
  return list;
}

bool TvqDefaultDatabase::GetItemCodeRoomType(const String& itemCode, TDateTime referenceDate,
                                             String& roomTypeID, int32_t& priceRecID,
                                             int32_t& ownerId) {
  // Set before the search, so these values stand when no price fits.
  roomTypeID.clear();
  priceRecID = -1;
  ownerId = -1;
  TvqTable& prices = tables::EMHotelroomPricesTable(*this);
  bool found = false;
  ForEachInRange(prices, kPricesOfItemIndex, {Variant::Str(itemCode)}, [&] {
    // Both ends are included and times count: with a ToDate of 31 August at 00:00, a reference at
    // that moment fits and one at 10:00 does not. The selection is looked up last, only for prices
    // whose dates fit, and a price without one is skipped.
    if (lookups::FieldDateTime(prices, u"FromDate") > referenceDate ||
        lookups::FieldDateTime(prices, u"ToDate") < referenceDate ||
        !EMHotelRoomOptionsSelectionExists(
            lookups::FieldInteger(prices, u"HotelroomOptionsSelectionRecId"), false)) {
      return true;
    }
    // The existence check above has made this row current, and the three results are read from it.
    TvqTable& selection = tables::EMHotelRoomOptionsSelectionTable(*this);
    roomTypeID = lookups::FieldText(selection, u"RoomTypeId");
    priceRecID = lookups::FieldInteger(selection, u"RecordId");
    ownerId = lookups::FieldInteger(selection, u"HotelId");
    found = true;
    // The first fitting price in index order wins; later ones are not read.
    return false;
  });
  return found;
}

String TvqDefaultDatabase::GetEMRoomDescFromRoomTypeId(const String& roomType,
                                                       int32_t hotelRecordId) {
  return EMResourceGroupDescription(roomType, hotelRecordId, false);
}

String TvqDefaultDatabase::GetEMRoomGroupId(const String& hotelNumber, const String& roomNumber) {
  // An unknown hotel number becomes owner id 0 in this lookup. When the room is found, its row is
  // current for the Group below.
  if (!EMResourceExists(roomNumber, GetHotelID(hotelNumber), false)) return String();
  return lookups::FieldText(tables::EMResourceTable(*this), u"Group");
}

int32_t TvqDefaultDatabase::GetHotelCount() {
  int32_t count = 0;
  ForEachInRange(tables::EMResourceGroupOwnerTable(*this), kOwnersOfTypeIndex,
                 {Variant::Integer(kOwnerTypeHotel)}, [&] {
                   ++count;
                   return true;
                 });
  return count;
}

// True only when there is exactly one hotel. The id is written during the walk, so with two hotels
// it holds the second one's id beside a false answer, and with none it is left untouched. Use it
// only after true.
bool TvqDefaultDatabase::GetOnlyHotelId(int32_t& hotelId) {
  TvqTable& owners = tables::EMResourceGroupOwnerTable(*this);
  int32_t count = 0;
  ForEachInRange(owners, kOwnersOfTypeIndex, {Variant::Integer(kOwnerTypeHotel)}, [&] {
    hotelId = lookups::FieldInteger(owners, u"RecordId");
    // Two rows already settle the answer, so the walk does not go on to count the rest.
    return ++count < 2;
  });
  return count == 1;
}

bool TvqDefaultDatabase::EMHotelExists(const String& number, bool raiseIfNot) {
  // raiseIfNot covers a missing owner only; an owner of another type answers false without
  // raising.
  if (!EMResourceGroupOwnerExists(number, raiseIfNot)) return false;
  return lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"OwnerType") ==
         kOwnerTypeHotel;
}

String TvqDefaultDatabase::GetCurrentUserLastHotel() {
  // The user id at the end of the key gives each user a setting of their own. The setter must
  // build the key the same way.
  return GetGeCtrlStringEx(GetGeCtrlStringKey(kLastHotelSelected) + UserId);
}

void TvqDefaultDatabase::SetCurrentUserLastHotel(const String& hotelID) {
  // A number that is not a hotel is ignored, and the hotel stored earlier stays.
  if (!EMHotelExists(hotelID, false)) return;
  SetGeCtrlStringEx(GetGeCtrlStringKey(kLastHotelSelected) + UserId, hotelID);
}

int32_t TvqDefaultDatabase::GetEMMasterResourceGroupOwnerId(const String& number,
                                                            bool raiseIfNot) {
  // Accepts an owner of any type, unlike the form below that also takes the type.
  if (EMResourceGroupOwnerExists(number, false)) {
    return lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"RecordId");
  }
  if (raiseIfNot) RaiseOwnerMissing(number);
  return 0;
}

// The other half of GetEMMasterResourceGroupOwnerNumber: a hotel number gives that hotel's id.
int32_t TvqDefaultDatabase::GetEMMasterResourceGroupOwnerId(const String& number,
                                                            int32_t ownerType, bool raiseIfNot) {
  // The type can be read only after the lookup has found the owner. An owner of the wrong type is
  // treated as missing: 0, or the exception with raiseIfNot.
  if (EMResourceGroupOwnerExists(number, false) &&
      lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"OwnerType") == ownerType) {
    return lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"RecordId");
  }
  if (raiseIfNot) RaiseOwnerMissing(number);
  return 0;
}

int32_t TvqDefaultDatabase::GetHotelID(const String& hotelNumber) {
  // Does not raise: a missing number, or one that belongs to another type of owner, gives 0.
  return GetEMMasterResourceGroupOwnerId(hotelNumber, kOwnerTypeHotel, false);
}

String TvqDefaultDatabase::GetHotelNumber(int32_t hotelId) {
  return GetEMMasterResourceGroupOwnerNumber(hotelId, kOwnerTypeHotel);
}

}  // namespace brennic
