// The nodes a menu adds to a template in memory, the same for the built-in menu's database build
// and for an imported menu file: a folder's tab, a module's group and a menu node.
#pragma once

#include <cstdint>

#include "menus/menu_types.h"

namespace brennic {

class TActionTemplate;
class TActionValueObject;

// Folder n is tab 0x10010 + n (0x10011 for the special systems) with its caption.
TActionValueObject* AddMenuFolderTab(TActionTemplate& menu, int32_t folderNumber);
// The module's group on tab, with its caption and image.
TActionValueObject* AddMenuModuleGroup(TActionValueObject& tab, int32_t moduleId);
// The node under parent with its caption, hint and image; moduleId is the current module group's.
TActionValueObject* AddMenuNode(TActionValueObject& parent, const TvqNodeDataRec& node,
                                int32_t moduleId);

}  // namespace brennic
