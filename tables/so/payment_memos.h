// The memo kinds a payment and its card authorisations keep in the company's memo store.
#pragma once

#include <cstdint>

namespace brennic {

constexpr int32_t kCardClaimMemo = 200;            // an authorisation's claim data, every page
constexpr int32_t kGiftCardTransactionMemo = 201;  // a payment's gift-card transaction id
constexpr int32_t kGiftToWalletMemo = 202;         // a payment's gift-to-wallet paper number
constexpr int32_t kPaymentMemoPage = 0;
constexpr int32_t kEveryMemo = -1;

}  // namespace brennic
