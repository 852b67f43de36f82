// Internal to records/keys: the constant tables by id and their lookup.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace brennic {

struct IdText {
  int32_t id;
  std::u16string_view text;
};

struct IdNumber {
  int32_t id;
  int32_t number;
};

// Every table is sorted by id with no id twice; each one asserts this at compile time.
template <typename Row>
constexpr bool IsStrictlyAscending(std::span<const Row> rows) {
  return std::adjacent_find(rows.begin(), rows.end(),
                            [](const Row& a, const Row& b) { return a.id >= b.id; }) == rows.end();
}

template <typename Row>
const Row* FindById(std::span<const Row> rows, int32_t id) {
  auto it = std::lower_bound(rows.begin(), rows.end(), id,
                             [](const Row& row, int32_t value) { return row.id < value; });
  return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace brennic
