// The stored action templates: what a save stores and leaves, the deletes, the actions table
// refresh, and a failure halfway through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/vq_action.h"
#include "menus/action_manager.h"
#include "menus/stored_menus.h"
#include "platform/exception.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/system/action_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using test::StoredHead;
using test::StoredLink;
using test::TreeNode;
using Place = std::tuple<int32_t, int32_t, int32_t>;  // action id, parent id, sort order

// Saves templates made by test::TemplateOf through a TGeActionManager and reads the head and link
// rows back, so the checks see the tables and not the manager's memory. Save fixes the system type
// and template type for all tests, and Places cuts a link row down to the three values that
// describe the tree. Tests that count heads depend on starting from empty template tables, and the
// delete test restores that state itself before each case. The last test breaks a save through a
// table's BeforePost hook and compares the tables before and after.
constexpr int32_t kTab = 0x10010, kLedger = 0x11000, kSales = 0x12000;

// Keeps the order in which the links were read, so comparing the result checks the stored order as
// well as the values.
std::vector<Place> Places(const std::vector<StoredLink>& links) {
  std::vector<Place> places;
  for (const StoredLink& link : links) places.emplace_back(link.actionId, link.parentActionId, link.sortOrder);
  return places;
}

class ActionManagerStorage : public test::StoredMenusTest {
 protected:
  // The user is an argument of the save, not a part of the made template. The two fixed types are
  // read back from the head as system type 0 and template type 2.
  void Save(TGeActionManager& manager, const TActionTemplate& made, const String& user,
            bool systemTable) {
    manager.SaveActionTemplate(made, TComboBox_GeActionTemplateSystemType::_cbATTUserType,
                               TComboBox_GeActionTemplateType::_cbATTopMenu, user, systemTable);
  }
};

// A tree, how often it is saved, and the link rows expected afterwards as id, parent and sort
// order.
struct SaveCase {
  const char* name;
  std::vector<TreeNode> tabs;
  int saves;
  std::vector<Place> stored;
};

TEST_F(ActionManagerStorage, ASaveStoresTheFirstFiveLevelsInPreOrderAndEachIdOnce) {
  // The counter moves on for nodes that get no row. In the second case the tab takes 0, the ledger
  // 1, 0x11001 2 and the sales group 3; the repeated 0x11001 uses up 4 unstored, so 0x12001 gets
  // 5. With two tabs it does not start again: 0x10011 continues at 2.
  const SaveCase cases[] = {
      {"saved twice, stored once",
       {{kTab, {{kLedger, {{0x11001}, {0x11002}}}}}},
       2,
       {{kTab, 0, 0}, {kLedger, kTab, 1}, {0x11001, kLedger, 2}, {0x11002, kLedger, 3}}},
      {"an id in two places keeps its first; the counter runs over the whole template",
       {{kTab, {{kLedger, {{0x11001}}}, {kSales, {{0x11001}, {0x12001}}}}}},
       1,
       {{kTab, 0, 0}, {kLedger, kTab, 1}, {0x11001, kLedger, 2}, {kSales, kTab, 3},
        {0x12001, kSales, 5}}},
      {"a sixth level is not stored",
       {{kTab, {{kLedger, {{0x11001, {{0x11002, {{0x11003, {{0x11004}}}}}}}}}}}},
       1,
       {{kTab, 0, 0}, {kLedger, kTab, 1}, {0x11001, kLedger, 2}, {0x11002, 0x11001, 3},
        {0x11003, 0x11002, 4}}},
      {"two tabs",
       {{kTab, {{kLedger}}}, {0x10011, {{kSales}}}},
       1,
       {{kTab, 0, 0}, {kLedger, kTab, 1}, {0x10011, 0, 2}, {kSales, 0x10011, 3}}},
  };
  // Rises with every template, so each one has a key of its own and does not touch those stored
  // earlier. System templates get 0, 2, 4 and 6, company templates 1, 3, 5 and 7.
  int32_t sequence = 0;
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool systemTable : {true, false}) {
      TGeActionManager manager(*database);
      const auto made = test::TemplateOf(1000, sequence++, c.tabs);
      for (int i = 0; i < c.saves; ++i) Save(manager, *made, u"", systemTable);
      const std::vector<StoredHead> heads = Heads(systemTable);
      ASSERT_FALSE(heads.empty());
      // Earlier cases leave their heads in place, so the one just saved is the last. The check of
      // the sequence number below confirms it.
      const StoredHead& head = heads.back();
      EXPECT_EQ(head.templateName, u"Test template");
      EXPECT_EQ(head.sequenceNumber, made->SequenceNumber);
      EXPECT_EQ(head.templateType, 2);
      EXPECT_EQ(head.systemType, 0);
      EXPECT_EQ(Places(Links(head.recordId, systemTable)), c.stored);
      EXPECT_EQ(manager.GetActionTemplateCount(systemTable), static_cast<int32_t>(heads.size()));
    }
  }
  // One head per case, and the case that saves twice still counts once.
  EXPECT_EQ(Heads(true).size(), std::size(cases));
}

