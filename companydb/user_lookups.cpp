// Finding users of the installation: the position of the Users table object, kept on the
// logged-on user by a one-minute refresh rule, and the existence tests.
#include "companydb/base_user.h"
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

constexpr int32_t kMsgUser = 3030137;            // "Notandi"
// TDateTime counts in days, and a day has 1440 minutes.
constexpr TDateTime kRefreshAfter = 1.0 / 1440;  // one minute

// User ids are compared with the Icelandic collation, so this helper has to be used instead of ==
// wherever two ids are matched.
bool SameUser(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

[[noreturn]] void RaiseUserNotExists(const String& shown) {
  throw Exception(FormatNotExistsMessage(FormatCatalogMessage(u"Notandi", {}, kMsgUser), shown));
}

// On another user, or the stamp is missing or more than a minute old and the file changed.
bool MustReposition(TTableUsers& users, const String& wanted) {
  // The id is tested first: a table standing on somebody else must be moved however fresh its
  // stamp is.
  if (!SameUser(users.vqFieldByName(u"UserId")->GetAsString(), wanted)) return true;
  // With a stamp of 10:00:00 the row is accepted at 10:00:40 without asking the table, while at
  // 10:01:30 NeedRefresh decides. If it reports no change, the stamp stays old and the next call
  // asks again.
  const bool stale = !users.RefreshStamp || *users.RefreshStamp + kRefreshAfter < Now();
  return stale && users.NeedRefresh();
}

}  // namespace

// The refresh stamp is a member of TTableUsers, so the general table object has to be cast. A
// wrong class behind the property raises an error here instead of giving callers a null to check.
TTableUsers& UsersTableOf(TvqDefaultDatabase& database) {
  auto* table = dynamic_cast<TTableUsers*>(&tables::UsersTable(database));
  if (table == nullptr) throw Exception(u"table property UsersTable holds no _TTableUsers");
  return *table;
}

// The one place for the rule that an empty id means the logged-on user. The result is still empty
// when nobody is logged on.
String TvqDefaultDatabase::UserOrLoggedOn(const String& userId) const {
  return userId.empty() ? UserId : userId;
}

// Searches every time, and neither replaces an empty id nor touches the refresh stamp; callers
// that want those do them themselves.
bool TvqDefaultDatabase::SeekUserById(const String& userId) {
  TTableUsers& users = UsersTableOf(*this);
  users.SetIndexNumber(1);
  return users.Findkey({Variant::Str(userId)});
}

// After true the Users table stands on the wanted user, and callers read their fields from it
// directly. After false they must not, because the current row need not be that user's.
bool TvqDefaultDatabase::GetUser(const String& userId) {
  if (!Connected()) return false;
  const String wanted = UserOrLoggedOn(userId);
  TTableUsers& users = UsersTableOf(*this);
  const bool reposition = MustReposition(users, wanted);
  if (!reposition) return true;
  const bool found = SeekUserById(wanted);
  users.RefreshStamp = Now();
  return found;
}

String TvqDefaultDatabase::Employee(const String& userId) {
  if (!GetUser(userId)) return String();
  return UsersTableOf(*this).vqFieldByName(u"Employee")->GetAsString();
}

// Hands out an object built from the row, so the caller does not depend on where the table moves
// later. The pointer is reset first, so a false answer never leaves an earlier user in it. With
// isEmail the first argument is an address and an empty one is not replaced by the logged-on user.
bool TvqDefaultDatabase::GetUser(const String& userId, bool isEmail,
                                 std::shared_ptr<IBaseUser>& user) {
  user.reset();
  if (!Connected()) return false;
  TTableUsers& users = UsersTableOf(*this);
  if (isEmail) {
    // Addresses are found with a filter instead of an index seek, and the first matching row wins.
    // The filter sits on the shared table object, so it is cleared on both the normal and the
    // failing path; left on, it would hide the other users from later lookups.
    users.Filter(users.vqFieldByName(u"EmailAddress"), Variant::Str(userId), Eq, false);
    try {
      users.SetFiltered(true);
      users.First();
      if (!users.Eof()) {
        user = TvqUser::FromRow(users);
        users.RefreshStamp = Now();
      }
    } catch (...) {
      users.ClearFilter();
      throw;
    }
    users.ClearFilter();
    return user != nullptr;
  }
  const String wanted = UserOrLoggedOn(userId);
  const bool reposition = MustReposition(users, wanted);
  if (reposition) {
    if (!SeekUserById(wanted)) return false;
    // Stamped only after a successful seek; a row that was kept keeps its old stamp too, so its
    // minute is not prolonged.
    users.RefreshStamp = Now();
  }
  user = TvqUser::FromRow(users);
  return true;
}

