// The member-group links over real table files: the existence check by group type, the
// duplicate and multiple-selection checks with their exact texts, the log row of a member's
// removal and its switch, the stamp of a linked customer, all undone by a failed delete, and a
// link table following its head, and an item-group input showing the item groups' look-ups.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/member_groups_fixture.h"

namespace brennic::test {
namespace {


// Posts and deletes member-group links over real table files, then compares what was raised with
// what the files still hold. The fixture's helpers post a link through its checks, find a stored
// one, count rows and read the label the messages quote. Each scenario is a lambda in kLinkCases
// that is handed the running fixture, so no scenario sees another's rows. Heads are stored before
// their sub-groups and both before a link, because each row carries the ids of those above it. The
// item-group input has a fixture of its own.
class MemberGroupLinks : public MemberGroupsTest {
 public:
  // A link through the link table of the group type, posted with its checks; what was raised.
  String PostLink(uint8_t groupType, int32_t headId, int32_t lineId, const String& member) {
    auto links = Open<TTableORGrouplink>();
    links->SetGroupType(groupType);
    links->Insert();
    links->Obj()->HeadId()->SetAsInteger(headId);
    links->Obj()->LineId()->SetAsInteger(lineId);
    links->Obj()->Member()->SetAsString(member);
    // The exception becomes a text here, kNothingRaised when there was none, so that callers
    // compare a refusal and a success alike.
    const String raised = RaisedMessage([&] { links->ValidatePost(); });
    // A refused post leaves the row pending, and cancelling drops it before the table goes. After
    // a successful post the table is browsing and there is nothing to cancel.
    if (links->State() != dsBrowse) links->Cancel();
    return raised;
  }
  // The table on the link of the member.
  std::unique_ptr<TTableORGrouplink> LinkOf(uint8_t groupType, const String& member) {
    auto links = Open<TTableORGrouplink>();
    links->SetGroupType(groupType);
    // Index 6 is searched by the member alone, so a scenario that uses this keeps one link per
    // member within the group type.
    links->SetIndexNumber(6);
    // A miss is recorded without ending the helper, since a gtest ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(links->Findkey({Variant::Str(member)})) << ToUtf8(member);
    return links;
  }
  int LogRows() { return database->Factory(IDTABLEGEACTIVITYLOGG, u"COMPANY")->GetRealRecordCount(); }
  int Links() { return database->Factory(IDTABLEORGROUPLINK, u"COMPANY")->GetRealRecordCount(); }
  // Member's label in a link table of the type, and the texts the checks raise with it.
  String Label(uint8_t groupType) {
    // Read from a table of the same type, so the expected messages follow whatever label that type
    // gives the field.
    auto links = Open<TTableORGrouplink>();
    links->SetGroupType(groupType);
    return links->Obj()->Member()->DisplayLabel();
  }
};

// One scenario. The name becomes part of the gtest name, so it must be unique and hold only
// letters, digits or underscores.
struct LinkCase {
  const char* name;
  std::function<void(MemberGroupLinks&)> run;
};
// Without this gtest would print the parameter's bytes when a case fails.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkCaseRunner : public MemberGroupLinks, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkCaseRunner, Holds) { GetParam().run(*this); }

const LinkCase kLinkCases[] = {
    {"TheNumberMustExistForTheTypesThatNameATable",
     [](MemberGroupLinks& t) {
       const struct {
         uint8_t groupType;
         // Whether a number that is in no file is refused for the type; the three unchecked types
         // take it as it stands.
         bool checked;
       } types[] = {{kMemberGroups, true}, {kCustomerGroups, true}, {0, true}, {13, false}, {19, false},
                    {24, false}};
       for (const auto& c : types) {
         const int32_t head = t.AddHead(u"H" + IntToStr(c.groupType), c.groupType);
         const int32_t line = t.AddSubGroup(head, u"A", c.groupType);
         const String raised = t.PostLink(c.groupType, head, line, u"M9");
         const String missing = u"\"" + t.Label(c.groupType) + u"\" \"M9\" er ekki til.";
         // Where the check applies the message is searched for within the raised text, so further
         // messages do not matter; the unchecked types must raise nothing at all.
         EXPECT_EQ(raised.find(missing) != String::npos, c.checked)
             << int{c.groupType} << " " << ToUtf8(raised);
         if (!c.checked) {
           EXPECT_EQ(raised, kNothingRaised) << int{c.groupType};
         }
       }
     }},
    {"ALinkIsOnceInASubGroupAndAnUnchangedLinkPosts",
     [](MemberGroupLinks& t) {
       // Type 11 checks that the number exists, so without this row the first post would already
       // be refused.
       t.AddCustomer(u"M1");
       const int32_t head = t.AddHead(u"H1", kMemberGroups);
       const int32_t a = t.AddSubGroup(head, u"A");
       EXPECT_EQ(t.PostLink(kMemberGroups, head, a, u"M1"), kNothingRaised);
       const String raised = t.PostLink(kMemberGroups, head, a, u"M1");
       const String twice = u"\"" + t.Label(kMemberGroups) + u"\" \"M1\" er þegar skráð/-ur.";
       EXPECT_NE(raised.find(twice), String::npos) << ToUtf8(raised);
       auto links = t.LinkOf(kMemberGroups, u"M1");
       // The edited link meets itself under the same key; a duplicate check that did not leave out
       // its own row would refuse this post.
       links->Edit();
       links->Obj()->Description()->SetAsString(u"again");
       EXPECT_EQ(RaisedMessage([&] { links->ValidatePost(); }), kNothingRaised);
     }},
    {"ASecondSubGroupOfOneGroupNeedsMultipleSelection",
     [](MemberGroupLinks& t) {
       t.AddCustomer(u"M1");
       for (bool allowMulti : {false, true}) {
         // Both rounds use M1 and the same group type. In the second round M1 is already in ONE,
         // yet sub-group A of MULTI takes it, so the rule holds per head.
         const int32_t head = t.AddHead(allowMulti ? u"MULTI" : u"ONE", kMemberGroups, allowMulti);
         const int32_t a = t.AddSubGroup(head, u"A");
         const int32_t b = t.AddSubGroup(head, u"B");
         EXPECT_EQ(t.PostLink(kMemberGroups, head, a, u"M1"), kNothingRaised);
         // A different sub-group, so the duplicate check is not the one that answers; the head's
         // AllowMultiSelection decides.
         const String raised = t.PostLink(kMemberGroups, head, b, u"M1");
         const String refused = u"\"" + t.Label(kMemberGroups) +
                                u"\" \"M1\" er þegar skráð/-ur í yfirhóp \"ONE\" sem leyfir ekki "
                                u"margskráningar.";
         if (allowMulti) {
           EXPECT_EQ(raised, kNothingRaised);
         } else {
           EXPECT_NE(raised.find(refused), String::npos) << ToUtf8(raised);
         }
       }
     }},
    {"ADeleteLogsTheMembersRemovalUnlessSwitchedOffOnce",
     [](MemberGroupLinks& t) {
       for (const char16_t* m : {u"M1", u"M2", u"M3"}) t.AddCustomer(m);
       const int32_t head = t.AddHead(u"H1", kMemberGroups);
       const int32_t a = t.AddSubGroup(head, u"A");
       // Stored past the checks, so that ITEM can be a member although no customer has that
       // number.
       for (const char16_t* m : {u"M1", u"M2", u"M3", u"ITEM"}) t.AddPlainLink(head, a, m);
       auto links = t.LinkOf(kMemberGroups, u"M1");
       // Holds for one delete, which clears it again on this table. The link of M2 is deleted
       // through another table, whose switch was not set.
       links->NOTLoggDelete = true;
       links->Delete();
       EXPECT_FALSE(links->NOTLoggDelete);
       EXPECT_EQ(t.LogRows(), 0);
       t.LinkOf(kMemberGroups, u"M2")->Delete();
       EXPECT_EQ(t.LogRows(), 1);
       t.LinkOf(kMemberGroups, u"ITEM")->Delete();  // not in the customer file
       EXPECT_EQ(t.LogRows(), 1);
     }},
    {"AFailedDeleteLeavesTheStampTheLogAndTheLinkAndResetsTheSwitch",
     [](MemberGroupLinks& t) {
       test_support::PinnedClock clock(EncodeDate(2024, 3, 1));
       const int32_t customer = t.AddCustomer(u"C1");
       const int32_t head = t.AddHead(u"H1", kCustomerGroups);
       const int32_t a = t.AddSubGroup(head, u"A", kCustomerGroups);
       t.AddPlainLink(head, a, u"C1");
       // Reads through a new table each time, so that it shows the row as stored and not one held
       // from before the delete.
       auto stampOf = [&] {
         auto customers = t.database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
         EXPECT_TRUE(customers->Findkey({Variant::Integer(customer)}));
         return customers->vqFieldByName(u"RecordModified")->GetAsFloat();
       };
       const double before = stampOf();
       // A day later, so that a stamp written by the delete cannot equal the earlier one.
       clock.Set(EncodeDate(2024, 3, 2));
       auto links = t.LinkOf(kCustomerGroups, u"C1");
       // Makes the delete fail from its hook; the stamp, the log and the link must then all stand
       // as before.
       links->AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
       const String raised = RaisedMessage([&] { links->Delete(); });
       EXPECT_NE(raised.find(u"injected"), String::npos) << ToUtf8(raised);
       EXPECT_EQ(stampOf(), before);
       EXPECT_EQ(t.LogRows(), 0);
       EXPECT_EQ(t.Links(), 1);
       links->NOTLoggDelete = true;
       links->Refresh();
       EXPECT_NE(RaisedMessage([&] { links->Delete(); }), kNothingRaised);
       EXPECT_FALSE(links->NOTLoggDelete) << "a failed delete resets the switch too";
       // With the hook gone the same link deletes. The one log row also shows that the switch was
       // reset: left on, it would have held the row back.
       links->AfterPostDelete = nullptr;
       links->Refresh();
       links->Delete();
       EXPECT_NE(stampOf(), before);
       EXPECT_EQ(t.LogRows(), 1);
       EXPECT_EQ(t.Links(), 0);
     }},
    {"ALinkedLinkTableShowsExactlyTheHeadsLinks",
     [](MemberGroupLinks& t) {
       const int32_t h1 = t.AddHead(u"H1", kMemberGroups);
       const int32_t h2 = t.AddHead(u"H2", kMemberGroups);
       const int32_t a = t.AddSubGroup(h1, u"A");
       const int32_t b = t.AddSubGroup(h1, u"B");
       const int32_t c = t.AddSubGroup(h2, u"C");
       t.AddPlainLink(h1, a, u"M1");
       t.AddPlainLink(h1, b, u"M2");
       t.AddPlainLink(h2, c, u"M3");
       auto heads = t.Open<TTableORGrouphead>();
       auto links = t.Open<TTableORGrouplink>();
       links->LinkMaster(heads.get());
       for (const auto& [headId, members] :
            {std::pair{h1, std::vector<String>{u"M1", u"M2"}}, std::pair{h2, std::vector<String>{u"M3"}}}) {
         // Only the heads table is moved. The loop below starts without First, so following the
         // head must also put the links on their first row.
         heads->Findkey({Variant::Integer(headId)});
         std::vector<String> shown;
         for (; !links->Eof(); links->Next()) shown.push_back(links->Obj()->Member()->GetAsString());
         EXPECT_EQ(shown, members);
       }
     }},
    {"TheNineCalculatedFieldsShowTheLinksOwnHeadAndSubGroup",
     [](MemberGroupLinks& t) {
       // Two heads and sub-groups with every value different, so that each field shows whose
       // row it read; the link of M2 is read after M1's, off the head and sub-group M1 stood on.
       std::vector<std::pair<int32_t, int32_t>> groups;
       // The flags are set against each other: the first head is active with multiple selection
       // but no subscription group, the second the reverse, so a value read from the wrong head
       // shows.
       for (const bool first : {true, false}) {
         const int32_t head = t.AddHead(first ? u"H1" : u"H2", kMemberGroups, first);
         auto heads = t.Open<TTableORGrouphead>();
         ASSERT_TRUE(heads->Findkey({Variant::Integer(head)}));
         heads->Edit();
         heads->Obj()->Description()->SetAsString(first ? u"Fyrsti hópur" : u"Annar hópur");
         heads->Obj()->IsActive()->SetAsBoolean(first);
         heads->Obj()->IsSubScriptionGroup()->SetAsBoolean(!first);
         heads->Post();
         const int32_t line = t.AddSubGroup(head, first ? u"A" : u"B");
         auto lines = t.Open<TTableORGroupline>();
         lines->SetIndexNumber(1);
         ASSERT_TRUE(lines->Findkey({Variant::Integer(line)}));
         lines->Edit();
         lines->Obj()->Description()->SetAsString(first ? u"Undirhópur A" : u"Undirhópur B");
         lines->Obj()->MembersAreGroup()->SetAsBoolean(!first);
         lines->Post();
         groups.emplace_back(head, line);
       }
       t.AddPlainLink(groups[0].first, groups[0].second, u"M1");
       t.AddPlainLink(groups[1].first, groups[1].second, u"M2");
       const char16_t* const names[] = {
           u"HeadGroupType", u"HeadGroup", u"HeadGroupDescription", u"HeadGroupIsActive",
           u"HeadGroupAllowMultiSelection", u"HeadGroupIsSubScriptionGroup", u"SubGroup",
           u"SubGroupDescription", u"SubGroupMembersAreGroup"};
       auto links = t.Open<TTableORGrouplink>();
       links->SetGroupType(kMemberGroups);
       for (const char16_t* name : names) links->vqFieldByName(name, true)->SetActive(true);
       links->SetIndexNumber(6);
       // The parts stand in the order of names. For M1: type 11, code H1, its description, active
       // 1, multiple selection 1, subscription 0, then sub-group A, its description and
       // members-are-group 0.
       for (const auto& [member, expected] :
            {std::pair{u"M1", u"11|H1|Fyrsti hópur|1|1|0|A|Undirhópur A|0"},
             std::pair{u"M2", u"11|H2|Annar hópur|0|0|1|B|Undirhópur B|1"}}) {
         ASSERT_TRUE(links->Findkey({Variant::Str(member)})) << ToUtf8(member);
         String shown;
         for (const char16_t* name : names) {
           TvqField* field = links->vqFieldByName(name, true);
           if (!shown.empty()) shown += u"|";
           // Booleans are spelled 1 and 0 here, so the expected text does not depend on how such a
           // field words itself.
           shown += field->DataType() == ftBoolean ? String(field->GetAsBoolean() ? u"1" : u"0")
                                                   : field->GetAsString();
         }
         EXPECT_EQ(ToUtf8(shown), ToUtf8(expected));
       }
     }},
};

// The case name ends the gtest name, after Cases/LinkCaseRunner.Holds/, so a single case can be
// run by filter.
INSTANTIATE_TEST_SUITE_P(Cases, LinkCaseRunner, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The visible and the hidden ones among the table's look-up fields that end with suffix.
struct SuffixFields {
  int visible = 0, hidden = 0;
};
SuffixFields FieldsEndingWith(TvqTable& table, const String& suffix) {
  SuffixFields counted;
  for (int i = 0; i < table.FieldCount(); ++i) {
    if (!table.Fields(i)->FieldName().ends_with(suffix)) continue;
    ++(table.Fields(i)->Visible() ? counted.visible : counted.hidden);
  }
  return counted;
}

// An item-group link table shows the items' look-ups; set up for entering item groups, it shows
// the item groups' look-ups instead, hides the items', and Member looks up the item groups.
class ItemGroupLinks : public PlannedTablesTest {
 protected:
  ItemGroupLinks()
      : PlannedTablesTest({u"ORGRLINK", u"ORGRHEAD", u"ORGRLINE", u"INITEMS",  u"INGROUPS",
                           u"USERS",    u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"GEMEMO",
                           u"GEDEFREC", u"CURHEADS", u"CURLINES", u"INBARCOD", u"INSLCODE",
                           u"INPLCODE", u"GETAX",    u"GETAXCOD", u"INITMWH",  u"INWHOUSE",
                           u"INCPWH"}) {}
};

TEST_F(ItemGroupLinks, EnteringItemGroupsShowsTheGroupLookupsInsteadOfTheItems) {
  auto links = Open<TTableORGrouplink>();
  // The fields are freed before the type is set, so that Open builds them for item groups.
  links->CloseAndFreeFields();
  links->SetGroupType(TTableORGrouplink::kItemGroupType);
  links->Open();
  const SuffixFields itemsBefore = FieldsEndingWith(*links, u"__IN");
  const SuffixFields groupsBefore = FieldsEndingWith(*links, u"__IG");
  // With no such fields at all the later comparisons would hold as 0 against 0, so both kinds must
  // be present first.
  ASSERT_GT(itemsBefore.visible, 0);
  EXPECT_EQ(itemsBefore.hidden, 0);
  ASSERT_GT(groupsBefore.hidden, 0);
  EXPECT_EQ(groupsBefore.visible, 0);

  links->SetUpForGroupInput();
  const SuffixFields items = FieldsEndingWith(*links, u"__IN");
  const SuffixFields groups = FieldsEndingWith(*links, u"__IG");
  EXPECT_EQ(items.visible, 0);
  // Hidden, not removed: as many item look-ups are hidden now as were visible before, and the
  // group look-ups change places with them.
  EXPECT_EQ(items.hidden, itemsBefore.visible);
  EXPECT_EQ(groups.visible, groupsBefore.hidden);
  EXPECT_EQ(groups.hidden, 0);
  EXPECT_EQ(ToUtf8(links->DisplayName()), "Vöruflokkar í hóp");
  EXPECT_EQ(ToUtf8(links->Obj()->Member()->DisplayLabel()), "Vöruflokkur");
  EXPECT_EQ(links->Obj()->Member()->Viewid, IDTABLEINGROUPS);
}

}  // namespace
}  // namespace brennic::test