TEST_F(ActionManagerStorage, AStoredLinkKeepsItsCaptionUntilTheTemplateIsDeleted) {
  TGeActionManager manager(*database);
  const auto made = test::TemplateOf(1000, 0, {{kTab, {{kLedger}}}});
  Save(manager, *made, u"", true);
  ASSERT_EQ(Heads(true).size(), 1u);
  ASSERT_EQ(Links(Heads(true)[0].recordId, true).size(), 2u);
  // Link 0 is the tab and link 1 the group below it, as the links come in pre-order.
  const String first = Links(Heads(true)[0].recordId, true)[1].caption;
  EXPECT_EQ(first, u"&Fjárhagur");
  // Changes the template in memory only. The save that follows finds the link already stored and
  // leaves its caption alone; after the delete there is no row to keep, so the new caption is
  // written.
  made->ActionList().Items(0)->ActionChildList()->Items(0)->Caption = u"Changed";
  Save(manager, *made, u"", true);
  EXPECT_EQ(Links(Heads(true)[0].recordId, true)[1].caption, first);
  manager.DeleteActionTemplate(1000, 0, u"", true);
  EXPECT_TRUE(Heads(true).empty());
  Save(manager, *made, u"", true);
  EXPECT_EQ(Links(Heads(true)[0].recordId, true)[1].caption, u"Changed");
}

TEST_F(ActionManagerStorage, DeletesTakeTheirHeadsWithTheirLinksAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(TGeActionManager&)> remove;
    std::vector<String> usersLeft;
  };
  // Each case starts from template 5 of U1, template 6 of U2 and template 7 without a user, linked
  // to 0x11000. An empty user deletes all three, not just the one without a user. Template 6 with
  // U1 mixes two keys and matches nothing, and link id 0 matches nothing either, although two of
  // the templates were given no link id.
  const Case cases[] = {
      {"one user's", [](TGeActionManager& m) { m.DeleteAllActionTemplates(u"U1"); }, {u"", u"U2"}},
      {"every one", [](TGeActionManager& m) { m.DeleteAllActionTemplates(u""); }, {}},
      {"one by its key", [](TGeActionManager& m) { m.DeleteActionTemplate(6, 0, u"U2", false); },
       {u"", u"U1"}},
      {"a key with no template",
       [](TGeActionManager& m) { m.DeleteActionTemplate(6, 0, u"U1", false); },
       {u"", u"U1", u"U2"}},
      {"by link id", [](TGeActionManager& m) { m.DeleteActionTemplateByLinkId(2, 0x11000); },
       {u"U1", u"U2"}},
      {"by link id 0", [](TGeActionManager& m) { m.DeleteActionTemplateByLinkId(2, 0); },
       {u"", u"U1", u"U2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGeActionManager manager(*database);
    manager.DeleteAllActionTemplates(u"");
    const auto own = test::TemplateOf(5, 0, {{kTab, {{kLedger}}}});
    const auto other = test::TemplateOf(6, 0, {{kTab, {{kSales}}}});
    const auto ribbon = test::TemplateOf(7, 0, {{kTab, {{kLedger}}}});
    // Only this template can be found by DeleteActionTemplateByLinkId, which asks for template
    // type 2, the type Save stores, and this id.
    ribbon->TemplateLinkId = 0x11000;
    Save(manager, *own, u"U1", false);
    Save(manager, *other, u"U2", false);
    Save(manager, *ribbon, u"", false);
    c.remove(manager);
    std::vector<String> users;
    int32_t links = 0;
    for (const StoredHead& head : Heads(false)) {
      users.push_back(head.userId);
      links += static_cast<int32_t>(Links(head.recordId, false).size());
    }
    // Sorting makes the comparison independent of the order of the heads; the empty user comes
    // first.
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, c.usersLeft);
    // Each of the three templates is a tab with one group, hence two link rows per remaining head.
    EXPECT_EQ(links, static_cast<int32_t>(2 * c.usersLeft.size()));
    // No link row is left without its head.
    EXPECT_EQ(database->Factory<TTableGeActionTemplateLink>()->GetRecordCount(), links);
  }
  EXPECT_TRUE(Heads(true).empty());
}

