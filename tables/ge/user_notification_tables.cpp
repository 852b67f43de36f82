/*
 * Checks notification kinds and the subscriptions to them, and translates a subscription's link
 * between the stored record id and the number a user sees and types. DoLookupFields goes from
 * LinkRecId to the number and name; LinkedRecordId goes back from the number, for both Validate
 * and InternalPost. These look-ups rely on the company's tables: a successful Exists call leaves
 * the found row current, and the fields are read from it straight afterwards, so no other look-up
 * in the same table may come between. Both Validate methods collect their failures and raise them
 * together at the end.
 */
#include "tables/ge/user_notification_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/ge/hidden_field.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: the stored kinds and link types, the keys rows are found on, the value list of
// the kinds' texts and the views of the link's look-up.
constexpr int32_t kNotifyNotSet = 0;
constexpr int32_t kLinkUserGroup = 1;
constexpr int32_t kLinkUser = 2;
constexpr int32_t kRecordIdIndex = 0;
// Its key begins with the notification's record id, the link type and the linked record id, in the
// order SubscribedElsewhere passes them.
constexpr int32_t kSubscriptionIndex = 2;
constexpr int32_t kNotificationKinds = 1033;
constexpr int32_t kLinkNumberSize = 20;
constexpr int32_t kLinkNameSize = 30;

TvqDefaultDatabase* CompanyOf(TvqTable& table) {
  // Null when the table has no database or its database is not a company's; callers test for it.
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

// The notification's description; empty when there is no such row.
String NotificationText(TvqDefaultDatabase& company, int32_t recordId) {
  TvqTable& notifications = tables::GeUserNotificationTable(company);
  // Chosen on each call, because the table may have been left on another index.
  notifications.SetIndexNumber(kRecordIdIndex);
  if (!notifications.Findkey({Variant::Integer(recordId)})) return String();
  return notifications.vqFieldByName(u"ShortDesc")->GetAsString();
}

}  // namespace

void TTableGeProfileIdentifiers::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->CustomerNumber()->StringRJust = true;
}

void TTableGeUserNotification::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideFromDisplay(*Obj()->LinkType());
  HideFromDisplay(*Obj()->LinkId());
}

void TTableGeUserNotification::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* type = Obj()->NotifyType();
  const int32_t kind = type->GetAsInteger();
  // Decides where a missing description is reported. With kind 0 and no description, both messages
  // point at the kind field; with a valid kind, the description field gets its own.
  bool kindFailed = false;
  // Finding a row of this kind is not yet a failure, as it may be the row being validated. Row 12
  // finding itself passes; row 12 finding row 15 fails, since the record ids differ.
  if (kind == kNotifyNotSet) {
    messages.Fail(u"Það verður að skilgreina tegund tilkynningar.", 3043164, type);
    kindFailed = true;
  } else if (TvqDefaultDatabase* company = CompanyOf(*this);
             company != nullptr && company->GeUserNotificationExists(kind, false) &&
             tables::GeUserNotificationTable(*company).vqFieldByName(u"RecordId")->GetAsInteger() !=
                 RecordId()->GetAsInteger()) {
    messages.Fail(u"Það er til tilkynning af tegundinni %s.",
                  {ValueListText(kNotificationKinds, kind, false)}, 3043165, type);
    kindFailed = true;
  }
  if (Obj()->ShortDesc()->GetAsString().empty()) {
    messages.Fail(u"Það verður að fylla út lýsingu", 3043166,
                  kindFailed ? type : Obj()->ShortDesc());
  }
  messages.RaiseIfAny();
}

void TTableGeUserNotifySubscribe::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"LinkNumber", FormatCatalogMessage(u"Númer", {}, 3042961), ftString,
                 kLinkNumberSize, nullptr, false, 0, 0);
  AddLookupField(u"LinkName", FormatCatalogMessage(u"Nafn", {}, 3042962), ftString, kLinkNameSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"NotificationName", FormatCatalogMessage(u"Tilkynning", {}, 3043129), ftString,
                 kLinkNameSize, nullptr, false, 0, 0);
}

void TTableGeUserNotifySubscribe::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->NotifyRecId()->Viewid = IDTABLEGEUSERNOTIFCATION;
  HideFromDisplay(*Obj()->NotifyRecId());
  // These pointers are null until the fields are built, hence the null tests in the methods that
  // use them.
  fLinkNumber = vqFieldByName(u"LinkNumber", true);
  fLinkName = vqFieldByName(u"LinkName", true);
  fNotificationName = vqFieldByName(u"NotificationName", true);
}

void TTableGeUserNotifySubscribe::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  // Reacts to a change of link type alone, and ignores one that comes before LinkNumber has been
  // fetched.
  if (&field != Obj()->LinkType() || fLinkNumber == nullptr) return;
  switch (field.GetAsInteger()) {
    case 0:
      // Type 0 removes the view from LinkNumber, so that of an earlier type does not linger.
      fLinkNumber->Viewid = 0;
      break;
    case kLinkUserGroup:
      fLinkNumber->Viewid = IDTABLEUSERGROUPHEADS;
      break;
    case kLinkUser:
      fLinkNumber->Viewid = IDTABLEUSERS;
      break;
    default:
      // An unknown type keeps the view that was set last.
      break;
  }
}

