// The collection agencies that take bank claims: for each, the value of control number 16650
// ("AR-BSSCOLLECTSERVICE") that chooses it, the control string that holds its claim payment-mode
// code, the claim location it gives and the payment-mode type of its claims (0: none).
#pragma once

#include <cstdint>

namespace brennic::agencies {

struct CollectionAgency {
  int32_t service;
  int32_t controlString;
  int32_t location;         // TComboBox_BSSClaimLocation
  int32_t paymentModeType;  // TComboBox_ORMemberFeeType
};

// PERSISTENT: control numbers and strings of the company settings.
constexpr int32_t kCollectService = 16650;
inline constexpr CollectionAgency kCollectionAgencies[] = {
    {0, 20595, 1, 5}, {1, 20596, 2, 7}, {2, 20598, 3, 6}, {3, 20610, 4, 0},
    {6, 20617, 5, 8}, {7, 25513, 6, 9}, {8, 25514, 7, 10},
};

// The agency chosen by the service number, or of the payment-mode type; null for none.
inline const CollectionAgency* ByService(int32_t service) {
  for (const CollectionAgency& agency : kCollectionAgencies) {
    if (agency.service == service) return &agency;
  }
  return nullptr;
}
inline const CollectionAgency* ByPaymentModeType(int32_t type) {
  if (type == 0) return nullptr;
  for (const CollectionAgency& agency : kCollectionAgencies) {
    if (agency.paymentModeType == type) return &agency;
  }
  return nullptr;
}

}  // namespace brennic::agencies
