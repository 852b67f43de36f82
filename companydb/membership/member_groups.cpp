// The read side of the member groups: group heads, their sub-groups (lines) and the links that
// put a number into a sub-group, the point-calculation rules that use a sub-group, and the item
// rights that general links of unit 21 give member groups.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "companydb/membership/member_group_keys.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "tables/ge/ge_links_tables.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldInteger;
using lookups::FieldText;
using lookups::FindExact;
using membership::kGroupHeadById;
using membership::kGroupHeadByTypeAndCode;
using membership::kGroupLineById;
using membership::kGroupLineByHeadAndCode;
using membership::kGroupLinksByHeadLineMember;
using membership::kGroupLinksByHeadMember;
using membership::kGroupLinksByMemberHead;
using membership::kGroupLinksByMember;
using membership::kGroupLinksByMemberLineHead;
using membership::kMemberGroupType;

// Keys of the other tables.
constexpr int32_t kGeneralGroupLineByMember = 3;
// Index numbers must fit the keys passed with them: unit and source code for the general links,
// the code order for the items.
constexpr int32_t kRulesInOrder = 1;
constexpr int32_t kGeLinksByUnitAndFrom = 1;
constexpr int32_t kItemsByCode = 1;

constexpr int32_t kSubGroupPointRule = 3;  // PERSISTENT: RuleType naming a sub-group by line id
constexpr int32_t kInUseForPointRulesMessage = 3047629;

using membership::I;
using membership::S;
using membership::SameMember;

}  // namespace

// Like the other lookups here, this searches the database's shared table and leaves its cursor on
// the found row. Code that still needs the former row must read it first. An unknown id gives an
// empty string.
String TvqDefaultDatabase::ORGetGroup(int32_t headId) {
  TvqTable& heads = tables::ORGroupheadTable(*this);
  return FindExact(heads, kGroupHeadById, {I(headId)}) ? FieldText(heads, u"Group") : String();
}

// The reverse of the overload above, from type and code to record id, with 0 for no such group.
int32_t TvqDefaultDatabase::ORGetGroup(int32_t groupType, const String& groupId) {
  TvqTable& heads = tables::ORGroupheadTable(*this);
  return FindExact(heads, kGroupHeadByTypeAndCode, {I(groupType), S(groupId)})
             ? FieldInteger(heads, u"RecordId")
             : 0;
}

// Answers -1 for a missing head because 0 is itself a group type.
int32_t TvqDefaultDatabase::ORGetGroupType(int32_t headId) {
  TvqTable& heads = tables::ORGroupheadTable(*this);
  return FindExact(heads, kGroupHeadById, {I(headId)}) ? FieldInteger(heads, u"GroupType") : -1;
}

bool TvqDefaultDatabase::ORGroupAllowMultiSelection(int32_t headId) {
  TvqTable& heads = tables::ORGroupheadTable(*this);
  // The flag is read only after a hit, so a missing head counts as false and no stale row is read.
  return FindExact(heads, kGroupHeadById, {I(headId)}) && FieldBoolean(heads, u"AllowMultiSelection");
}

bool TvqDefaultDatabase::ORGroupIsSubScriptionGroup(int32_t headId) {
  TvqTable& heads = tables::ORGroupheadTable(*this);
  return FindExact(heads, kGroupHeadById, {I(headId)}) && FieldBoolean(heads, u"IsSubScriptionGroup");
}

bool TvqDefaultDatabase::IsORSubGroupForMemberGroups(int32_t lineId) {
  TvqTable& lines = tables::ORGrouplineTable(*this);
  return FindExact(lines, kGroupLineById, {I(lineId)}) && FieldBoolean(lines, u"MembersAreGroup");
}

String TvqDefaultDatabase::ORGetSubGroup(int32_t lineId) {
  TvqTable& lines = tables::ORGrouplineTable(*this);
  return FindExact(lines, kGroupLineById, {I(lineId)}) ? FieldText(lines, u"SubGroup") : String();
}

// The code is unique only within its head, so the head id is part of the search. Returns 0 when
// the head has no such sub-group.
int32_t TvqDefaultDatabase::ORGetSubGroup(int32_t headId, const String& subGroup) {
  TvqTable& lines = tables::ORGrouplineTable(*this);
  return FindExact(lines, kGroupLineByHeadAndCode, {I(headId), S(subGroup)})
             ? FieldInteger(lines, u"LineId")
             : 0;
}

// Same answer as ORGetSubGroup under a second name, including 0 for not found.
int32_t TvqDefaultDatabase::ORGroupsLineID(int32_t headId, const String& subGroup) {
  return ORGetSubGroup(headId, subGroup);
}

String TvqDefaultDatabase::ORGetSubGroupDesc(int32_t headId, const String& subGroup) {
  TvqTable& lines = tables::ORGrouplineTable(*this);
  return FindExact(lines, kGroupLineByHeadAndCode, {I(headId), S(subGroup)})
             ? FieldText(lines, u"Description")
             : String();
}

