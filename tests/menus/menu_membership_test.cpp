// Which module a menu id belongs to, and the module ids of the menus against their names.
#include <gtest/gtest.h>

#include <set>

#include "foundation/module_names.h"
#include "menus/menu_ids.h"
#include "menus/menu_membership.h"

namespace brennic {
namespace {

// Tests which menu ids count as part of which module, first by chosen pairs and then by sweeping a
// range of ids through the two special predicates. The last test ties the module list to the
// module names and to the numbered places in the two menu folders.
TEST(MenuMembership, TheFirstMatchingCaseDecides) {
  struct Case {
    int32_t module, menu;
    bool belongs;
  } const cases[] = {
      {0x11000, 0x11001, true},  {0x11000, 0x11FFE, true},  {0x11000, 0x11000, false},
      {0x11000, 0x11FFF, false}, {0x11000, 0x10FFF, false}, {0x18000, 0x18401, false},
      {0x18400, 0x18401, true},  {0x18400, 0x18414, true},  {0x18400, 0x1840A, true},
      {0x18000, 0x1840A, true},  {0x18000, 0x18400, true},  {0x18400, 0x18400, false},
      {0x41050, 0x41002, true},  {0x41000, 0x41052, true},  {0x41050, 0x41060, true},
      {0x41000, 0x41006, true},  {0x3B000, 0x41002, false}, {0x18000, 0x18600, false},
      {0x18500, 0x18D10, true},  {0x18500, 0x18500, true},  {0x18000, 0x18D20, true},
      {0x18400, 0x18D20, true},  {0x18500, 0x18D20, true},  {0x11000, 0x2C004, true},
      {0x2C000, 0x2C004, true},  {0x50000, 0x2C004, true},  {0x11000, 0x2C005, false},
  };
  // An ordinary module takes the ids after its own up to FFE: 0x11000 accepts 0x11001 and 0x11FFE
  // but neither itself nor 0x11FFF. Special cases come before that range, so 0x18401 belongs to
  // 0x18400 and not to 0x18000, while 0x2C004 is accepted for each of the three modules tried.
  for (const Case& c : cases) {
    EXPECT_EQ(MenuIdBelongsToModule(c.module, c.menu), c.belongs)
        << std::hex << "module 0x" << c.module << " menu 0x" << c.menu;
  }
}

TEST(MenuMembership, QualityAndParentChildIdsAreTheirListedRangesOnly) {
  std::set<int32_t> quality, parentChild;
  // Walks far past the listed ids, so an id wrongly admitted between or beyond them also shows.
  for (int32_t id = 0x18000; id < 0x42000; ++id) {
    if (IsQualityMenuId(id)) quality.insert(id);
    if (IsParentChildMenuId(id)) parentChild.insert(id);
  }
  // The gap after 0x18409 is meant: 0x1840A to 0x1840F are not quality ids, even though 0x1840A
  // belongs to module 0x18400 above.
  EXPECT_EQ(quality, (std::set<int32_t>{0x18401, 0x18402, 0x18403, 0x18404, 0x18405, 0x18406,
                                        0x18407, 0x18408, 0x18409, 0x18410, 0x18411, 0x18412,
                                        0x18413, 0x18414}));
  EXPECT_EQ(parentChild, (std::set<int32_t>{0x41001, 0x41002, 0x41003, 0x41004, 0x41005, 0x41051,
                                            0x41052, 0x41053}));
}

TEST(MenuModules, EveryModuleOfTheMenusHasItsNameAndItsPlaceInOneFolder) {
  // The two modules without a name of their own; every other module of the menus has one.
  const std::set<int32_t> unnamed = {0x18400, 0x41050};
  std::set<std::pair<int32_t, int32_t>> places;
  for (const TMenuModule& module : MenuModules()) {
    SCOPED_TRACE(module.id);
    EXPECT_EQ(ModuleNameById(module.id).empty(), unnamed.count(module.id) == 1);
    // A negative folder marks a module that stands in neither folder and so has no position to
    // check.
    if (module.folder < 0) continue;
    // The insert reports false when two modules claim the same place.
    EXPECT_TRUE(places.insert({module.folder, module.position}).second);
    const auto folder = MenuFolderModules(module.folder);
    // Positions count from 1, so position 1 is element 0. Both bounds are fatal checks because the
    // position is used as an index next.
    ASSERT_GE(module.position, 1);
    ASSERT_LE(module.position, static_cast<int32_t>(folder.size()));
    EXPECT_EQ(folder[module.position - 1].id, module.id);
  }
  // Places are distinct and within bounds, so equal counts mean that no place in either folder is
  // left empty.
  EXPECT_EQ(places.size(), MenuFolderModules(0).size() + MenuFolderModules(1).size());
  EXPECT_EQ(MenuFolderModules(0).size(), 22u);
  EXPECT_EQ(MenuFolderModules(0)[0].id, GeneralLedgerModuleId);
  EXPECT_EQ(MenuFolderModules(1).back().id, 0x1C000);
  EXPECT_EQ(ModuleNameById(0x11000), u"GeneralLedger");
  EXPECT_EQ(ModuleNameById(0x3B000), u"Members");
  // The id of a menu entry inside the ledger is not a module id and yields an empty name.
  EXPECT_EQ(ModuleNameById(0x11001), u"");
}

}  // namespace
}  // namespace brennic
