// The keys of the sales documents the sales services search, the same on the open and the
// posted tables: heads, lines and register payments.
#pragma once

#include <cstdint>

namespace brennic::sales {

// PERSISTENT: heads 0 RecordId, 2 (SalesType, InvoiceNumber); lines 0 (HeadId, SequenceNumber);
// register payments 1 (HeadId, ...).
inline constexpr int32_t kHeadsById = 0, kHeadsByNumber = 2;
inline constexpr int32_t kLinesByHead = 0;
inline constexpr int32_t kPaymentsByHead = 1;

}  // namespace brennic::sales
