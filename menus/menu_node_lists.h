// The node lists of the built-in menu, generated from menus/data/menu_nodes.tsv: one list per
// module group, in the module order of the standard menu. Internal to menus/ and its tests.
#pragma once

#include <cstdint>
#include <span>

#include "menus/menu_types.h"

namespace brennic {

struct TMenuNodeList {
  int32_t moduleId;
  const char16_t* name;
  int32_t statedCount;  // the count the list states, which a test holds against its nodes
  std::span<const TvqNodeDataRec> nodes;
};

std::span<const TMenuNodeList> BuiltInMenuNodeLists();

}  // namespace brennic
