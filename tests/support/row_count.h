// The rows of a table object counted by walking them on index 0, whatever index it was on.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic::test {

inline int32_t CountRows(TvqTable& table) {
  table.SetIndexNumber(0);
  int32_t n = 0;
  for (table.First(); !table.Eof(); table.Next()) ++n;
  return n;
}

}  // namespace brennic::test