TEST_F(ActionManagerStorage, TheActionsRowKeepsWhatAnEmptyValueWouldOverwrite) {
  constexpr int32_t kOwnAction = 0x7F000001;
  TGeActionManager manager(*database);
  auto made = test::TemplateOf(1000, 0, {{kTab, {{kOwnAction}}}});
  // A reference into the template, so the changes below are what the next refresh reads.
  TActionValueObject& node = *made->ActionList().Items(0)->ActionChildList()->Items(0);
  node.Caption = u"Own";
  node.Hint = u"Own hint";
  node.ActionModuleId = kLedger;
  node.ActionType = 3;
  manager.RefreshActionTable(*made);
  // For the refresh an empty text or a zero means that there is nothing to say, and the stored
  // value survives.
  node.Caption.clear();
  node.Hint.clear();
  node.ActionModuleId = 0;
  node.ActionType = 0;
  manager.RefreshActionTable(*made);
  const std::unique_ptr<TTableActions> actions = database->Factory<TTableActions>();
  actions->SetIndexNumber(2);
  ASSERT_TRUE(actions->Findkey({Variant::Integer(kOwnAction)}));
  EXPECT_EQ(actions->vqFieldByName(u"Caption")->GetAsString(), u"Own");
  EXPECT_EQ(actions->vqFieldByName(u"Hint")->GetAsString(), u"Own hint");
  EXPECT_EQ(actions->vqFieldByName(u"ActionModuleId")->GetAsInteger(), kLedger);
  EXPECT_EQ(actions->vqFieldByName(u"ActionType")->GetAsInteger(), 3);
  EXPECT_EQ(ActionRowCount(), 2);  // the tab's row and this one
}

TEST_F(ActionManagerStorage, AnImportedActionSetsItsCaptionAndModuleWhateverTheyWere) {
  constexpr int32_t kOwnAction = 0x7F000002;
  TGeActionManager manager(*database);
  TvqAction action;
  action.ID = kOwnAction;
  action.Name = u"First";
  action.Module = kLedger;
  // The list holds a pointer to the action, so the second import sees the changed values without a
  // new list.
  const TvqAction* list[] = {&action};
  manager.ImportActionList(list);
  // In contrast to RefreshActionTable, an import writes empty texts and zeros over what was
  // stored.
  action.Name.clear();
  action.Module = 0;
  manager.ImportActionList(list);
  const std::unique_ptr<TTableActions> actions = database->Factory<TTableActions>();
  actions->SetIndexNumber(2);
  ASSERT_TRUE(actions->Findkey({Variant::Integer(kOwnAction)}));
  EXPECT_EQ(actions->vqFieldByName(u"Caption")->GetAsString(), u"");
  EXPECT_EQ(actions->vqFieldByName(u"ActionModuleId")->GetAsInteger(), 0);
  EXPECT_EQ(ActionRowCount(), 1);
}

TEST_F(ActionManagerStorage, AFailureHalfwayThroughASaveLeavesTheStoredTemplatesAsBefore) {
  TGeActionManager manager(*database);
  const auto first = test::TemplateOf(1000, 0, {{kTab, {{kLedger, {{0x11001}}}}}});
  Save(manager, *first, u"", true);
  const std::vector<StoredHead> before = Heads(true);
  const std::vector<StoredLink> linksBefore = Links(before[0].recordId, true);
  int posts = 0;
  // The second template has four nodes. Two link rows get through and the post of the third fails,
  // so there are already written rows for the save to undo.
  BoundTable(u"ACTELINK.DAT").BeforePost = [&](DataSetCore&) {
    if (++posts == 3) throw Exception(u"injected");
  };
  const auto second = test::TemplateOf(1000, 1, {{kTab, {{kLedger, {{0x11001}, {0x11002}}}}}});
  EXPECT_THROW(Save(manager, *second, u"", true), Exception);
  // The hook refers to the local counter, so it is taken off the table before the test goes on.
  BoundTable(u"ACTELINK.DAT").BeforePost = nullptr;
  EXPECT_EQ(Heads(true), before);
  EXPECT_EQ(Links(before[0].recordId, true), linksBefore);
  // Counts the whole table, because a link left behind without its head would not show when links
  // are read by head.
  EXPECT_EQ(database->Factory<TTableActionTemplateLink>()->GetRecordCount(),
            static_cast<int32_t>(linksBefore.size()));
  // The manager stays usable: the same save now goes through.
  Save(manager, *second, u"", true);
  EXPECT_EQ(Heads(true).size(), 2u);
}

}  // namespace
}  // namespace brennic
