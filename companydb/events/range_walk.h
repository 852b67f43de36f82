// The range walks of the event-booking services: a range set on an index and given back on every
// way out, and a visit of its rows in key order.
#pragma once

#include <cstdint>

#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"

namespace brennic::events {

class ScopedRange {
 public:
  ScopedRange(TvqTable& table, int32_t indexNumber, const lookups::Key& start,
              const lookups::Key& end)
      : fTable(table) {
    table.SetIndexNumber(indexNumber);
    table.SetRange(start, end);
  }
  ~ScopedRange() { fTable.CancelRange(); }
  ScopedRange(const ScopedRange&) = delete;
  ScopedRange& operator=(const ScopedRange&) = delete;

 private:
  TvqTable& fTable;
};

// Visits the rows from start to end of the index until visit answers false.
template <class Visit>
void WalkRange(TvqTable& table, int32_t indexNumber, const lookups::Key& start,
               const lookups::Key& end, Visit&& visit) {
  ScopedRange range(table, indexNumber, start, end);
  for (table.First(); !table.Eof(); table.Next()) {
    if (!visit()) return;
  }
}

}  // namespace brennic::events
