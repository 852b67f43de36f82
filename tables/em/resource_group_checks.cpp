// The resource group's checks and its delete check.
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"


namespace brennic {
namespace {

// PERSISTENT: the general-group type of parent groups and the price type that prices days by
// ratio.
constexpr int32_t kGroupCheckParentType = 26;
constexpr int32_t kPriceTypeDaysByRatio = 2;

}  // namespace

// Refuses on bookings first and on existing resources second, so a group that has both reports its
// bookings. errorText is written only on refusal.
bool TTableEMResourceGroup::CanDelete(String& errorText) {
  EMResourceGroupObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String group = row.GroupId()->GetAsString();
  const int32_t owner = row.OwnerRecordId()->GetAsInteger();
  // Affects the wording alone; room types and other groups go through the same two tests.
  const bool rooms = row.ResourceType()->GetAsInteger() ==
                     static_cast<int32_t>(TComboBox_EMResourceGroupType::_cbEMResourceTypeHotelRoom);
  if (!company.CanDeleteEMResourceGroup(group, owner)) {
    errorText =
        rooms ? ge::Label(u"Ekki er hægt að fella þessa herbergjategund þar sem það eru komnar "
                          u"bókanir á hana.",
                          3033919)
              : ge::Label(u"Ekki er hægt að fella þennan flokk þar sem það eru komnar bókanir á "
                          u"hann.",
                          3033395);
    return false;
  }
  // Reached when the booking check has passed. A single resource left in the group is enough to
  // refuse the delete.
  if (company.GetEMResourceCount(group, owner) > 0) {
    errorText = rooms ? ge::Label(u"Ekki er hægt að fella tegundina þar sem það er búið að stofna "
                                  u"herbergi af þessari tegund.",
                                  3033920)
                      : ge::Label(u"Ekki er hægt að fella flokk þar sem það búið að stofna forða "
                                  u"sem tengjast flokknum.",
                                  3033921);
    return false;
  }
  return true;
}

// Collects the failures of independent checks and raises them at the end, so the user can see
// several at once. The hotel wording follows the table's BookingType here, whereas CanDelete goes
// by the row's own ResourceType.
void TTableEMResourceGroup::Validate(StringList* warningMessage) {
  TEMCachedTable::Validate(warningMessage);
  EMResourceGroupObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const bool hotel = BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking;
  const String group = row.GroupId()->GetAsString();
  // The blank test comes first, so no lookup is made with a blank id. The duplicate lookup is
  // limited to inserts, because an edited row would find its own stored record.
  if (ge::IsBlank(*row.GroupId())) {
    messages.Fail(hotel ? u"Nauðsynlegt að skrá tegund." : u"Nauðsynlegt að skrá forðanúmer.",
                  hotel ? 3032519 : 3036932, row.GroupId());
  } else if (State() == dsInsert &&
             company.EMResourceGroupExists(group, row.OwnerRecordId()->GetAsInteger(), false)) {
    messages.Fail(hotel ? u"Þegar er til herbergjategund með þessu númeri."
                        : u"Þegar er til forði með þessu númeri.",
                  hotel ? 3032521 : 3036933, row.GroupId());
  }
  if (ge::IsBlank(*row.Description())) {
    messages.Fail(u"Nauðsynlegt að skrá heiti.", 3032523, row.Description());
  }
  const String parent = row.ParentGroupId()->GetAsString();
  // The parent is optional; a code that was entered must be a general group of type 26.
  if (!parent.empty() && !company.GeGroupsExists(kGroupCheckParentType, parent)) {
    messages.Fail(u"Yfirflokkurinn %s er ekki til.", {FormatArg(parent)}, 3033394,
                  row.ParentGroupId());
  }
  const String period = row.ResourceBookingPeriod()->GetAsString();
  if (!period.empty() && !company.EMResourceBookingPeriodExists(period, false)) {
    messages.Fail(u"Bókunartímabilið %s er ekki til", {FormatArg(period)}, 3032229,
                  row.ResourceBookingPeriod());
  }
  // A blank period passes the check above and is refused only for price type 2. With type 2 and an
  // unknown period code, the check above reports the code and this one stays silent, so the two do
  // not both fire.
  if (row.ResourcePriceType()->GetAsInteger() == kPriceTypeDaysByRatio && period.empty()) {
    // The text is put together before the call: the quoted name of the price type is joined on
    // after ge::Label and is not covered by the label's id.
    messages.FailFormatted(
        ge::Label(u"Það verður að skrá bókunartímabil ef verðtegund er ", 3034502) +
            u"\"fyrir daga skv. hlutfalli\"",
        row.ResourceBookingPeriod());
  }
  // Must run before RaiseIfAny, since it adds its failures to the same collection instead of
  // raising them itself.
  ValidateChannelManagerPrice(messages);
  const String item = row.ItemCode()->GetAsString();
  if (!item.empty() && !company.ItemCodeExists(item, false)) {
    messages.Fail(u"Vörunúmerið %s er ekki til", {FormatArg(item)}, 3043528, row.ItemCode());
  }
  messages.RaiseIfAny();
}

// Checks the id in steps, each relying on the one before: it must be a number, then exist, then
// belong to this group. It returns at the first failure and so adds at most one message.
void TTableEMResourceGroup::ValidateChannelManagerPrice(TValidationMessages& messages) {
  TvqField* field = Obj()->ChannelManagerPriceId();
  const String text = field->GetAsString();
  if (text.empty()) return;
  int32_t id = 0;
  // The field holds text, so something like "abc" is refused here before any lookup by id.
  if (!TryStrToInt(text, id)) {
    messages.Fail(u"Verðuppsetning Bókunarstjóra er ekki rétt", 3043525, field);
    return;
  }
  // Zero counts as no price set-up, just like a blank field: "0" is accepted without a lookup.
  if (id == 0) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.EMHotelRoomOptionsSelectionExists(id, false)) {
    messages.Fail(u"Verðuppsetning Bókunarstjóra með auðkennið %s er ekki til", {FormatArg(text)},
                  3043526, field);
    return;
  }
  // Reads the room type from the row that the successful existence check above positioned in the
  // shared selection table, so the two steps must stay together and in this order.
  const String roomType = tables::EMHotelRoomOptionsSelectionTable(company)
                              .vqFieldByName(u"RoomTypeId", true)
                              ->GetAsString();
  const String group = Obj()->GroupId()->GetAsString();
  // Compares by the Icelandic text rules, with 0 meaning equal. If id 17 belongs to room type DBL
  // and this group is SGL, the message is filled with 17, DBL and SGL, in that order.
  if (CompareTextIcelandic(roomType, group) != 0) {
    messages.Fail(u"Verðuppsetning Bókunarstjóra með auðkennið %s tengist herbergjategundinni %s, "
                  u"en verður að tengjast %s",
                  {FormatArg(text), FormatArg(roomType), FormatArg(group)}, 3043527, field);
  }
}
}  // namespace brennic
