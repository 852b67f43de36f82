// The action ids of a node's children, in their order.
#pragma once

#include <vector>

#include "menus/action_values.h"

namespace brennic::test {

inline std::vector<int32_t> ChildIds(const TActionValueObject& node) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < node.ChildActionCount(); ++i) {
    ids.push_back(node.ActionChildList()->Items(i)->ActionId);
  }
  return ids;
}

}  // namespace brennic::test
