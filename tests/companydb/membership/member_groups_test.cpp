// The member group look-ups and item rights over real table files: heads, sub-groups and links,
// the manual active/inactive sub-groups, point-calculation rules, general group lines and the
// items a member may buy.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "companydb/answers.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "support/field_values.h"
#include "tables/ge/ge_links_tables.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;

// The in-use check must write exactly this text, so one changed letter on either side fails the
// rule test.
constexpr char16_t kInUseText[] =
    u"Ekki má eyða þessum hóp þar sem að hann er notaður fyrir útreikning upphafspunkta.";

// The group code in characters 1 to 20 of a link's KeyTo, the sub-group after it.
String KeyTo(const String& group, const String& subGroup) {
  // The resize pads a short group with blanks, so "G1" and "A" give a 21-character key with the
  // "A" in position 21. An empty sub-group leaves 18 trailing blanks after "G1", which is why the
  // check in the fixture trims the key before comparing.
  String key = group;
  key.resize(20, u' ');
  return key + subGroup;
}

// Member groups of type 11: G1 (active; sub-groups A 21, B 22 marked by hand, C 23 for member
// groups) and OFF (inactive; sub-group X 31). M1 is in G1/A with leading blanks and in OFF/X, M2
// and ' M7 ' in G1/B; M5's link names line 99, which is gone. Items I1 (group G1/A, 2 on hand), I2 (only
// OFF/X), I3 (all of G1, nothing on hand). A rule of type 3 uses sub-group 22, one of type 2
// names 21. M1 is in a general group line.
class MemberGroups : public PlannedCompanyTest {
 protected:
  // The list has to name the table files that the calls below touch, also those read indirectly; a
  // look-up that meets a missing file throws, as the last test of this file shows.
  MemberGroups()
      : PlannedCompanyTest({u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"ORPORULE", u"GEGLINE",
                            u"GELINKS", u"INITEMS", u"INITMWH", u"USERS", u"INGROUPS",
                            u"GEDEFREC", u"CURHEADS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INCPWH"}) {
    TvqDefaultDatabase& db = *database;
    g1 = Head(u"G1", true, false);
    off = Head(u"OFF", false, false);
    // Line ids are chosen by hand so that the tests can write 21, 22, 23 and 31 as plain numbers,
    // while the head ids come from the insert and are kept in g1 and off.
    Line(g1, 1, 21, u"A", false, false);
    Line(g1, 2, 22, u"B", true, false);
    Line(g1, 3, 23, u"C", false, true);
    Line(off, 1, 31, u"X", false, false);
    // The blanks round M1 and M7 differ from how the tests ask for them, so an exact text
    // comparison in a look-up would miss these links.
    Link(g1, 21, u"  M1");
    Link(off, 31, u"M1");
    Link(g1, 22, u"M2");
    Link(g1, 22, u" M7 ");
    Link(g1, 99, u"M5");
    const std::unique_ptr<TTableGeLinks> rights = db.Factory<TTableGeLinks>();
    rights->Open();
    rights->SetLinkToItemOnWeb();
    // The first element spells out the tuple type and the others follow it. An empty sub-group, as
    // for I3, stands for a right that covers the whole group.
    for (const auto& [item, group, sub] :
         {std::tuple{u"I1", u"G1", u"A"}, {u"I2", u"OFF", u"X"}, {u"I3", u"G1", u""}}) {
      InsertRowInto(tables::InItemsTable(db), {{u"ItemCode", S(item)}});
      rights->Insert();
      rights->vqFieldByName(u"SystemUnit")->SetAsInteger(kGeLinkFilterGroupForItemToShowOnWeb);
      rights->vqFieldByName(u"KeyFrom")->SetAsString(item);
      rights->vqFieldByName(u"Group", true)->SetAsString(group);
      rights->vqFieldByName(u"SubGroup", true)->SetAsString(sub);
      rights->Post();
      // Only Group and SubGroup were written, so this proves that the links table itself packs
      // them into KeyTo by the time Post returns. For I3 the expected key is just "G1".
      EXPECT_EQ(ToUtf8(rights->vqFieldByName(u"KeyTo")->GetAsString()),
                ToUtf8(TrimRightChar(KeyTo(group, sub), u' ')));
    }
    // I1 alone gets a stock row; I3 has none and therefore counts as nothing on hand.
    InsertRowInto(tables::InItemWarehouseTable(db),
                  {{u"ItemCode", S(u"I1")}, {u"Warehouse", S(u"AP")},
                   {u"Quantity", Variant::Double(2)}});
    // This rule names sub-group 21 but has the wrong type, so a check that looked at SubGroupID
    // alone would wrongly report 21 as in use.
    InsertRowInto(tables::ORMemberPointCalcRulesTable(db),
                  {{u"RuleType", I(2)}, {u"SubGroupID", I(21)}});
    InsertRowInto(tables::ORMemberPointCalcRulesTable(db),
                  {{u"RuleType", I(3)}, {u"SubGroupID", I(22)}});
    InsertRowInto(tables::GEGroupLineTable(db),
                  {{u"HeadId", I(1)}, {u"SequenceNumber", I(1)}, {u"MemberNumber", S(u"M1")}});
  }

