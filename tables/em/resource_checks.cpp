// The resource's numbering checks and its delete check.
#include <optional>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"


namespace brennic {
namespace {

// PERSISTENT: the general-group type of booking periods and the group type of hotel rooms.
constexpr int32_t kResourceCheckPeriodGroupType = 25;
// Held as an integer because the group's ResourceType field is read with GetAsInteger.
constexpr int32_t kResourceCheckHotelRoom =
    static_cast<int32_t>(TComboBox_EMResourceGroupType::_cbEMResourceTypeHotelRoom);

// A message of the room wording or of the sub-resource wording.
struct ResourceWording {
  // Each text travels with its own message id. Validate picks both by the same flag, so a room
  // text is not paired with a sub-resource id.
  const char16_t* room;
  int32_t roomId;
  const char16_t* subResource;
  int32_t subResourceId;
};

}  // namespace

// Puts the dataset in dsOldValue for one read, so that Number yields the value from before the
// edit, then restores the earlier state. Validate sets this against the number now in the row to
// see whether it was changed.
String TTableEMResource::StoredNumber() {
  const TDataSetState saved = SetTempState(dsOldValue);
  const String number = Obj()->Number()->GetAsString();
  RestoreState(saved);
  return number;
}

// Gathers failures as it goes and raises them together at the end, so one attempt can report a bad
// group, number, link and period at once. The group is checked first because its outcome decides
// the wording of the number messages.
void TTableEMResource::Validate(StringList* warningMessage) {
  TEMCachedTable::Validate(warningMessage);
  EMResourceObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField* firstFailed = nullptr;
  // Keeps the field of the first failure and reports later failures on it too. With both group and
  // number blank, for instance, both messages are given on the group field.
  const auto fail = [&](const String& text, const FormatArgs& args, int32_t id, TvqField* field) {
    if (!firstFailed) firstFailed = field;
    messages.Fail(text, args, id, firstFailed);
  };
  const String group = row.Group()->GetAsString();
  const String number = row.Number()->GetAsString();
  const int32_t owner = row.OwnerRecordId()->GetAsInteger();

  // A blank or missing group positions no group row; its resources then take the sub-resource
  // wording rather than whatever row the shared group table happened to stand on.
  bool hotelRoom = false;
  if (ge::IsBlank(*row.Group())) {
    fail(u"Skrá þarf inn forða.", {}, 3036922, row.Group());
  } else if (!company.EMResourceGroupExists(group, owner, false)) {
    fail(u"Forðinn %s er ekki til.", {FormatArg(group)}, 3036923, row.Group());
  } else {
    // Reads the row that the successful EMResourceGroupExists call has just positioned in the
    // shared group table. Another group lookup placed between the two could change which row is
    // read here.
    hotelRoom = tables::EMResourceGroupTable(company)
                    .vqFieldByName(u"ResourceType", true)
                    ->GetAsInteger() == kResourceCheckHotelRoom;
  }
  // Captures hotelRoom by reference, so it must be called after the group check above has settled
  // the flag.
  const auto failWorded = [&](const ResourceWording& wording, const FormatArgs& args) {
    fail(hotelRoom ? wording.room : wording.subResource, args,
         hotelRoom ? wording.roomId : wording.subResourceId, row.Number());
  };
  // Looks the number up under the owner without regard to group, then reads the group from the
  // resource row that lookup found. An empty result means the number is free.
  const auto groupOfNumberInUse = [&]() -> std::optional<String> {
    if (!company.EMResourceExists(number, owner, false)) return std::nullopt;
    return tables::EMResourceTable(company).vqFieldByName(u"Group", true)->GetAsString();
  };

  if (ge::IsBlank(*row.Number())) {
    failWorded({u"Skrá þarf inn númer herbergis.", 3033180, u"Skrá þarf inn númer undirforða.",
                3036924},
               {});
  } else if (State() == dsInsert) {
    // The narrow lookup must come first, since the wider one would also find a number in the same
    // group. If 101 exists in group A, a new 101 in A gets the plain duplicate message, while a
    // new 101 in B gets the one that names A.
    if (company.EMResourceExists(number, group, owner, false)) {
      failWorded({u"Þegar er til herbergi með þessu númeri.", 3033181,
                  u"Þegar er til undirforði með þessu númeri.", 3036925},
                 {});
    } else if (const auto other = groupOfNumberInUse()) {
      failWorded({u"Þegar er til herbergi með þessu númeri af tegundinni %s.", 3033915,
                  u"Þegar er til undirforði með þessu númeri af tegundinni %s.", 3036926},
                 {FormatArg(*other)});
    }
  } else if (State() == dsEdit) {
    const String stored = StoredNumber();
    // An unchanged number is passed over, because the lookup by number would find the row's own
    // stored record and report it as a duplicate.
    if (stored != number) {
      // The delete check doubles as the test for bookings: the number may change only if the
      // resource could be deleted under its stored number. That is why the old number is passed
      // and not the new one.
      if (!company.CanDeleteEMResource(stored, group, owner)) {
        failWorded({u"Ekki er leyfilegt að breyta númerinu á herbergi sem er búið að bóka á",
                    3033917,
                    u"Ekki er leyfilegt að breyta númerinu á undirforða sem er búið að bóka á",
                    3036927},
                   {});
      } else if (const auto other = groupOfNumberInUse()) {
        failWorded({u"Þegar er til herbergi með þessu númeri af tegundinni %s.", 3033915,
                    u"Þegar er til undirforði með þessu númeri af tegundinni %s.", 3036928},
                   {FormatArg(*other)});
      }
    }
  }

  // What this field refers to depends on the resource type: an employee, a location or an item.
  // For those three types it must be filled in and must exist; for other types it is left
  // unchecked.
  TvqField* link = row.ResourceLinkNumber();
  const String linked = link->GetAsString();
  switch (static_cast<TComboBox_EMResourceType>(row.ResourceType()->GetAsInteger())) {
    case TComboBox_EMResourceType::_cbEMRtEmployee:
      if (linked.empty()) {
        fail(u"Það verður að skrá starfmann", {}, 3036951, link);
      } else if (!company.GeEmployeeExists(linked, false)) {
        fail(u"Starfsmaður %s er ekki til", {FormatArg(linked)}, 3032071, link);
      }
      break;
    case TComboBox_EMResourceType::_cbEMRtLocation:
      if (linked.empty()) {
        fail(u"Það verður að skrá staðsetningu", {}, 3036952, link);
      } else if (!company.EMLocationExists(linked, false)) {
        fail(u"Staðsetning %s er ekki til", {FormatArg(linked)}, 3032072, link);
      }
      break;
    case TComboBox_EMResourceType::_cbEMRtItem:
      if (linked.empty()) {
        fail(u"Það verður að skrá vöru", {}, 3036953, link);
      } else if (!company.ItemCodeExists(linked, false)) {
        fail(u"Vara %s er ekki til", {FormatArg(linked)}, 3032073, link);
      }
      break;
    default:
      break;
  }

  // This one names its own field even after an earlier failure.
  TvqField* period = row.ResourceBookingPeriod();
  const String periodCode = period->GetAsString();
  // A blank period is accepted; only a code that was entered has to exist among the general groups
  // of type 25.
  if (!periodCode.empty() &&
      !company.GeGroupsExists(kResourceCheckPeriodGroupType, periodCode)) {
    messages.Fail(u"Bókunartímabilið %s er ekki til.", {FormatArg(periodCode)}, 3032148, period);
    // An earlier failure keeps its place, so the raise below still points at the first field that
    // failed, although the period message itself was given on the period field.
    if (!firstFailed) firstFailed = period;
  }
  // firstFailed is null here only when no check in this method has failed.
  messages.RaiseIfAnyOn(firstFailed);
}

bool TTableEMResource::CanDelete(String& errorText) {
  EMResourceObject& row = *Obj();
  const String number = row.Number()->GetAsString();
  // The same company check that guards a change of number in Validate, here asked with the row's
  // current number. The error text is left untouched when deletion is allowed.
  if (DefaultDatabase(*this).CanDeleteEMResource(number, row.Group()->GetAsString(),
                                                 row.OwnerRecordId()->GetAsInteger())) {
    return true;
  }
  errorText = FormatCatalogMessage(
      u"Ekki er hægt að fella herbergi %s þar sem það eru komnar bókanir á það.",
      {FormatArg(number)}, 3033179);
  return false;
}
}  // namespace brennic
