// The event-management lookups that are not plain searches of one key: booking types by value,
// participants, prices and price setups, a booking's resource and hotel-room bookings, parent
// groups and booking periods, memos, resource options, the persons a booking can refer to and
// the owner (hotel) record ids.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/lookups/shared_lookup_table.h"
#include "db/enum_values.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: the booking table's id, the memos' key, and the group types of TComboBox_GeGroups.
constexpr int32_t kBookingTableId = 11345;
constexpr int32_t kGroupResourceBookingPeriod = 25;
constexpr int32_t kGroupResourceParentGroup = 26;
constexpr int32_t kBookingTypeValueList = 445;

}  // namespace

bool TvqDefaultDatabase::EMBookingTypeExists(TComboBox_EMBookingTypes bookingType,
                                             bool raiseIfNot) {
  const auto value = static_cast<int32_t>(bookingType);
  const bool found = lookups::FindExact(tables::EMBookingTypeTable(*this), 3,
                                        {Variant::Integer(value)});
  if (found || !raiseIfNot) return found;
  String text;
  EnumValueText(kBookingTypeValueList, value, false, text, false);
  throw Exception(FormatCatalogMessage(u"Bókunartegund með tegundina %s er ekki til",
                                       {FormatArg(text)}, 3030301));
}

bool TvqDefaultDatabase::EMParticipantExists(int32_t participantType,
                                             const String& participantNumber,
                                             int32_t bookingRecordId, bool raiseIfNot) {
  const bool found = lookups::FindExact(
      tables::EMParticipantsTable(*this), 6,
      {Variant::Integer(bookingRecordId), Variant::Integer(participantType),
       Variant::Str(participantNumber)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(
      u"Finn ekki þátttakenda númer %s fyrir bókun %s",
      {FormatArg(TrimLeftChar(participantNumber, u' ')),
       FormatArg(EMGetBookingNumber(bookingRecordId))},
      3030586));
}

bool TvqDefaultDatabase::EMParticipantExists(int32_t participantRecordID, bool raiseIfNot) {
  const bool found = lookups::FindExact(tables::EMParticipantsTable(*this), 0,
                                        {Variant::Integer(participantRecordID)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(u"Finn ekki þátttakenda með auðkennið %s",
                                       {FormatArg(IntToStr(participantRecordID))}, 3031637));
}

// The not-found text of the price is followed by a blank and a text that itself begins with
// one, so the message holds two blanks before "fyrir".
bool TvqDefaultDatabase::EMPriceExits(const String& priceId, int32_t bookingId, bool raiseIfNot) {
  const bool found = lookups::FindExact(tables::EMPriceTable(*this), 1,
                                        {Variant::Str(priceId), Variant::Integer(bookingId)});
  if (found || !raiseIfNot) return found;
  throw Exception(
      FormatNotExistsMessage(lookups::CatalogueCaption(u"Verð", 3021377), priceId) + u" " +
      FormatCatalogMessage(u" fyrir bókunaraupkenni %s", {FormatArg(IntToStr(bookingId))},
                           3021378));
}

bool TvqDefaultDatabase::EMPriceSetupExists(const String& number, bool raiseIfNot) {
  const TableClassInfo* setups = FindTableClassByName(u"_TTableEMPriceSetup");
  if (setups == nullptr) throw Exception(u"table class _TTableEMPriceSetup is not registered");
  return ExistsAnswer(xExists({Variant::Str(number)}, *setups, 1, String(), String()), raiseIfNot,
                      u"Verð", 3021379, number);
}

// Never raises: a booking that is gone, or whose hotel is gone, has no resource booking.
bool TvqDefaultDatabase::EMResourceBookingExists(int32_t bookingRecID, const String& resourceCode,
                                                 bool raiseIfNot) {
  static_cast<void>(raiseIfNot);
  if (!EMBookingExists(bookingRecID, false)) return false;
  TvqTable& bookings = tables::EMBookingTable(*this);
  const String bookingNumber = lookups::FieldText(bookings, u"BookingNumber");
  const String ownerNumber = lookups::FieldText(bookings, u"MasterResourceGroupOwnerNumber");
  if (!EMResourceGroupOwnerExists(ownerNumber, false)) return false;
  const int32_t ownerRecId =
      lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"RecordId");
  return EMResourceBookingExists(bookingNumber, ownerRecId, resourceCode, false);
}

bool TvqDefaultDatabase::EMResourceGroupParentExists(const String& number, bool raiseIfNot) {
  return ExistsAnswer(GeGroupsExists(kGroupResourceParentGroup, number), raiseIfNot,
                      u"Yfirflokkur", 3034504, number);
}

bool TvqDefaultDatabase::EMResourceBookingPeriodExists(const String& number, bool raiseIfNot) {
  return ExistsAnswer(GeGroupsExists(kGroupResourceBookingPeriod, number), raiseIfNot,
                      u"Tímabil bókana", 3034505, number);
}

// A missing owner searches with owner record id 0, so that its error names the group.
bool TvqDefaultDatabase::EMResourceGroupExists(const String& number,
                                               const String& groupOwnerNumber, bool raiseIfNot) {
  return EMResourceGroupExists(number, EMGetResourceGroupOwnerRecId(groupOwnerNumber),
                               raiseIfNot);
}

// The resource booking on index 23 has the room type and an empty third part (no room given
// yet); the price must be among its hotel-room bookings.
bool TvqDefaultDatabase::EMHotelRoomBookingExists(const String& bookingNumber,
                                                  const String& roomTypeID, int32_t priceRecId,
                                                  TDateTime dateFrom, TDateTime dateTo) {
  TvqTable& resourceBookings = tables::EMResourceBookingTable(*this);
  if (!lookups::FindExact(resourceBookings, 23,
                          {Variant::Str(bookingNumber), Variant::Str(roomTypeID),
                           Variant::Str(String()), Variant::Date(dateFrom),
                           Variant::Date(dateTo)})) {
    return false;
  }
  const int32_t resourceBookingId = lookups::FieldInteger(resourceBookings, u"RecordId");
  return lookups::RangeHoldsRow(tables::EMHotelroomBookingsTable(*this), 1,
                                {Variant::Integer(resourceBookingId), Variant::Integer(priceRecId)},
                                true);
}

bool TvqDefaultDatabase::EMBookingHasMemo(const String& bookingNumber) {
  if (!EMBookingExists(bookingNumber, false)) return false;
  return EMBookingHasMemo(lookups::FieldInteger(tables::EMBookingTable(*this), u"RecordId"));
}

bool TvqDefaultDatabase::EMBookingHasMemo(int32_t bookingRecID) {
  return GeMemoExists(kBookingTableId, bookingRecID, 0, 0);
}

// Despite its name it counts nothing: whether any resource option exists at all.
bool TvqDefaultDatabase::EMResourceOptionsCount() {
  TvqTable& options = tables::EMResourceOptionsTable(*this);
  options.ClearFilter();
  return lookups::RangeHoldsRow(options, 0, {Variant::Integer(0)}, {Variant::Integer(2147483647)},
                                true);
}

bool TvqDefaultDatabase::EMProspectExists(const String& number, int32_t aType, bool raiseIfNot) {
  switch (aType) {
    case 0:
      return CRProspectExists(number, raiseIfNot);
    case 1:
      return CustomerExists(number, raiseIfNot);
    case 3:
      return GeEmployeeExists(number, raiseIfNot);
    case 6:
      return GePersonExists(6, number);
    case 11:
      return ORMemberExists(number, raiseIfNot);
    default:
      return false;
  }
}

// A missing owner answers 0 rather than the id of whatever row the failed search left.
int32_t TvqDefaultDatabase::EMResourceGroupOwnerRecId(const String& number, bool raiseIfNot) {
  if (EMResourceGroupOwnerExists(number, false)) {
    return lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"RecordId");
  }
  if (raiseIfNot) {
    throw Exception(FormatCatalogMessage(u"Hótel \"%s\" ekki til!", {FormatArg(number)}, 3039350));
  }
  return 0;
}

}  // namespace brennic