// Asks about one sub-group; ORGroupsHeadLinkExist below asks about the head as a whole, whichever
// sub-group the link is in.
bool TvqDefaultDatabase::ORGroupsLinkExist(int32_t headId, int32_t lineId, const String& member) {
  return FindExact(tables::ORGrouplinkTable(*this), kGroupLinksByHeadLineMember,
                   {I(headId), I(lineId), S(member)});
}

bool TvqDefaultDatabase::ORGroupsHeadLinkExist(int32_t headId, const String& member) {
  return FindExact(tables::ORGrouplinkTable(*this), kGroupLinksByHeadMember, {I(headId), S(member)});
}

// Follows the first link in member and head order, so of several groups the one with the lowest
// head id is named. The head is reached through the line, not through the link's own HeadId. A
// break anywhere in the chain gives two empty strings, never just one of them.
std::array<String, 2> TvqDefaultDatabase::ReturnORGroupName(const String& number) {
  TvqTable& links = tables::ORGrouplinkTable(*this);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  TvqTable& heads = tables::ORGroupheadTable(*this);
  if (!lookups::FindByPrefix(links, kGroupLinksByMemberHead, {S(number)})) return {};
  if (!FindExact(lines, kGroupLineById, {I(FieldInteger(links, u"LineId"))})) return {};
  if (!FindExact(heads, kGroupHeadById, {I(FieldInteger(lines, u"HeadId"))})) return {};
  return {FieldText(heads, u"Group"), FieldText(lines, u"SubGroup")};
}

String TvqDefaultDatabase::ReturnORFirstSubGroupNameforMemberInGroup(int32_t groupType,
                                                                     const String& groupId,
                                                                     const String& member) {
  // An unknown group gives head id 0, which is then used in the link search like any other id.
  const int32_t headId = ORGetGroup(groupType, groupId);
  TvqTable& links = tables::ORGrouplinkTable(*this);
  if (!FindExact(links, kGroupLinksByHeadMember, {I(headId), S(member)})) return String();
  return ORGetSubGroup(FieldInteger(links, u"LineId"));
}

// Both existence calls also place their tables, and the two ids are read from those rows. The
// calls must therefore stay ahead of the reads.
bool TvqDefaultDatabase::ORMemberInGroup(int32_t groupType, const String& member,
                                         const String& subGroup, const String& group) {
  if (!ORGroupExists(groupType, group, false)) return false;
  if (ORGrouplineExists(groupType, group, subGroup, false) == 0) return false;
  const int32_t headId = FieldInteger(tables::ORGroupheadTable(*this), u"RecordId");
  const int32_t lineId = FieldInteger(tables::ORGrouplineTable(*this), u"LineId");
  return FindExact(tables::ORGrouplinkTable(*this), kGroupLinksByMemberLineHead,
                   {S(member), I(lineId), I(headId)});
}

bool TvqDefaultDatabase::ORMemberInGroup(int32_t groupType, const String& member,
                                         const String& group) {
  if (!ORGroupExists(groupType, group, false)) return false;
  return ORGroupsHeadLinkExist(FieldInteger(tables::ORGroupheadTable(*this), u"RecordId"), member);
}

bool TvqDefaultDatabase::OrGroupMemberExistsInGroup(int32_t headId, const String& member,
                                                    int32_t doNotCheckSubGroupId) {
  TvqTable& links = tables::ORGrouplinkTable(*this);
  links.SetIndexNumber(kGroupLinksByHeadMember);
  // Places the cursor on the first row at or after the key, which may belong to another head or
  // member. The two checks in the loop catch that, and also end the walk once the member's links
  // are passed.
  links.FindNearest({I(headId), S(member)}, true);
  for (; !links.Eof(); links.Next()) {
    if (FieldInteger(links, u"HeadId") != headId) return false;
    if (!SameMember(FieldText(links, u"Member"), member)) return false;
    if (doNotCheckSubGroupId != -1 && doNotCheckSubGroupId == FieldInteger(links, u"LineId")) {
      continue;
    }
    return true;
  }
  return false;
}

bool TvqDefaultDatabase::OrMemberIsInManualActiveUnactiveGroup(const String& member) {
  TvqTable& links = tables::ORGrouplinkTable(*this);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  const BlockSizeScope blocks(links);
  // Converted once, ahead of the loop, as every link is compared with it.
  const AnsiStr wanted = ToAnsi(member);
  links.SetIndexNumber(kGroupLinksByMember);
  links.FindNearest({S(member)}, true);
  for (; !links.Eof(); links.Next()) {
    // The index is sorted by member, so the first differing number ends the search. The comparison
    // ignores padding, which a plain string comparison would not.
    if (CompareTrimmedShort(ToAnsi(FieldText(links, u"Member")), wanted) != 0) break;
    // A link whose line is missing is passed over, and the walk goes on to the member's next link.
    if (FindExact(lines, kGroupLineById, {I(FieldInteger(links, u"LineId"))}) &&
        FieldBoolean(lines, u"ManualMarkActiveUnactive")) {
      return true;
    }
  }
  return false;
}