  // Returns the id of the new row, which the lines and links need as HeadId. The type is fixed at
  // 11, so a look-up under type 12 finds nothing, and multi sets two flags at once.
  int32_t Head(const char16_t* group, bool active, bool multi) {
    return InsertRowInto(tables::ORGroupheadTable(*database),
                         {{u"GroupType", I(11)},
                          {u"Group", S(group)},
                          {u"IsActive", Variant::Boolean(active)},
                          {u"AllowMultiSelection", Variant::Boolean(multi)},
                          {u"IsSubScriptionGroup", Variant::Boolean(multi)}});
  }
  // The description is built from the code, so "A" is stored as "Flokkur A". Nothing is returned
  // because the caller has already picked the line id.
  void Line(int32_t head, int32_t sequence, int32_t lineId, const char16_t* code, bool manual,
            bool membersAreGroup) {
    InsertRowInto(tables::ORGrouplineTable(*database),
                  {{u"HeadId", I(head)},
                   {u"SequenceNumber", I(sequence)},
                   {u"LineId", I(lineId)},
                   {u"SubGroup", S(code)},
                   {u"Description", Variant::Str(String(u"Flokkur ") + code)},
                   {u"ManualMarkActiveUnactive", Variant::Boolean(manual)},
                   {u"MembersAreGroup", Variant::Boolean(membersAreGroup)}});
  }
  // The member is stored as given, blanks included, and the line id need not exist; the fixture
  // relies on both.
  void Link(int32_t head, int32_t lineId, const char16_t* member) {
    InsertRowInto(tables::ORGrouplinkTable(*database),
                  {{u"HeadId", I(head)}, {u"LineId", I(lineId)}, {u"Member", S(member)}});
  }

  // Filled in the constructor body, since the rows can be inserted only once the base class has
  // made the database.
  int32_t g1 = 0, off = 0;
};

// Index 0 holds the group and index 1 the sub-group, so two empty names come out as "/".
String Pair(const std::array<String, 2>& names) { return names[0] + u"/" + names[1]; }

// A null list gives "none" and an empty one gives "", which keeps the two outcomes apart in the
// comparisons.
String Listed(const std::unique_ptr<StringList>& list) {
  if (!list) return u"none";
  String text;
  for (int i = 0; i < list->Count(); ++i) text += (i == 0 ? u"" : u",") + (*list)[i];
  return text;
}

