// Codes, control and index numbers the sales head's files share. PERSISTENT: the values stand in
// the company's files.
#pragma once

#include <cstdint>

namespace brennic::so {

// The Origin of a point-of-sale head, and of the receivables rows of a posted invoice.
inline constexpr int32_t kPosOrigin = 5;
inline constexpr int32_t kPostedInvoiceOrigin = 3;
// The SequenceNumber of the customer's and of the payer's part among an invoice's receivables.
inline constexpr int32_t kCustomerPart = 2;
inline constexpr int32_t kPayerPart = 3;
// The control number "INQUALITYCONTROL".
inline constexpr int32_t kQualityControl = 25765;

inline constexpr int32_t kByInvoice = 1;  // ARTRANS: Origin, HeadId (the invoice number), SequenceNumber
inline constexpr int32_t kByNumber = 1;   // customers and salespersons: index 1 is the number

}  // namespace brennic::so
