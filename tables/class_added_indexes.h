// The permanent indexes some table classes add to their files on open, which the templates of
// those files lack. The table synchronisation keeps them: were it to drop one, the class would
// build it again at its next open, and every run would change the file.
#pragma once

#include <cstdint>
#include <vector>

#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/text.h"

namespace brennic {

struct TClassAddedIndex {
  int32_t tableId;
  std::vector<String> fields;
};

// Vehicle inspections by vehicle and date.
inline const TClassAddedIndex& InspectionsByVehicleIndex() {
  static const TClassAddedIndex index{IDTABLESOVEHICLEINSPECTIONHEAD,
                                      {u"VehicleNumber", u"InspectionDate"}};
  return index;
}

// Receivables transactions by origin and settlement.
inline const TClassAddedIndex& TransactionsByOriginIndex() {
  static const TClassAddedIndex index{IDTABLEARTRANSACTIONS, {u"Origin", u"SettledType"}};
  return index;
}

// Whether the class of tableId adds an index over these fields, in this order (letter case aside).
inline bool IsClassAddedIndex(int32_t tableId, const std::vector<String>& fields) {
  for (const TClassAddedIndex* index : {&InspectionsByVehicleIndex(), &TransactionsByOriginIndex()}) {
    if (index->tableId != tableId || index->fields.size() != fields.size()) continue;
    bool same = true;
    for (size_t i = 0; i < fields.size() && same; ++i) {
      same = UpperCase(index->fields[i]) == UpperCase(fields[i]);
    }
    if (same) return true;
  }
  return false;
}

}  // namespace brennic