// Seeks by record id without the refresh rule, so the row is looked up on each call. The new stamp
// then lets a following GetUser for the same user keep this position.
bool TvqDefaultDatabase::GetUser(int32_t recordId, std::shared_ptr<IBaseUser>& user) {
  user.reset();
  if (!Connected()) return false;
  TTableUsers& users = UsersTableOf(*this);
  users.SetIndexNumber(0);
  if (!users.Findkey({Variant::Integer(recordId)})) return false;
  users.RefreshStamp = Now();
  user = TvqUser::FromRow(users);
  return true;
}

// Unlike GetUser it does not accept a kept position: the row is searched for each time, and the
// stamp is left alone.
bool TvqDefaultDatabase::GetUserByUserId(const String& userId) {
  if (!Connected()) return false;
  return SeekUserById(UserOrLoggedOn(userId));
}

// Gives an empty text for an unknown record. The table stays on the record found, which need not
// be the logged-on user's.
String TvqDefaultDatabase::GetUserIdFromUserRecId(int32_t recordId) {
  TTableUsers& users = UsersTableOf(*this);
  users.SetIndexNumber(0);
  if (!users.Findkey({Variant::Integer(recordId)})) return String();
  return users.vqFieldByName(u"UserId")->GetAsString();
}

// 0 stands for no such user.
int32_t TvqDefaultDatabase::UserRecordID(const String& userId) {
  if (!GetUser(userId)) return 0;
  return UsersTableOf(*this).vqFieldByName(u"RecordId")->GetAsInteger();
}

// An empty id is searched for as it is and does not mean the logged-on user here. Success leaves
// the table on the user.
bool TvqDefaultDatabase::UserExists(const String& userId, bool raiseIfNot) {
  const bool found = SeekUserById(userId);
  if (!found && raiseIfNot) RaiseUserNotExists(userId);
  return found;
}

bool TvqDefaultDatabase::UserExists(int32_t recordId, bool raiseIfNot) {
  TTableUsers& users = UsersTableOf(*this);
  users.SetIndexNumber(0);
  const bool found = users.Findkey({Variant::Integer(recordId)});
  if (!found && raiseIfNot) RaiseUserNotExists(IntToStr(recordId));
  return found;
}

// Index 4 is keyed by the external id, and the error shows that id because no user id is known.
bool TvqDefaultDatabase::UserByExternalIdExists(const String& externalId, bool raiseIfNot) {
  TTableUsers& users = UsersTableOf(*this);
  users.SetIndexNumber(4);
  const bool found = users.Findkey({Variant::Str(externalId)});
  if (!found && raiseIfNot) RaiseUserNotExists(externalId);
  return found;
}

bool TvqDefaultDatabase::UserHasASPServiceRights(const String& user) {
  const String asked = UserOrLoggedOn(user);
  bool answer;
  // The answer is copied out before the table is moved back below; read afterwards, the field
  // would be the logged-on user's.
  if (SeekUserById(asked)) {
    answer = UsersTableOf(*this).vqFieldByName(u"HasASPServiceRights")->GetAsBoolean();
  } else {
    answer = SameUser(asked, u"Admin");
  }
  // Leave the table on the logged-on user, where the flags expect it.
  if (!SameUser(asked, UserId)) SeekUserById(UserId);
  return answer;
}

String TvqDefaultDatabase::UserSystemMenuId(const String& userId) {
  if (!Connected()) return String();
  String menu;
  if (GetUser(String())) menu = UsersTableOf(*this).vqFieldByName(u"SystemMenuId")->GetAsString();
  TvqTable& userCompany = tables::UserCompanyTable(*this);
  userCompany.SetIndexNumber(1);
  // The row of the user in the current company goes before the Users row, but only if it names a
  // menu. With "M1" in the Users row, a company row with "M2" gives "M2", while one with an empty
  // MenuId, or no company row, gives "M1".
  if (userCompany.Findkey({Variant::Str(UserOrLoggedOn(userId)), Variant::Str(Company())})) {
    const String own = userCompany.vqFieldByName(u"MenuId")->GetAsString();
    if (!own.empty()) menu = own;
  }
  return menu;
}

}  // namespace brennic
