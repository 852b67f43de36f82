// What the rights rows of the logged-on user's groups allow, and storing one rights row. Rights
// apply only in the host program (IsvqProgram) and never to the administrator.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/token_texts.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

constexpr int32_t kGroupLevel = 0;  // RightLevel of the rows the groups hold
constexpr int32_t kStrongestRight = 2;
// The answer a read-only user gets for every action but the one below, whatever the groups' rows
// say.
constexpr int32_t kReadOnly = 1;
constexpr int32_t kWritingAction = 2;  // the one action a read-only user keeps
// Both indexes begin with RightsId, RightLevel, RightType and TableId. They differ in the fifth
// field: FieldOffset in index 1, ActionId in index 2.
constexpr int32_t kByFieldIndex = 1;
constexpr int32_t kByActionIndex = 2;

// The first non-zero Rights of the range, which then never changes; 2 would end the walk anyway.
int32_t FirstRightsOfRange(TvqTable& rights, const std::vector<Variant>& key) {
  const RangeWalk walk(rights);
  // The same key at both ends limits the walk to the rows that equal it.
  rights.SetRange(key, key);
  for (rights.First(); !rights.Eof(); rights.Next()) {
    const int32_t value = rights.vqFieldByName(u"Rights")->GetAsInteger();
    // A row holding 0 decides nothing, so the walk goes on; a range of only such rows ends in 0,
    // just like an empty one.
    if (value != 0) return value;
  }
  return 0;
}

// A group's token of a map entry: the id as a short text, upper case, then ";".
String GroupToken(const String& groupId) {
  AnsiStr shortId = ToAnsi(groupId);
  // Cut after the conversion, so the limit counts characters of the ANSI text, not of the wide
  // one.
  if (shortId.size() > kShortStringMax) shortId.resize(kShortStringMax);
  return FromAnsi(UpperCaseShort(shortId)) + u";";
}

// Whole tokens: group "A" is not already in "BA;".
bool EntryHasToken(const String& entry, const String& token) {
  const String wanted = token.substr(0, token.size() - 1);
  size_t start = 0;
  while (start < entry.size()) {
    // For entry "BA;A;" and token "A;" the first piece is "BA", no match; start moves to 3, the
    // next piece is "A", and the answer is true. For "BA;" alone start reaches the end after one
    // piece and the answer is false.
    const size_t end = entry.find(u';', start);
    const size_t stop = end == String::npos ? entry.size() : end;
    if (entry.compare(start, stop - start, wanted) == 0) return true;
    start = stop + 1;
  }
  return false;
}

}  // namespace

bool TvqDefaultDatabase::IsReadOnlyUser() { return UserReadOnlyRights(); }

// Group rights cover only the tables of the company data path; for others the answer is 0, meaning
// no rule applies.
int32_t TvqDefaultDatabase::UserRightsByType(TvqTable& table, int32_t actionId, int32_t rightType) {
  if (table.Datapath() != u"COMPANY") return 0;
  return UserRightsByType(table.TableID(), actionId, rightType);
}

// The tests run from general to specific, and the first that applies decides. It needs the map
// from BuildUserRightsMap: without it, or for a table not in it, the answer is 0 and the rights
// table is not read.
int32_t TvqDefaultDatabase::UserRightsByType(int32_t tableId, int32_t actionId, int32_t rightType) {
  if (!IsvqProgram || UserIsAdmin(String()) || actionId == 0) return 0;
  // Comes before the map, so read-only holds even for a user whose groups have no rows. Action 5,
  // for example, answers 1 at once, while action 2 goes on to the groups.
  if (IsReadOnlyUser() && actionId != kWritingAction) return kReadOnly;
  if (!fUserRightsCompaynlist) return 0;
  const auto entry = fUserRightsCompaynlist->find(tableId);
  if (entry == fUserRightsCompaynlist->end()) return 0;
  TvqTable& rights = tables::UserRightsTable(*this);
  rights.SetIndexNumber(kByActionIndex);
  // A copy, because ExtractToken takes the tokens off the text it is given; working on the map
  // entry itself would empty it for the next call.
  String groups = entry->second;
  while (!groups.empty()) {
    String groupId;
    ExtractToken(groups, ';', groupId);
    if (groupId.empty()) break;
    const int32_t answer = FirstRightsOfRange(
        rights, {Variant::Str(groupId), Variant::Integer(kGroupLevel), Variant::Integer(rightType),
                 Variant::Integer(tableId), Variant::Integer(actionId)});
    // The first group with an answer wins, in the order of the entry. For "A;B;" with 0 from A and
    // 1 from B the result is 1; with 1 from A, B is not read.
    if (answer != 0) return answer;
  }
  return 0;
}

// Looks at one rights id given by the caller, so it does not use the map. A non-zero actionId
// selects the row by action and fieldOffset is ignored; with actionId 0 the field offset selects
// it.
int32_t TvqDefaultDatabase::UserRightsByTableId(const String& rightsId, int32_t rightType,
                                                int32_t tableId, int32_t actionId,
                                                int32_t fieldOffset) {
  if (IsReadOnlyUser() && actionId != kWritingAction) return kReadOnly;
  TvqTable& rights = tables::UserRightsTable(*this);
  const bool byAction = actionId != 0;
  rights.SetIndexNumber(byAction ? kByActionIndex : kByFieldIndex);
  return FirstRightsOfRange(
      rights, {Variant::Str(rightsId), Variant::Integer(kGroupLevel), Variant::Integer(rightType),
               Variant::Integer(tableId), Variant::Integer(byAction ? actionId : fieldOffset)});
}

