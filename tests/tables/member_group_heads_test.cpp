// The member groups and their sub-groups over real table files: the duplicate sub-group code,
// the counts of a sub-group's links (a snapshot until refreshed, broken down by the linked
// customer's state), the item groups that never break down, the head's delete that takes its
// sub-groups, links and memos all or nothing, and the details hand-linked to one head.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "support/raised_message.h"
#include "tables/member_groups_fixture.h"

namespace brennic::test {
namespace {

// PERSISTENT: a point-calculation rule on a sub-group.
constexpr int32_t kSubGroupPointRule = 3;

// The helpers are public because the cases below are lambdas outside the class, which reach them
// through a reference to the fixture.
class MemberGroupHeads : public MemberGroupsTest {
 public:
  // The counts of the sub-group as a table on it shows them.
  struct Counts {
    // count is the number of links, and the other three divide it by customer state: 4 links may
    // be 1 active, 2 inactive and 1 dead. For item groups those three stay 0.
    int32_t count, active, inactive, dead;
    bool operator==(const Counts&) const = default;
  };
  // Finds the sub-group by its record id on index 1 and reads the four fields. It asks for no
  // recount, so the table may answer with counts it took earlier; the snapshot case relies on
  // that.
  Counts CountsOn(TTableORGroupline& lines, int32_t lineId) {
    lines.SetIndexNumber(1);
    EXPECT_TRUE(lines.Findkey({Variant::Integer(lineId)}));
    auto f = [&](const char16_t* name) { return lines.vqFieldByName(name, true)->GetAsInteger(); };
    return {f(u"Count"), f(u"ActiveCount"), f(u"InactiveCount"), f(u"DeadCount")};
  }
  // Count has to be switched on before it is read. The three break-down fields are left alone
  // here, since SetShowCountBreakDown governs them.
  std::unique_ptr<TTableORGroupline> CountingLines(uint8_t groupType = kMemberGroups) {
    auto lines = Open<TTableORGroupline>();
    lines->SetGroupType(groupType);
    lines->vqFieldByName(u"Count", true)->SetActive(true);
    return lines;
  }
  void AddMemo(int32_t tableId, int32_t recordId) {
    database->InsertUpdateGeMemo(tableId, recordId, 0, 0, u"memo", 0, database.get());
  }
  // Memos are kept by table id and record id together, so a head and a sub-group with the same
  // record id do not share them.
  int Memos(int32_t tableId, int32_t recordId) {
    return database->GeMemoCount(tableId, recordId, 0);
  }
  // Two heads; the first has sub-groups A (links M1, M2) and B (link M3), each with a memo, and
  // a memo of its own; the second has sub-group C with link M4.
  struct TwoHeads {
    int32_t head, other, a, b, c;
  };
  // Under the first head this gives 2 sub-groups, 3 links and 3 memos, the numbers the refused
  // delete must leave behind. The second head, with 1 sub-group and 1 link, reveals a delete that
  // takes too much.
  TwoHeads AddTwoHeads() {
    TwoHeads h{};
    h.head = AddHead(u"H1", kMemberGroups);
    h.other = AddHead(u"H2", kMemberGroups);
    h.a = AddSubGroup(h.head, u"A");
    h.b = AddSubGroup(h.head, u"B");
    h.c = AddSubGroup(h.other, u"C");
    AddPlainLink(h.head, h.a, u"M1");
    AddPlainLink(h.head, h.a, u"M2");
    AddPlainLink(h.head, h.b, u"M3");
    AddPlainLink(h.other, h.c, u"M4");
    AddMemo(IDTABLEORGROUPHEAD, h.head);
    AddMemo(IDTABLEORGROUPLINE, h.a);
    AddMemo(IDTABLEORGROUPLINE, h.b);
    return h;
  }
  // Searches on the index the table opens with, which is by record id. The caller owns the table
  // and has to keep it alive while details are linked to it.
  std::unique_ptr<TTableORGrouphead> HeadOn(int32_t headId) {
    auto heads = Open<TTableORGrouphead>();
    EXPECT_TRUE(heads->Findkey({Variant::Integer(headId)}));
    return heads;
  }
  // The members the table shows from its first row on.
  std::vector<String> Shown(TvqTable& table, const char16_t* field) {
    std::vector<String> shown;
    // Starts at the current row and leaves the table at its end, so a second walk needs the table
    // placed again, by First or by a move of its master.
    for (; !table.Eof(); table.Next()) shown.push_back(table.vqFieldByName(field)->GetAsString());
    return shown;
  }
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest requires.
struct HeadCase {
  const char* name;
  std::function<void(MemberGroupHeads&)> run;
};
// GoogleTest finds this by its name and prints the case's name in reports; otherwise it would dump
// the bytes of the struct.
void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

// Each case builds its own rows in a fresh company.
class HeadCaseRunner : public MemberGroupHeads, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadCaseRunner, Holds) { GetParam().run(*this); }

const HeadCase kHeadCases[] = {
    {"ASubGroupCodeIsOnceInAGroupAndAnUnchangedRowPosts",
     [](MemberGroupHeads& t) {
       const int32_t head = t.AddHead(u"H1", kMemberGroups);
       const int32_t other = t.AddHead(u"H2", kMemberGroups);
       t.AddSubGroup(head, u"A");
       auto lines = t.Open<TTableORGroupline>();
       lines->Insert();
       lines->Obj()->HeadId()->SetAsInteger(head);
       lines->Obj()->SubGroup()->SetAsString(u"A");
       const String raised = RaisedMessage([&] { lines->ValidatePost(); });
       EXPECT_NE(raised.find(u"\"A\" er þegar til."), String::npos) << ToUtf8(raised);
       lines->Cancel();
       // Accepted because the code has to be unique only within its HeadId.
       t.AddSubGroup(other, u"A");  // the same code in another group
       // Whichever row comes first, a sub-group coded A is edited with its key unchanged, so the
       // duplicate check must not find the row itself.
       lines->SetIndexNumber(0);
       lines->First();
       lines->Edit();
       lines->Obj()->Description()->SetAsString(u"changed");
       EXPECT_EQ(RaisedMessage([&] { lines->ValidatePost(); }), kNothingRaised);
     }},
    {"CountsStayUntilRefreshedOrTheBreakDownIsSwitchedOn",
     [](MemberGroupHeads& t) {
       const int32_t head = t.AddHead(u"H1", kMemberGroups);
       const int32_t a = t.AddSubGroup(head, u"A");
       t.AddPlainLink(head, a, u"M1");
       auto lines = t.CountingLines();
       // This first reading takes the snapshot. M2 is linked after it, so the next reading still
       // gives 1.
       EXPECT_EQ(t.CountsOn(*lines, a).count, 1);
       t.AddPlainLink(head, a, u"M2");
       EXPECT_EQ(t.CountsOn(*lines, a).count, 1);
       // Makes the next reading count again, giving 2. It does not last: M4, linked further down,
       // is not counted although no one turned the refresh off.
       lines->SetRefreshCount(true);
       EXPECT_EQ(t.CountsOn(*lines, a).count, 2);
       t.AddPlainLink(head, a, u"M3");
       // Switching the break-down on counts again, so M3 is included without a refresh.
       lines->SetShowCountBreakDown(true);
       EXPECT_EQ(t.CountsOn(*lines, a).count, 3);
       t.AddPlainLink(head, a, u"M4");
       // Switching it off hides the break-down fields but keeps the counts: 3 is shown although 4
       // links are stored.
       lines->SetShowCountBreakDown(false);
       EXPECT_EQ(t.CountsOn(*lines, a).count, 3);
       EXPECT_FALSE(lines->vqFieldByName(u"ActiveCount", true)->VisibleSystemState());
     }},
    {"TheBreakDownCountsMissingAsInactiveAndDeadBeforeBlocked",
     [](MemberGroupHeads& t) {
       const int32_t head = t.AddHead(u"H1", kMemberGroups);
       const int32_t a = t.AddSubGroup(head, u"A");
       t.AddCustomer(u"M1");
       // The flags are dead and then blocked. M2 is only blocked, M3 is both, and M4 gets no
       // customer at all.
       t.AddCustomer(u"M2", false, true);
       t.AddCustomer(u"M3", true, true);
       for (const char16_t* m : {u"M1", u"M2", u"M3", u"M4"}) t.AddPlainLink(head, a, m);
       auto lines = t.CountingLines();
       lines->SetShowCountBreakDown(true);
       EXPECT_TRUE(lines->vqFieldByName(u"ActiveCount", true)->VisibleSystemState());
       // M1 is active, M2 (blocked) and M4 (missing) are inactive, and M3 is dead because that is
       // tested before blocked: 1 + 2 + 1 = 4.
       EXPECT_EQ(t.CountsOn(*lines, a), (MemberGroupHeads::Counts{4, 1, 2, 1}));
     }},
    {"ItemGroupsNeverBreakDown",
     [](MemberGroupHeads& t) {
       const int32_t head = t.AddHead(u"I1", kItemGroups);
       const int32_t a = t.AddSubGroup(head, u"A", kItemGroups);
       t.AddCustomer(u"M1");
       t.AddPlainLink(head, a, u"M1");
       auto lines = t.CountingLines(kItemGroups);
       for (const char16_t* name : {u"ActiveCount", u"InactiveCount", u"DeadCount"}) {
         EXPECT_FALSE(lines->vqFieldByName(name, true)->VisibleSystemState()) << ToUtf8(name);
       }
       EXPECT_TRUE(lines->Obj()->MembersAreGroup()->VisibleSystemState());
       // The request is ignored for item groups, and the property still reads false afterwards.
       lines->SetShowCountBreakDown(true);
       EXPECT_FALSE(lines->ShowCountBreakDown());
       // M1 is a customer who would count as active in a member group; here only the total is
       // filled.
       EXPECT_EQ(t.CountsOn(*lines, a), (MemberGroupHeads::Counts{1, 0, 0, 0}));
     }},
    {"AHeadDeleteTakesItsSubGroupsLinksAndMemosThroughALinkedSubGroupTable",
     [](MemberGroupHeads& t) {
       const MemberGroupHeads::TwoHeads h = t.AddTwoHeads();
       auto heads = t.HeadOn(h.head);
       auto lines = t.Open<TTableORGroupline>();
       // Linked before the delete, so the head's delete runs with a sub-group table attached. The
       // next case deletes with none and must take the same rows.
       lines->LinkMaster(heads.get());
       heads->Delete();
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINE, u"HeadId", h.head), 0);
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINK, u"HeadId", h.head), 0);
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINE, u"HeadId", h.other), 1);
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINK, u"HeadId", h.other), 1);
       EXPECT_EQ(t.Memos(IDTABLEORGROUPHEAD, h.head) + t.Memos(IDTABLEORGROUPLINE, h.a) +
                     t.Memos(IDTABLEORGROUPLINE, h.b),
                 0);
     }},
    {"AHeadDeleteWithoutLinkedTablesTakesTheSameRows",
     [](MemberGroupHeads& t) {
       const MemberGroupHeads::TwoHeads h = t.AddTwoHeads();
       t.HeadOn(h.head)->Delete();
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINE, u"HeadId", h.head), 0);
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINK, u"HeadId", h.head), 0);
       EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINK, u"HeadId", h.other), 1);
       EXPECT_EQ(t.Memos(IDTABLEORGROUPLINE, h.a) + t.Memos(IDTABLEORGROUPLINE, h.b), 0);
     }},
    {"ASubGroupOfAPointRuleStopsTheHeadDeleteAndNothingGoes",
     [](MemberGroupHeads& t) {
       const MemberGroupHeads::TwoHeads h = t.AddTwoHeads();
       // The rule is on B and not on A, so a delete that went through the sub-groups in turn would
       // meet it only after removing A. The unchanged counts below show that nothing of the sort
       // remains.
       t.AddPlainRow(IDTABLEORMEMBERPOINTCALRULES,
                     {{u"RuleType", Variant::Integer(kSubGroupPointRule)},
                      {u"SubGroupID", Variant::Integer(h.b)}});
       // Both ways run on the same rows, which is possible only because the refused delete in the
       // first round took nothing.
       for (bool linked : {true, false}) {
         auto heads = t.HeadOn(h.head);
         auto lines = t.Open<TTableORGroupline>();
         if (linked) lines->LinkMaster(heads.get());
         const String raised = RaisedMessage([&] { heads->Delete(); });
         EXPECT_NE(raised.find(u"Ekki má eyða þessum hóp þar sem að hann er notaður fyrir "
                               u"útreikning upphafspunkta."),
                   String::npos)
             << ToUtf8(raised);
         EXPECT_EQ(t.RowsWith(IDTABLEORGROUPHEAD, u"RecordId", h.head), 1);
         EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINE, u"HeadId", h.head), 2);
         EXPECT_EQ(t.RowsWith(IDTABLEORGROUPLINK, u"HeadId", h.head), 3);
         EXPECT_EQ(t.Memos(IDTABLEORGROUPHEAD, h.head) + t.Memos(IDTABLEORGROUPLINE, h.a), 2);
       }
     }},
    {"UnlinkingOneDetailLeavesTheOtherFollowingTheHead",
     [](MemberGroupHeads& t) {
       const MemberGroupHeads::TwoHeads h = t.AddTwoHeads();
       auto heads = t.Open<TTableORGrouphead>();
       auto lines = t.Open<TTableORGroupline>();
       auto links = t.Open<TTableORGrouplink>();
       lines->LinkMaster(heads.get());
       links->LinkMaster(heads.get());
       // Moving the head places both details on its rows, so lines can be walked without a First
       // of its own.
       heads->Findkey({Variant::Integer(h.head)});
       EXPECT_EQ(t.Shown(*lines, u"SubGroup"), (std::vector<String>{u"A", u"B"}));
       // A null master unlinks this detail only. M4, shown after the head moves to H2, proves that
       // links still follows.
       lines->LinkMaster(nullptr);
       heads->Findkey({Variant::Integer(h.other)});
       links->First();
       EXPECT_EQ(t.Shown(*links, u"Member"), (std::vector<String>{u"M4"}));
       // Now the roles change: lines, left at its end by the earlier walk, is linked again and
       // must show A and B once the head moves back, although links has been unlinked in between.
       lines->LinkMaster(heads.get());
       links->LinkMaster(nullptr);
       heads->Findkey({Variant::Integer(h.head)});
       EXPECT_EQ(t.Shown(*lines, u"SubGroup"), (std::vector<String>{u"A", u"B"}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeadCaseRunner, ::testing::ValuesIn(kHeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brennic::test