void TTableGeUserNotifySubscribe::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  if (fLinkNumber != nullptr && fLinkNumber->Active()) {
    const int32_t linkId = Obj()->LinkRecId()->GetAsInteger();
    switch (Obj()->LinkType()->GetAsInteger()) {
      case kLinkUserGroup:
        // Searches by the integer record id, the reverse of LinkedRecordId. If the group is gone,
        // number and name are not set here.
        if (company->UserGroupHeadExists(linkId, false)) {
          TvqTable& groups = tables::UserGroupHeadTable(*company);
          fLinkNumber->SetAsString(groups.vqFieldByName(u"UserGroupId")->GetAsString());
          fLinkName->SetAsString(groups.vqFieldByName(u"Name")->GetAsString());
        }
        break;
      case kLinkUser:
        if (company->UserExists(linkId, false)) {
          TvqTable& users = tables::UsersTable(*company);
          fLinkNumber->SetAsString(users.vqFieldByName(u"UserId")->GetAsString());
          fLinkName->SetAsString(users.vqFieldByName(u"Name")->GetAsString());
        }
        break;
      default:
        break;
    }
    // The number came from a look-up and not from the user, so it must not count as an edit.
    fLinkNumber->SetModified(false);
  }
  if (fNotificationName != nullptr && fNotificationName->Active()) {
    fNotificationName->SetAsString(
        NotificationText(*company, Obj()->NotifyRecId()->GetAsInteger()));
    fNotificationName->SetModified(false);
  }
}

int32_t TTableGeUserNotifySubscribe::LinkedRecordId() {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr || fLinkNumber == nullptr) return 0;
  // Passed on as text, so the search goes by the group's or user's own id. A typed "7" means the
  // user whose UserId is "7", not the one with record id 7.
  const String number = fLinkNumber->GetAsString();
  switch (Obj()->LinkType()->GetAsInteger()) {
    case kLinkUserGroup:
      if (!company->UserGroupHeadExists(number, false)) return 0;
      return tables::UserGroupHeadTable(*company).vqFieldByName(u"RecordId")->GetAsInteger();
    case kLinkUser:
      if (!company->UserExists(number, false)) return 0;
      return tables::UsersTable(*company).vqFieldByName(u"RecordId")->GetAsInteger();
    default:
      return 0;
  }
}

void TTableGeUserNotifySubscribe::InternalPost() {
  // Done before the inherited post so that the row is written with the new link. When the number
  // names nobody, the result is 0 and the stored LinkRecId stays as it was.
  if (const int32_t linkId = LinkedRecordId(); linkId != 0) {
    Obj()->LinkRecId()->SetAsInteger(linkId);
  }
  TBoundTable::InternalPost();
}

bool TTableGeUserNotifySubscribe::SubscribedElsewhere(int32_t linkId) {
  // A separate table object walks the range, so the current row and index of this one are not
  // disturbed.
  auto others = std::make_unique<TTableGeUserNotifySubscribe>();
  others->SetDatabase(Database());
  others->Open();
  others->SetIndexNumber(kSubscriptionIndex);
  // The link id comes from the caller, because this row's LinkRecId may still hold the previous
  // link until InternalPost.
  others->SetRange({Obj()->NotifyRecId()->GetAsVariant(), Obj()->LinkType()->GetAsVariant(),
                    Variant::Integer(linkId)});
  const int32_t own = RecordId()->GetAsInteger();
  for (others->First(); !others->Eof(); others->Next()) {
    // The row being changed can lie in the range itself and must not count as its own duplicate;
    // the first other row settles the answer.
    if (others->RecordId()->GetAsInteger() != own) return true;
  }
  return false;
}

void TTableGeUserNotifySubscribe::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  const int32_t type = Obj()->LinkType()->GetAsInteger();
  const String number = fLinkNumber ? fLinkNumber->GetAsString() : String();
  // Stays 0 when the number is empty or unknown, which also skips the duplicate check below, so a
  // bad number gives one message and not two.
  int32_t linkId = 0;
  if (type == kLinkUser || type == kLinkUserGroup) {
    const bool user = type == kLinkUser;
    if (number.empty()) {
      messages.Fail(user ? u"Það verður að slá inn notanda" : u"Það verður að slá inn notandahóp",
                    user ? 3043167 : 3043169, fLinkNumber);
    } else if ((linkId = LinkedRecordId()) == 0) {
      messages.Fail(user ? u"Notandi %s er ekki til" : u"Notandahópur %s er ekki til.", {number},
                    user ? 3043168 : 3043170, fLinkNumber);
    }
    // Tested with the id just found from the typed number, so a change of user or group is checked
    // before it is stored.
    if (linkId > 0 && SubscribedElsewhere(linkId)) {
      TvqDefaultDatabase* company = CompanyOf(*this);
      const String kind =
          company ? NotificationText(*company, Obj()->NotifyRecId()->GetAsInteger()) : String();
      messages.Fail(user ? u"Til er áskrift fyrir tilkynninguna \"%s\" fyrir notandann %s"
                         : u"Til er áskrift fyrir tilkynninguna \"%s\" fyrir notandahópinn %s",
                    {kind, number}, user ? 3043172 : 3043173, fLinkNumber);
    }
  } else {
    // Any type other than 1 or 2, including 0, ends up here; the number is not checked, since it
    // has no meaning without a type.
    messages.Fail(u"Nauðsynlegt að velja tegund", 3043171, Obj()->LinkType());
  }
  // Comes last so that the failures gathered above are reported together.
  messages.RaiseIfAny();
}

}  // namespace brennic
