#include "companydb/lookups/range_walks.h"

#include "companydb/user_tables.h"
#include "db/table/table.h"

namespace brennic::lookups {

bool FindInRange(TvqTable& table, int32_t indexNumber, const Key& start, const Key& end,
                 const std::function<bool()>& test) {
  table.SetIndexNumber(indexNumber);
  table.SetRange(start, end);
  const RangeWalk cancel(table);
  for (table.First(); !table.Eof(); table.Next()) {
    if (test()) return true;
  }
  return false;
}

}  // namespace brennic::lookups
