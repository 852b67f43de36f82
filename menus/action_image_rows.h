// The default image index of the action ids that have one, generated from
// menus/data/action_images.tsv and sorted by id. Internal to menus/ and its tests.
#pragma once

#include <cstdint>
#include <span>

namespace brennic {

struct TActionImageRow {
  int32_t id;
  int32_t imageIndex;
};

std::span<const TActionImageRow> ActionImageRows();

}  // namespace brennic
