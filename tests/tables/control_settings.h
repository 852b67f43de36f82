// The company settings that the table tests switch, by their numeric id.
#pragma once

#include <cstdint>

#include "companydb/setting_ids.h"

namespace brennic::test {

// PERSISTENT: control numbers.
// The dimensions in use: kGeDim1 and kGeDim2 of companydb/setting_ids.h, and the third.
inline constexpr int32_t kGeDim3 = 4;
inline constexpr int32_t kCurrencies = 5;
inline constexpr int32_t kPriceLevels = 9;  // 0 one level, 1 two, 2 three
inline constexpr int32_t kWarehouses = 10;
inline constexpr int32_t kPhasesOn = 19;
inline constexpr int32_t kTimeEntryForm = 34;
inline constexpr int32_t kCtrlApprovedByCount = 74, kCtrlApprovedStatus = 75;
inline constexpr int32_t kMunicipalAccounting = 16400;
inline constexpr int32_t kMultiCustLedgerCodes = 16408;
inline constexpr int32_t kDebugModeSwitch = 24613;
inline constexpr int32_t kUseBatches = 24805;
inline constexpr int32_t kAmountsWithoutDecimals = 24950;
inline constexpr int32_t kQualityControl = 25765;
inline constexpr int32_t kNewInvoiceLook = 25868;

// PERSISTENT: control strings.
inline constexpr int32_t kLocalCurrencySetting = 35;
inline constexpr int32_t kEdiEanNumber = 16784;

}  // namespace brennic::test
