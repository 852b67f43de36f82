// Who is an administrator and which user groups a user belongs to.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

constexpr int32_t kMsgUserGroup = 3023302;    // "Notandahópur"
constexpr int32_t kMsgGroupMember = 3043253;  // "Notandi"

// The caption names the kind of thing that is missing and is looked up in the catalogue by its id;
// shown is the key the caller searched for, as text.
[[noreturn]] void RaiseNotExists(const char16_t* caption, int32_t captionId, const String& shown) {
  throw Exception(FormatNotExistsMessage(FormatCatalogMessage(caption, {}, captionId), shown));
}

}  // namespace

// Decides by the id alone and reads no table, so it also answers for an id that has no row. An
// empty id means the logged-on user.
bool TvqDefaultDatabase::UserIsAdmin(const String& user) {
  return CompareTextIcelandic(UserOrLoggedOn(user), u"Admin") == 0;
}

// Wider than UserIsAdmin: either of two flags in the row is enough as well. It does need the row,
// so an id without one answers false whatever its name.
bool TvqDefaultDatabase::UserHasAdminRights(const String& user) {
  if (!GetUser(user)) return false;
  TTableUsers& users = UsersTableOf(*this);
  // The id is taken from the row because the argument may be empty, meaning the logged-on user.
  if (CompareTextIcelandic(users.vqFieldByName(u"UserId")->GetAsString(), u"Admin") == 0) {
    return true;
  }
  return users.vqFieldByName(u"HasAdminRights")->GetAsBoolean() ||
         users.vqFieldByName(u"HasASPServiceRights")->GetAsBoolean();
}

bool TvqDefaultDatabase::UserColumnOrderChangeNotAllowed(const String& user) {
  if (!GetUser(user)) return false;
  // Older layouts of the Users file lack the field.
  TvqField* field = UsersTableOf(*this).vqFindField(u"ColumnOrderChangeNotAllowed");
  // A missing field answers false, which means that changing the column order is allowed.
  return field != nullptr && field->GetAsBoolean();
}

// On success the heads table is left on the group found. UserGroupHeadName and UserInUserGroup
// depend on that and read their fields from it straight afterwards.
bool TvqDefaultDatabase::UserGroupHeadExists(const String& userGroupId, bool raiseIfNot) {
  TvqTable& heads = tables::UserGroupHeadTable(*this);
  heads.SetIndexNumber(1);
  const bool found = heads.Findkey({Variant::Str(userGroupId)});
  if (!found && raiseIfNot) RaiseNotExists(u"Notandahópur", kMsgUserGroup, userGroupId);
  return found;
}

// The same test by record id, on index 0. The error then shows the number, as there is no group id
// to show.
bool TvqDefaultDatabase::UserGroupHeadExists(int32_t recordId, bool raiseIfNot) {
  TvqTable& heads = tables::UserGroupHeadTable(*this);
  heads.SetIndexNumber(0);
  const bool found = heads.Findkey({Variant::Integer(recordId)});
  if (!found && raiseIfNot) RaiseNotExists(u"Notandahópur", kMsgUserGroup, IntToStr(recordId));
  return found;
}

String TvqDefaultDatabase::UserGroupHeadName(const String& userGroupId) {
  if (!UserGroupHeadExists(userGroupId, false)) return String();
  return tables::UserGroupHeadTable(*this).vqFieldByName(u"Name")->GetAsString();
}

// Takes the record id of the head, not the group id text that UserInUserGroup accepts. A found
// line stays the current row of the lines table.
bool TvqDefaultDatabase::UserGroupLineExists(int32_t headId, const String& userId,
                                             bool raiseIfNot) {
  TvqTable& lines = tables::UserGroupLineTable(*this);
  lines.SetIndexNumber(1);
  const bool found = lines.Findkey({Variant::Str(IntToStr(headId)), Variant::Str(userId)});
  if (!found && raiseIfNot) RaiseNotExists(u"Notandi", kMsgGroupMember, userId);
  return found;
}

// An unknown group answers false, just as a group without this user does.
bool TvqDefaultDatabase::UserInUserGroup(const String& userId, const String& userGroupId) {
  if (!UserGroupHeadExists(userGroupId, false)) return false;
  // The lines refer to their head by record id, so the group id is first translated through the
  // head row the test above has just found.
  const int32_t headId =
      tables::UserGroupHeadTable(*this).vqFieldByName(u"RecordId")->GetAsInteger();
  TvqTable& lines = tables::UserGroupLineTable(*this);
  lines.SetIndexNumber(0);
  // Created before the range is set and alive until the method returns, so its destructor also
  // runs on the early return from the loop.
  const RangeWalk walk(lines);
  lines.SetRange(Variant::Integer(headId));
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (CompareTextIcelandic(lines.vqFieldByName(u"UserId")->GetAsString(), userId) == 0) {
      return true;
    }
  }
  return false;
}

// Returns nullptr, not an empty list, for a group without lines, so callers must test the pointer
// before using it. The list belongs to the caller.
std::unique_ptr<StringList> TvqDefaultDatabase::GetUserListByGroupId(int32_t groupRecordId) {
  std::unique_ptr<StringList> users;
  TvqTable& lines = tables::UserGroupLineTable(*this);
  lines.SetIndexNumber(0);
  const RangeWalk walk(lines);
  lines.SetRange(Variant::Integer(groupRecordId));
  for (lines.First(); !lines.Eof(); lines.Next()) {
    // The list is created by the first line met; that is what keeps the result null when the range
    // is empty.
    if (!users) users = std::make_unique<StringList>();
    users->Add(lines.vqFieldByName(u"UserId")->GetAsString());
  }
  return users;
}

}  // namespace brennic
