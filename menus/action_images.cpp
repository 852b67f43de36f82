/*
 * Finds an action's default picture, by id through a binary search of the sorted rows or by type
 * through a fixed switch that knows the large list only.
 */
#include "menus/action_images.h"

#include <algorithm>

#include "menus/action_image_rows.h"
#include "menus/menu_types.h"

namespace brennic {
namespace {

// Persistent: the positions of the pictures in the shared lists.
constexpr int32_t kSmallListOffset = 76;

int32_t LargeTypeImage(int32_t actionType, bool alternate) {
  switch (static_cast<TvqActionType>(actionType)) {
    case TvqActionType::Group: return alternate ? 140 : 141;
    case TvqActionType::FileView: return 142;
    case TvqActionType::Journal: return 149;
    case TvqActionType::Inquiry: return 147;
    case TvqActionType::Report: return 143;
    case TvqActionType::Run: return 146;
    case TvqActionType::Setup: return 144;
    case TvqActionType::Analysis: return 148;
    case TvqActionType::Calendar: return 145;
  }
  return -1;
}

}  // namespace

int32_t ActionImageIndex(int32_t actionId) {
  const auto rows = ActionImageRows();
  auto found = std::lower_bound(rows.begin(), rows.end(), actionId,
                                [](const TActionImageRow& row, int32_t id) { return row.id < id; });
  // lower_bound stops at the first id not below the one sought, so an id missing between two rows
  // lands on its neighbour and must be compared.
  return found != rows.end() && found->id == actionId ? found->imageIndex : -1;
}

int32_t ActionTypeImageIndex(int32_t actionType, bool alternate, bool large) {
  if (actionType < 0 || actionType > static_cast<int32_t>(TvqActionType::Calendar)) return -1;
  const int32_t index = LargeTypeImage(actionType, alternate);
  // A Report is 143 in the large list and 143 - 76 = 67 in the small one.
  return large ? index : index - kSmallListOffset;
}

}  // namespace brennic