// Stores a right so that the readers above find it under the same key. Rights of 0 is stored as no
// row at all, which they also answer with 0. The result is true whenever the method returns;
// failures arrive as exceptions.
bool TvqDefaultDatabase::UpdateUserRights(const UserRightsValueObject& value) {
  TvqTable& rights = tables::UserRightsTable(*this);
  RunInTransaction(*this, [&] {
    // Must be the same choice as in UserRightsByTableId, or a row could be written under one index
    // and looked for under the other.
    const bool byAction = value.ActionId != 0;
    rights.SetIndexNumber(byAction ? kByActionIndex : kByFieldIndex);
    const std::vector<Variant> key{Variant::Str(value.RightsId), Variant::Integer(value.RightLevel),
                                   Variant::Integer(value.RightType),
                                   Variant::Integer(value.TableId),
                                   Variant::Integer(byAction ? value.ActionId : value.FieldOffset)};
    const RangeWalk walk(rights);
    rights.SetRange(key, key);
    rights.First();
    const bool exists = !rights.Eof();
    if (value.Rights == 0) {
      if (exists) rights.Delete();
      // Leaves only the lambda; the method still goes on to return true. With no row present there
      // is nothing to delete and the call changes nothing.
      return;
    }
    // An existing row already matches the key, so only its Rights changes. AppliesToWholeTable is
    // written for new rows alone.
    if (exists) {
      rights.Edit();
    } else {
      rights.Append();
      rights.vqFieldByName(u"RightsId")->SetAsString(value.RightsId);
      rights.vqFieldByName(u"TableId")->SetAsInteger(value.TableId);
      rights.vqFieldByName(u"FieldOffset")->SetAsInteger(value.FieldOffset);
      rights.vqFieldByName(u"RightLevel")->SetAsInteger(value.RightLevel);
      rights.vqFieldByName(u"RightType")->SetAsInteger(value.RightType);
      rights.vqFieldByName(u"AppliesToWholeTable")->SetAsBoolean(value.AppliesToWholeTable);
      rights.vqFieldByName(u"ActionId")->SetAsInteger(value.ActionId);
    }
    try {
      rights.vqFieldByName(u"Rights")->SetAsInteger(value.Rights);
      rights.Validate(nullptr);
      rights.Post();
    } catch (...) {
      // Ends the open edit or append before the exception passes on to the transaction, so the
      // table object is not left in the middle of a row.
      rights.Cancel();
      throw;
    }
  });
  return true;
}

// Collects, for each table id, the groups of the logged-on user that hold rights on it, as in
// "SALES;STOCK;". UserRightsByType can then skip tables without rules and ask only the groups
// listed. The result depends on UserId and Company() at the time of the call, so it has to be
// rebuilt when either changes.
void TvqDefaultDatabase::BuildUserRightsMap() {
  // Starting from a new map drops the groups of an earlier build. From here on the pointer is set,
  // even if no group adds anything.
  fUserRightsCompaynlist = std::make_unique<UserRightsMap>();
  TvqTable& lines = tables::UserGroupLineTable(*this);
  TvqTable& heads = tables::UserGroupHeadTable(*this);
  TvqTable& rights = tables::UserRightsTable(*this);
  lines.SetIndexNumber(2);
  const RangeWalk linesWalk(lines);
  lines.SetRange(Variant::Str(UserId));
  for (lines.First(); !lines.Eof(); lines.Next()) {
    heads.SetIndexNumber(0);
    if (!heads.Findkey({Variant::Integer(lines.vqFieldByName(u"HeadId")->GetAsInteger())}))
      continue;
    // A group with admin rights adds no token, so its rights rows are not consulted.
    if (heads.vqFieldByName(u"HasAdminRights")->GetAsBoolean()) continue;
    // A group bound to one company counts only while that company is open; an unbound group counts
    // in all of them.
    if (heads.vqFieldByName(u"AppliesToCompany")->GetAsBoolean() &&
        CompareTextIcelandic(heads.vqFieldByName(u"CompanyId")->GetAsString(), Company()) != 0) {
      continue;
    }
    const String groupId = heads.vqFieldByName(u"UserGroupId")->GetAsString();
    const String token = GroupToken(groupId);
    rights.SetIndexNumber(kByFieldIndex);
    // Only the first two of the five key fields are given, so the range takes in the group's rows
    // for every right type, table and field.
    const std::vector<Variant> key{Variant::Str(groupId), Variant::Integer(kGroupLevel)};
    const RangeWalk rightsWalk(rights);
    rights.SetRange(key, key);
    for (rights.First(); !rights.Eof(); rights.Next()) {
      String& entry = (*fUserRightsCompaynlist)[rights.vqFieldByName(u"TableId")->GetAsInteger()];
      // A group usually has several rows for one table but must be listed once: three rows of
      // "Sales" on table 7 leave "SALES;" there, not three tokens. The entry itself is created
      // empty by the map on first use.
      if (!EntryHasToken(entry, token)) entry += token;
    }
  }
}

}  // namespace brennic