TEST_F(MemberGroups, EachAnswersFromTheGroupTables) {
  TvqDefaultDatabase& db = *database;
  // Ids, flags and names are all turned into text so that one table can hold every kind of answer.
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // Joined answers have no separator between them: "220" is id 22 for sub-group B followed by 0
  // for the unknown code Z. The lambdas run in the loop at the end, not here.
  const Case cases[] = {
      {"a head's code", [&] { return db.ORGetGroup(g1); }, u"G1"},
      {"a head's id by type and code", [&] { return IntToStr(db.ORGetGroup(11, u"OFF")); },
       IntToStr(off)},
      {"no head of another type", [&] { return IntToStr(db.ORGetGroup(12, u"G1")); }, u"0"},
      {"a head's type", [&] { return IntToStr(db.ORGetGroupType(g1)); }, u"11"},
      {"the type of a missing head is -1", [&] { return IntToStr(db.ORGetGroupType(999)); },
       u"-1"},
      {"a head's flags", [&] {
         return Yes(db.ORGroupAllowMultiSelection(g1)) + Yes(db.ORGroupIsSubScriptionGroup(g1));
       },
       u"nono"},
      {"a sub-group for member groups",
       [&] { return Yes(db.IsORSubGroupForMemberGroups(23)) + Yes(db.IsORSubGroupForMemberGroups(21)); },
       u"yesno"},
      {"a line's code by id", [&] { return db.ORGetSubGroup(22); }, u"B"},
      {"a line's id by head and code",
       [&] { return IntToStr(db.ORGetSubGroup(g1, u"B")) + IntToStr(db.ORGroupsLineID(g1, u"Z")); },
       u"220"},
      {"a line's description", [&] { return db.ORGetSubGroupDesc(g1, u"A"); }, u"Flokkur A"},
      {"links by head, line and member and by head and member",
       [&] {
         return Yes(db.ORGroupsLinkExist(g1, 22, u"M2")) + Yes(db.ORGroupsLinkExist(g1, 21, u"M2")) +
                Yes(db.ORGroupsHeadLinkExist(g1, u"M2")) + Yes(db.ORGroupsHeadLinkExist(off, u"M2"));
       },
       u"yesnoyesno"},
      {"the group and sub-group of a number's first link",
       [&] { return Pair(db.ReturnORGroupName(u"M2")); }, u"G1/B"},
      {"a link whose line was deleted gives two empty names",
       [&] { return Pair(db.ReturnORGroupName(u"M5")); }, u"/"},
      {"the first sub-group of a member in a group",
       [&] { return db.ReturnORFirstSubGroupNameforMemberInGroup(11, u"OFF", u"M1"); }, u"X"},
      {"a member in a sub-group of a group",
       [&] {
         // A is a real sub-group without M2 and Z does not exist at all; both give a plain no.
         return Yes(db.ORMemberInGroup(11, u"M2", u"B", u"G1")) +
                Yes(db.ORMemberInGroup(11, u"M2", u"A", u"G1")) +
                Yes(db.ORMemberInGroup(11, u"M2", u"Z", u"G1"));
       },
       u"yesnono"},
      {"a member in a group", [&] {
         // The overload without a sub-group accepts a link to any line of the named group.
         return Yes(db.ORMemberInGroup(11, u"M2", u"G1")) + Yes(db.ORMemberInGroup(11, u"M2", u"OFF"));
       },
       u"yesno"},
      {"in any sub-group of the head; not apart from the only one",
       [&] {
         // The last argument is a line to leave out and -1 leaves out none. Leaving out 22 removes
         // the single link of M2 in G1, while leaving out 21 still finds it.
         return Yes(db.OrGroupMemberExistsInGroup(g1, u"M2", -1)) +
                Yes(db.OrGroupMemberExistsInGroup(g1, u"M2", 22)) +
                Yes(db.OrGroupMemberExistsInGroup(g1, u"M2", 21));
       },
       u"yesnoyes"},
      {"a number stored with leading blanks still matches",
       [&] { return Yes(db.OrGroupMemberExistsInGroup(g1, u"  M1", -1)); }, u"yes"},
      {"a member of a sub-group marked by hand, blanks ignored",
       [&] {
         return Yes(db.OrMemberIsInManualActiveUnactiveGroup(u"M2")) +
                Yes(db.OrMemberIsInManualActiveUnactiveGroup(u" M7")) +
                Yes(db.OrMemberIsInManualActiveUnactiveGroup(u"M1"));
       },
       u"yesyesno"},
      {"general group lines start with the member",
       [&] { return Yes(db.MemberIsInGeGroupLine(u"M1")) + Yes(db.MemberIsInGeGroupLine(u"M2")); },
       u"yesno"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(c.answer()), ToUtf8(c.expected)) << c.what;
}

TEST_F(MemberGroups, APointRuleOfTypeThreeKeepsItsSubGroup) {
  // A marker value shows that a negative answer leaves the caller's text untouched; an empty start
  // could not tell that from a cleared one.
  String errorText = u"before";
  EXPECT_FALSE(database->ORGroupIsInUseForPointCalcRules(21, errorText));
  EXPECT_EQ(ToUtf8(errorText), "before");
  EXPECT_TRUE(database->ORGroupIsInUseForPointCalcRules(22, errorText));
  EXPECT_EQ(ToUtf8(errorText), ToUtf8(kInUseText));
}

TEST_F(MemberGroups, ItemRightsFollowActiveGroupsAndStock) {
  TvqDefaultDatabase& db = *database;
  // With quantity 0 the stock plays no part: I3 has nothing on hand and is still allowed, but
  // asking for 1 is refused. For I1 the limit is inclusive, so 2 of 2 passes and 3 fails.
  const struct {
    const char16_t* member;
    const char16_t* item;
    int32_t quantity;
    bool mayBuy;
  } cases[] = {
      {u"  M1", u"I1", 0, true},   // linked in the item's sub-group
      {u"  M1", u"I1", 2, true},   // 2 on hand
      {u"  M1", u"I1", 3, false},  // linked, but only 2 on hand
      {u"M1", u"I2", 0, false},    // the only group is inactive
      {u"M2", u"I1", 0, false},    // another sub-group of G1
      {u"M2", u"I3", 0, true},     // any sub-group of G1
      {u"M2", u"I3", 1, false},    // nothing on hand
      {u"M2", u"I9", 0, false},    // no right at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db.OrMemberCanBuyItem(c.member, c.item, c.quantity), c.mayBuy)
        << ToUtf8(c.member) << " " << ToUtf8(c.item) << " " << c.quantity;
  }
  // I1 is missing here because its right names sub-group A and M2 is in B. M1 gets both items of
  // G1 but not I2, whose group is inactive, and a member without links gets a null list.
  EXPECT_EQ(ToUtf8(Listed(db.OrMemberItemsList(u"M2"))), "I3");
  EXPECT_EQ(ToUtf8(Listed(db.OrMemberItemsList(u"  M1"))), "I1,I3");
  EXPECT_EQ(ToUtf8(Listed(db.OrMemberItemsList(u"M9"))), "none");
  // The look-ups must leave the links table with calculated fields switched on and KeyTo active,
  // or later users of the table would read it in a changed state.
  TvqTable& rights = tables::GeLinksTable(db);
  EXPECT_FALSE(rights.BoolProp(tbpDoNotCalcFields));
  EXPECT_TRUE(rights.vqFieldByName(u"KeyTo")->Active());
}

// Without the general links file the first right read fails inside the item walk.
class MemberGroupsWithoutRights : public PlannedCompanyTest {
 protected:
  // GELINKS is left out on purpose; the other files let the item row be inserted and the walk
  // begin.
  MemberGroupsWithoutRights()
      : PlannedCompanyTest({u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"INITEMS", u"GEDEFREC",
                            // what the item class reads on open, insert and post
                            u"USERS", u"CURHEADS", u"INSLCODE", u"INPLCODE", u"CURLINES",
                            u"GETAXCOD", u"INITMWH", u"INWHOUSE", u"INCPWH", u"INBARCOD"}) {
    // One item is enough to bring the walk to its first right read, which is where it throws.
    InsertRowInto(tables::InItemsTable(*database), {{u"ItemCode", S(u"I1")}});
  }
};

TEST_F(MemberGroupsWithoutRights, AFailedWalkGivesTheItemsTableBack) {
  // The same table is inspected after the exception, so the checks below hold only if the walk
  // restores its settings on the failing path as well as on the normal one.
  TvqTable& items = tables::InItemsTable(*database);
  EXPECT_ANY_THROW(database->OrMemberItemsList(u"M1"));
  EXPECT_FALSE(items.BoolProp(tbpDoNotCalcFields));
  EXPECT_TRUE(items.vqFieldByName(u"Description")->Active());
  EXPECT_TRUE(items.vqFieldByName(u"ItemCode")->Active());
}

}  // namespace
}  // namespace brennic::test
