// Origins, settlement states, memos, person types, views and index numbers the receivables
// tables' files share. PERSISTENT: the values stand in the company's files.
#pragma once

#include <cstdint>

namespace brennic::ar {

// The Origin of the entries a sales invoice and a job invoice write.
inline constexpr int32_t kOriginSoInvoice = 3;
inline constexpr int32_t kOriginPjInvoice = 11;
// The SettledType of an entry settled in full.
inline constexpr int32_t kFullySettled = 2;

// A row's own memo in the company memos, on page 0.
inline constexpr int32_t kMemoKind = 100;
inline constexpr int32_t kMemoPage = 0;

// The PersonType of a customer's subscribers.
inline constexpr int32_t kSubscriberPersons = 10;

inline constexpr int32_t kViewCustomers = 8448;

// The entries by RecordId; the posted sales heads by (SalesType, Customer, InvoiceNumber).
inline constexpr int32_t kTransactionsById = 0;
inline constexpr int32_t kInvoicesByCustomer = 1;

}  // namespace brennic::ar
