// The GLFASTGD rows of the allocations as the controller reads and writes them.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "db/table/table.h"
#include "platform/variant.h"
#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {

inline constexpr int32_t kAllocationsByKey = 1;    // Number, AssetId, OwnerNumber, CustomerNumber, DueDate
inline constexpr int32_t kAllocationsByPayer = 2;  // Number, CustomerNumber, AssetId

// The stored row's values as an item (its RecordId as ChangeRecId).
TAllocItem StoredAllocation(TvqTable& allocations);
void InsertAllocation(TvqTable& allocations, const TAllocItem& item);
// Positions on the row with the record id, else raises the message with the id.
void FindStoredAllocation(TvqTable& allocations, int32_t recordId, int32_t messageId,
                          const String& missing);
// Each row of the key range on the index; the range goes on every way out.
void ForEachStoredAllocation(TvqTable& allocations, int32_t index,
                             const std::vector<Variant>& key,
                             const std::function<void(TvqTable&)>& visit);
// Whole numbers with digit grouping.
String WholeAmountText(double amount);

namespace property_tax {
// A tax share in percent counts from a ten-thousandth of a percent.
inline bool NotZero(double percent) { return std::fabs(percent) >= 0.0001; }
}  // namespace property_tax

}  // namespace brennic
