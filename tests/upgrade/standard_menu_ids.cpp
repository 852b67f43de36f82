#include "upgrade/standard_menu_ids.h"

#include <set>

#include "menus/menu_ids.h"
#include "menus/menu_node_lists.h"

namespace brennic::test {

std::vector<int32_t> StandardMenuIds() {
  std::vector<int32_t> ids;
  std::set<int32_t> seen;
  auto add = [&](int32_t id) {
    if (seen.insert(id).second) ids.push_back(id);
  };
  for (int32_t folder : {0, 1}) {
    add(MainMenuFolderId + folder);
    for (const TMenuModule& module : MenuFolderModules(folder)) {
      add(module.id);
      for (const TMenuNodeList& list : BuiltInMenuNodeLists()) {
        if (list.moduleId != module.id) continue;
        for (const TvqNodeDataRec& node : list.nodes) add(node.ActionId);
      }
    }
  }
  return ids;
}

}  // namespace brennic::test
