// Where a node of a menu goes: the one rule that the built-in menu's database build and the
// import of menu files share. A module record starts a module group and clears both last-group
// slots; a level-0 node hangs under the module group, a level-1 node under the last level-0 group
// and a level-2 node under the last level-1 group, each under the module group when its slot is
// empty. A placed group fills the slot of its level (level 0 or 1; a level-2 group fills none);
// a new level-0 group leaves the level-1 slot as it was.
#pragma once

#include "menus/menu_types.h"

namespace brennic {

// Node is whatever the caller builds its tree of; the cursor holds non-owning pointers.
template <class Node>
class TMenuTreeCursor {
 public:
  void StartModule(Node* moduleGroup) {
    fModule = moduleGroup;
    fLevel0 = fLevel1 = nullptr;
  }
  Node* ModuleGroup() const { return fModule; }

  // nullptr while no module has started (a node before any module record).
  Node* ParentFor(TvqNodeLevel level) const {
    Node* slot = level == TvqNodeLevel::NodeLevel1   ? fLevel0
                 : level == TvqNodeLevel::NodeLevel2 ? fLevel1
                                                     : nullptr;
    return slot ? slot : fModule;
  }

  void AfterPlacing(Node* node, const TvqNodeDataRec& data) {
    if (data.ActionType != TvqActionType::Group && data.NodeType != TvqNodeType::MenuGroup) return;
    if (data.NodeLevel == TvqNodeLevel::NodeLevel0) fLevel0 = node;
    if (data.NodeLevel == TvqNodeLevel::NodeLevel1) fLevel1 = node;
  }

 private:
  Node* fModule = nullptr;
  Node* fLevel0 = nullptr;
  Node* fLevel1 = nullptr;
};

}  // namespace brennic
