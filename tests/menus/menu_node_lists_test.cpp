// The built-in node lists and default images as generated from their data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "menus/action_image_rows.h"
#include "menus/menu_file.h"
#include "menus/menu_ids.h"
#include "menus/menu_node_lists.h"

namespace brennic {
namespace {

// Guards the built-in node lists and image rows against slips in the data they are generated from.
// Totals, group counts and repeated ids are pinned to exact numbers, and the order of the lists is
// compared with the folders' module order. A deliberate change to the menu data therefore has to
// change these numbers as well.
TEST(MenuNodeLists, EveryListHoldsItsStatedCountAndKeepsTheGroupRule) {
  const auto lists = BuiltInMenuNodeLists();
  ASSERT_EQ(lists.size(), 25u);
  size_t total = 0, groups = 0;
  std::map<int32_t, int> seen;
  for (const TMenuNodeList& list : lists) {
    SCOPED_TRACE(list.moduleId);
    EXPECT_EQ(static_cast<int32_t>(list.nodes.size()), list.statedCount);
    total += list.nodes.size();
    for (const TvqNodeDataRec& node : list.nodes) {
      EXPECT_NO_THROW(CheckMenuNodeGroupRule(node));
      EXPECT_NE(node.NodeType, TvqNodeType::MenuParentGroup);
      EXPECT_LE(static_cast<int>(node.NodeLevel), 2);
      if (node.NodeType == TvqNodeType::MenuGroup) ++groups;
      ++seen[node.ActionId];
    }
  }
  EXPECT_EQ(total, 2066u);
  // The groups are part of the 2066 nodes and do not come on top of them.
  EXPECT_EQ(groups, 326u);
  std::set<int32_t> twice;
  for (const auto& [id, count] : seen) {
    // An id may stand in the menu twice but no more. The nine ids listed below do so, which leaves
    // 2066 - 9 = 2057 distinct ids.
    EXPECT_LE(count, 2) << std::hex << id;
    if (count == 2) twice.insert(id);
  }
  EXPECT_EQ(twice, (std::set<int32_t>{0x110AC, 0x12100, 0x12101, 0x12102, 0x12103, 0x12104,
                                      0x1219E, 0x14013, 0x3B026}));
}

TEST(MenuNodeLists, TheListsFollowTheMenuOrderAndEndAsStated) {
  const auto lists = BuiltInMenuNodeLists();
  // Runs on across both folders, so the lists of folder 1 must follow directly after those of
  // folder 0.
  size_t i = 0;
  for (int32_t folder : {0, 1}) {
    for (const TMenuModule& module : MenuFolderModules(folder)) {
      ASSERT_LT(i, lists.size());
      EXPECT_EQ(lists[i++].moduleId, module.id);
    }
  }
  struct End {
    int32_t id;
    TvqNodeLevel level;
    TvqActionType type;
  };
  // Besides the three given values, the node must be a plain action: neither the menu's first node
  // nor the two list ends checked here may be a group.
  auto expect = [](const TvqNodeDataRec& node, End end) {
    EXPECT_EQ(node.ActionId, end.id);
    EXPECT_EQ(node.NodeLevel, end.level);
    EXPECT_EQ(node.ActionType, end.type);
    EXPECT_EQ(node.NodeType, TvqNodeType::MenuAction);
  };
  expect(lists.front().nodes.front(), {0x11001, TvqNodeLevel::NodeLevel0, TvqActionType::Journal});
  expect(lists.front().nodes.back(), {0x1109A, TvqNodeLevel::NodeLevel1, TvqActionType::Setup});
  expect(lists.back().nodes.back(), {0x1C032, TvqNodeLevel::NodeLevel1, TvqActionType::Setup});
  // A range token is one node per id in rising order: "2R11033-11037" of the ledger list.
  const auto& ledger = lists.front().nodes;
  auto at = std::find_if(ledger.begin(), ledger.end(),
                         [](const TvqNodeDataRec& n) { return n.ActionId == 0x11033; });
  ASSERT_LE(at + 5, ledger.end());
  // The ids 0x11033 to 0x11037 must stand side by side in the list, with the level and type of
  // their token repeated on each node.
  for (int32_t k = 0; k < 5; ++k) {
    EXPECT_EQ(at[k].ActionId, 0x11033 + k);
    EXPECT_EQ(at[k].NodeLevel, TvqNodeLevel::NodeLevel2);
    EXPECT_EQ(at[k].ActionType, TvqActionType::Report);
  }
}

TEST(ActionImages, TwoHundredFortyTwoIdsHaveADefaultImage) {
  const auto rows = ActionImageRows();
  EXPECT_EQ(rows.size(), 242u);
  // Strictly rising, so an id with two rows fails just as one out of order does.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].id, rows[i].id);
}

}  // namespace
}  // namespace brennic
