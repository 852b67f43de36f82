// Codes and index numbers the sales line's files share. PERSISTENT: the values stand in the
// company's files.
#pragma once

#include <cstdint>

namespace brennic::so {

// The ItemClass of a stock item and of a bill-of-material item.
inline constexpr int32_t kStockItem = 0;
inline constexpr int32_t kBillOfMaterialItem = 4;

inline constexpr int32_t kItemsByCode = 1;           // INITEMS (ItemCode)
inline constexpr int32_t kBillsByItem = 2;           // the bill-of-material heads by item
inline constexpr int32_t kTransactionsByOrigin = 1;  // INTRANS (Origin, HeadId, SequenceNumber)
// Customer item codes by (Customer, CustItemCode, ItemCode); project transactions by
// (InvoiceHeadId, InvoiceLineId).
inline constexpr int32_t kCodesByCustomerCode = 1;
inline constexpr int32_t kPjTransByInvoiceLine = 12;

}  // namespace brennic::so
