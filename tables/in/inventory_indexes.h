// The indexes of the inventory tables that the classes of more than one table search.
#pragma once

#include <cstdint>

namespace brennic::inventory {

// PERSISTENT: the index numbers.
// INITEMS: by ItemCode, and by AliasItemCode (the bar codes).
inline constexpr int32_t kItemsByCode = 1;
inline constexpr int32_t kItemsByAlias = 8;
// INITMWH (the stock rows): by ItemCode and Warehouse.
inline constexpr int32_t kStockByItemAndWarehouse = 1;
// INITMVND (an item's vendors): by ItemCode and Vendor.
inline constexpr int32_t kItemVendorsByItemAndVendor = 1;
// INTRANS: by Origin, HeadId and SequenceNumber.
inline constexpr int32_t kTransByOrigin = 1;
// INBATCH: by ItemCode, then the batch number.
inline constexpr int32_t kBatchesByItemAndNumber = 1;
// INBMHEAD by Number; INBMLINE by HeadId and SequenceNumber.
inline constexpr int32_t kBillsByNumber = 1;
inline constexpr int32_t kBillLinesByHead = 0;
// INBOMJLI by HeadId and SequenceNumber; INBOMJLF by LineId and SequenceNumber.
inline constexpr int32_t kBomJournalLinesByHead = 0;
inline constexpr int32_t kFinalProductsByLine = 0;
// The inventory journal's lines, open and posted: by HeadId and SequenceNumber.
inline constexpr int32_t kJournalLinesByHead = 0;

}  // namespace brennic::inventory
