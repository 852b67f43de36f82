// The option and right flags of the logged-on user, read from (and a few written to) the user's
// Users row; a user without a row answers as each operation says.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "documents/notify/notify_status_rows.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

constexpr int32_t kMsgQualityControl = 3038501;

// Reads whatever row the Users table stands on, so the caller must have positioned it with GetUser
// first.
TvqField& UserField(TvqDefaultDatabase& database, const char16_t* name) {
  return *UsersTableOf(database).vqFieldByName(name);
}

}  // namespace

// The order of the two operands matters: GetUser moves the table to the user, and without a row
// the field is not read, since it would belong to somebody else. A false answer therefore means
// either that the flag is off or that the user has no row.
bool TvqDefaultDatabase::UserFlag(const String& userId, const char16_t* field) {
  return GetUser(userId) && UserField(*this, field).GetAsBoolean();
}

// Edits the row the table stands on, so each caller seeks its user first. The write and the Post
// share one try: if either throws, Cancel takes the table out of edit mode before the exception
// goes on, and no half-written row stays open on the shared table object.
void TvqDefaultDatabase::EditUsersRow(const std::function<void(TTableUsers&)>& write) {
  TTableUsers& users = UsersTableOf(*this);
  users.Edit();
  try {
    write(users);
    users.Post();
  } catch (...) {
    users.Cancel();
    throw;
  }
}

// The empty id passed here and in the flags below is resolved by GetUser to the logged-on user.
bool TvqDefaultDatabase::UserLockedSalesperson() { return UserFlag({}, u"LockedSalesperson"); }
bool TvqDefaultDatabase::UserNoSystemMenuRights() { return UserFlag({}, u"NoSystemMenuRights"); }
bool TvqDefaultDatabase::UserNoInfoTreeRights() { return UserFlag({}, u"NoInfoTreeRights"); }
bool TvqDefaultDatabase::UserNoCostPriceInfoRights() {
  return UserFlag({}, u"NoCostPriceInfoRights");
}
bool TvqDefaultDatabase::UserSOAllowedToChangeMargin() {
  return UserFlag({}, u"SOAllowedToChangeMargin");
}
bool TvqDefaultDatabase::UserAPConfirmNoInvoiceChange() {
  return UserFlag({}, u"APConfirmNoInvoiceChange");
}
bool TvqDefaultDatabase::UserGLOnlyEmployeeDim1Trans() {
  return UserFlag({}, u"GLOnlyEmployeeDim1Trans");
}
bool TvqDefaultDatabase::UserHasSpecialRights() { return UserFlag({}, u"SpecialRights"); }
bool TvqDefaultDatabase::UserReadOnlyRights() { return UserFlag({}, u"ReadOnlyRights"); }
bool TvqDefaultDatabase::UserSPSODiscPersClosed() { return UserFlag({}, u"SPSODiscPersClosed"); }
bool TvqDefaultDatabase::UserSPSOPriceGroupClosed() {
  return UserFlag({}, u"SPSOPriceGroupClosed");
}
bool TvqDefaultDatabase::UserSPSOUnitPriceClosed() { return UserFlag({}, u"SPSOUnitPriceClosed"); }
bool TvqDefaultDatabase::UserSPSOVATChangeClosed() { return UserFlag({}, u"SPSOVATChangeClosed"); }
bool TvqDefaultDatabase::UserINCanUnitChangeItems() {
  return UserFlag({}, u"INCanUnitChangeItems");
}
bool TvqDefaultDatabase::UserDisableCompanyExport() {
  return UserFlag({}, u"DisableCompanyExport");
}
bool TvqDefaultDatabase::UserDisableCompanyImport() {
  return UserFlag({}, u"DisableCompanyImport");
}
bool TvqDefaultDatabase::UserHasDisableSupporterAccess() {
  return UserFlag({}, u"DisableSupporterAccess");
}

// The field says hide and the answer says show, so it is negated. The negation covers only the
// field: a user without a row gets false, not the true that negating UserFlag would give.
bool TvqDefaultDatabase::UserShowvqToolButtonCaptions() {
  return GetUser(String()) && !UserField(*this, u"HideToolButtonCaption").GetAsBoolean();
}