// Walks the rules until one names this line. SubGroupID is compared only for the rule type that
// refers to a sub-group. errorText is written on a hit alone, so callers should read it only when
// the result is true.
bool TvqDefaultDatabase::ORGroupIsInUseForPointCalcRules(int32_t lineId, String& errorText) {
  TvqTable& rules = tables::ORMemberPointCalcRulesTable(*this);
  rules.SetIndexNumber(kRulesInOrder);
  for (rules.First(); !rules.Eof(); rules.Next()) {
    if (FieldInteger(rules, u"RuleType") == kSubGroupPointRule &&
        FieldInteger(rules, u"SubGroupID") == lineId) {
      errorText = FormatCatalogMessage(
          u"Ekki má eyða þessum hóp þar sem að hann er notaður fyrir útreikning upphafspunkta.", {},
          kInUseForPointRulesMessage);
      return true;
    }
  }
  return false;
}

// Looks in the general group lines, not in the member group links that the other methods here use.
bool TvqDefaultDatabase::MemberIsInGeGroupLine(const String& memberNumber) {
  return lookups::RangeHoldsRow(tables::GEGroupLineTable(*this), kGeneralGroupLineByMember,
                                {S(memberNumber)}, false);
}

// A right is a general link from the item to a member group, or to one of its sub-groups. One
// matching right is enough, and an item without any rights row can be bought by no member.
bool TvqDefaultDatabase::OrMemberCanBuyItem(const String& member, const String& item,
                                            int32_t quantity) {
  auto& rights = dynamic_cast<TTableGeLinks&>(tables::GeLinksTable(*this));
  TvqTable& heads = tables::ORGroupheadTable(*this);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  TvqTable& links = tables::ORGrouplinkTable(*this);
  bool mayBuy = false;
  {
    // Calculated fields are switched off on the four tables for the length of the walk; the scopes
    // restore the flags at the end of the block.
    const TableFlagScope rightsCalc(rights, tbpDoNotCalcFields, true),
        headsCalc(heads, tbpDoNotCalcFields, true), linesCalc(lines, tbpDoNotCalcFields, true),
        linksCalc(links, tbpDoNotCalcFields, true);
    const RangeScope range(rights);
    rights.SetIndexNumber(kGeLinksByUnitAndFrom);
    const lookups::Key itemRights = {I(kGeLinkFilterGroupForItemToShowOnWeb), S(item)};
    rights.SetRange(itemRights, itemRights);
    for (rights.First(); !rights.Eof(); rights.Next()) {
      // Rights that name an unknown or inactive group count for nothing, and the next right is
      // tried.
      if (!FindExact(heads, kGroupHeadByTypeAndCode, {I(kMemberGroupType), S(rights.ReturnGroup())}) ||
          !FieldBoolean(heads, u"IsActive")) {
        continue;
      }
      const int32_t headId = FieldInteger(heads, u"RecordId");
      const String subGroup = rights.ReturnSubgroup();
      // A right without a sub-group is met by a link anywhere in the head. One that names a
      // sub-group the head lacks leaves mayBuy false, since the loop goes on only while it is
      // false.
      if (subGroup.empty()) {
        mayBuy = ORGroupsHeadLinkExist(headId, member);
      } else if (FindExact(lines, kGroupLineByHeadAndCode, {I(headId), S(subGroup)})) {
        mayBuy = ORGroupsLinkExist(headId, FieldInteger(lines, u"LineId"), member);
      }
      if (mayBuy) break;
    }
  }
  // Stock is looked at only for a positive quantity and after the right is settled. With 3 on
  // hand, asking for 5 gives false, while asking for 0 gives true whatever the stock.
  if (mayBuy && quantity > 0) return InVentOnHandTotal(item, String()) >= quantity;
  return mayBuy;
}

// Returns null, not an empty list, when the member may buy nothing, so callers must test the
// pointer. Each item costs a walk through its rights, which makes this slow on a large item table.
std::unique_ptr<StringList> TvqDefaultDatabase::OrMemberItemsList(const String& member) {
  TvqTable& items = tables::InItemsTable(*this);
  const TableFlagScope calc(items, tbpDoNotCalcFields, true);
  // Only the code is read in this loop; another field needed here must be added to the list.
  const OnlyFieldsScope onlyCode(items, {u"ItemCode"});
  std::unique_ptr<StringList> list;
  items.SetIndexNumber(kItemsByCode);
  for (items.First(); !items.Eof(); items.Next()) {
    const String code = FieldText(items, u"ItemCode");
    // Quantity 0 asks about the right alone, so items out of stock are listed too.
    if (!OrMemberCanBuyItem(member, code, 0)) continue;
    if (!list) list = std::make_unique<StringList>();
    list->Add(code);
  }
  return list;
}

}  // namespace brennic
