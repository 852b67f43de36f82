// Walks over one key range of a lookup's table. The range is cancelled on every way out, also when
// the test or the read raises; the table stays on the row the walk stopped at.
#pragma once

#include <cstdint>
#include <functional>

#include "companydb/lookups/lookup_shapes.h"

namespace brennic {

class TvqTable;

namespace lookups {

// The first row of the range start..end (the same key when end is left out) that passes the test,
// in index order; false when none does.
bool FindInRange(TvqTable& table, int32_t indexNumber, const Key& start, const Key& end,
                 const std::function<bool()>& test);
inline bool FindInRange(TvqTable& table, int32_t indexNumber, const Key& key,
                        const std::function<bool()>& test) {
  return FindInRange(table, indexNumber, key, key, test);
}

}  // namespace lookups
}  // namespace brennic
