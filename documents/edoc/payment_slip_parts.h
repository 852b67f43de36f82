// The payment data a received invoice's payment means gives, as an Icelandic giro slip or bank
// transfer names it. A part the document does not give stays unset, so the caller keeps what the
// row already holds there.
#pragma once

#include <cstdint>
#include <optional>

#include "documents/edoc/invoice_interfaces.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// PERSISTENT: the payables head's TypeOfPaymentSlip values.
constexpr int32_t kBankTransfer = 0;
constexpr int32_t kGiroSlip = 1;
constexpr int32_t kOtherPayment = 4;

struct TPaymentSlipParts {
  int32_t slipType = 0;  // TBDOCvqDataService::PaymentSlipTypeOf of the code
  std::optional<String> bank, bankAccount, accountType, slipNumber;
  TDateTime paymentDate = 0;  // 0: no date
};

TPaymentSlipParts PaymentSlipPartsOf(const IvqPaymentMeans& means, TDateTime invoiceDate);

// The goods-receipt head's Goodsmarking: "OCR", the slip type, bank (4), account (6), account
// type (2), slip number (8) and the payment date as yymmdd, each padded with blanks or cut to
// its width (30 characters).
String GoodsmarkingText(const TPaymentSlipParts& parts);

}  // namespace brennic
