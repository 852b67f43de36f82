/*
 * Adds tabs, module groups and nodes to a template in memory and fills in their captions, link
 * types and images. Each function returns the object it added, so the caller can hang the next
 * level under it.
 */
#include "menus/menu_template_nodes.h"

#include "foundation/module_names.h"
#include "menus/action_images.h"
#include "menus/action_template.h"
#include "menus/menu_captions.h"
#include "menus/menu_ids.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

using BarItem = TComboBox_GeActionBarItemType;
using LinkTo = TComboBox_GeActionTemplateLinkToType;

TActionValueObject* AddMenuFolderTab(TActionTemplate& menu, int32_t folderNumber) {
  // Folder 0 gives 0x10010 and folder 1 gives 0x10011; the number is not checked against a range.
  const int32_t id = MainMenuFolderId + folderNumber;
  TActionValueObject* tab = menu.AddActionMasterGroup(id, MenuCaptionById(id), String());
  tab->ActionLinkToType = LinkTo::_cbLTLinkToActionParentGroup;
  return tab;
}

TActionValueObject* AddMenuModuleGroup(TActionValueObject& tab, int32_t moduleId) {
  TActionValueObject* group = tab.AddActionGroup(moduleId);
  group->Caption = MenuCaptionById(moduleId);
  group->ActionLinkToType = LinkTo::_cbLTLinkToActionGroup;
  return group;
}

TActionValueObject* AddMenuNode(TActionValueObject& parent, const TvqNodeDataRec& node,
                                int32_t moduleId) {
  // Everything but MenuAction becomes a sub-item that can hold children, MenuParentGroup included.
  const bool action = node.NodeType == TvqNodeType::MenuAction;
  TActionValueObject* added = parent.AddAction(
      node.ActionId, String(), action ? BarItem::_cbABTBarButton : BarItem::_cbABTBarSubItem,
      String(), LinkTo::_cbLTLinkToAction, 0);
  added->Caption = MenuCaptionById(node.ActionId);
  added->Hint = MenuCaptionOrProvider(node.ActionId);
  added->ActionLinkToType = LinkTo::_cbLTLinkToAction;
  // The module is passed in because the parent may be another node and not the module's group.
  added->ActionModuleId = moduleId;
  added->ActionType = static_cast<int32_t>(node.ActionType);
  added->NodeType = node.NodeType;
  added->ActionCustomImageIndex =
      ActionTypeImageIndex(static_cast<int32_t>(node.ActionType), false, true);
  return added;
}

}  // namespace brennic