// Answers true while nobody is logged on. Once somebody is, the flag decides, and a missing row
// then counts as false.
bool TvqDefaultDatabase::UserClosevqOnRDCDicconnect() {
  return UserId.empty() || UserFlag({}, u"ClosevqOnRDCDicconnect");
}

// Nobody logged on means allowed here as well; the test of UserId has to come first, because
// UserFlag alone would answer false.
bool TvqDefaultDatabase::UserInALLOWEDAdjustmentJournal() {
  return UserId.empty() || UserFlag({}, u"InALLOWEDAdjustmentJournal");
}

// Can be asked about any user, with empty meaning the logged-on one. It leaves the Users table on
// the user asked about; the next GetUser for somebody else sees the different id and seeks again.
bool TvqDefaultDatabase::UserNotifyOnEDIORDERS(const String& user) {
  return UserFlag(user, u"NotifyOnEDIORDERS");
}

bool TvqDefaultDatabase::UserNotifyOnEDICUSRES(const String& user) {
  return UserFlag(user, u"NotifyOnEDICUSRES");
}

String TvqDefaultDatabase::UserSalesPersonNumber() {
  if (!GetUser(String())) return String();
  return SalesPersonsNumber(Trim(UserField(*this, u"Employee").GetAsString()));
}

String TvqDefaultDatabase::UserPurchasePersonNumber() {
  if (!GetUser(String())) return String();
  const String employee = Trim(UserField(*this, u"Employee").GetAsString());
  // A user row without an employee gives an empty number, and the lookup is not called with a
  // blank key.
  return employee.empty() ? String() : PurchasePersonNumber(employee);
}

// The answer is the same whether or not the message is shown; showMessage only adds the dialog for
// a user who lacks the flag.
bool TvqDefaultDatabase::UserIsINItemQualityControlUser(bool showMessage) {
  if (UserFlag({}, u"INItemQualityControlUser")) return true;
  if (showMessage) {
    TTableUsers& users = UsersTableOf(*this);
    // Only the id and the name: the row also holds secrets.
    ShowInformation(FormatCatalogMessage(
        u"Due to quality control. User %s %s is not permitted to create invoices.%sAfter this "
        u"dialog a confirmation dialog appears.",
        {users.vqFieldByName(u"UserId")->GetAsString(), users.vqFieldByName(u"Name")->GetAsString(),
         String(1, u'\n')},
        kMsgQualityControl));
  }
  return false;
}

// Does nothing, and reports nothing, when the logged-on user has no row. The other setters of this
// group behave the same way.
void TvqDefaultDatabase::UserDisableShowWelcomeScreenFlag() {
  if (GetUser(String()))
    EditUsersRow(
        [](TTableUsers& users) { users.vqFieldByName(u"ShowWelcomeScreen")->SetAsBoolean(false); });
}

void TvqDefaultDatabase::UserInvertvqToolBarButtonTextVisibility() {
  if (GetUser(String()))
    EditUsersRow([](TTableUsers& users) {
      // One reference serves both the read and the write, so the new value is the opposite of what
      // the row being edited holds.
      TvqField& hide = *users.vqFieldByName(u"HideToolButtonCaption");
      hide.SetAsBoolean(!hide.GetAsBoolean());
    });
}

void TvqDefaultDatabase::UserUpdateLastCompany(const String& lastCompany) {
  if (GetUser(String()))
    EditUsersRow([&lastCompany](TTableUsers& users) {
      users.vqFieldByName(u"LastCompany")->SetAsString(lastCompany);
    });
}

bool TvqDefaultDatabase::GetUserMouseSelectCell() { return UserFlag({}, u"MouseSelectCell"); }

void TvqDefaultDatabase::SetUserMouseSelectCell(bool value) {
  // Seeks the row every time, where the setters above accept the position GetUser may have kept.
  // The id is the logged-on user's own, so there is no empty-id replacement to go through.
  if (!SeekUserById(UserId)) return;
  EditUsersRow([value](TTableUsers& users) {
    users.vqFieldByName(u"MouseSelectCell")->SetAsBoolean(value);
  });
}

bool TvqDefaultDatabase::UserHasNotification(const String& userId) {
  // The notifier's answer, on this database rather than the thread's.
  return HasUnreadStatus(tables::GeUserNotifyStatusTable(*this), userId);
}

}  // namespace brennic
