// Codes, views and index numbers the general tables' files share. PERSISTENT: the values stand
// in the company's files.
#pragma once

#include <cstdint>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::ge {

inline constexpr int32_t kViewCustomers = 8448;
inline constexpr int32_t kViewEmployees = 10250;

// The action a memo page is stored with.
inline constexpr int32_t kMemoNoAction =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone);
inline constexpr int32_t kMemoPrintWithLine =
    static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoPrintWithLine);

// The ReminderType of an activity's reminder.
inline constexpr int32_t kActivityReminder = 0;

// An employee's Gender when a legal entity, and the PaymentMode of pay into a bank (0 cash,
// 1 cheque, 2 bank).
inline constexpr int32_t kCompanyGender = 2;
inline constexpr int32_t kPaidIntoBank = 2;
// The group types of the wage lists and of the fishermen's percentages.
inline constexpr int32_t kWageListGroups = 84;
inline constexpr int32_t kFishermenPercentageGroups = 85;

// The control number that bills subscriptions by issue when non-zero.
inline constexpr int32_t kSubscriptionBuildType = 20610;
// The register of persons by (PersonType, Number).
inline constexpr int32_t kPersonIndex = 1;

// The lines of a payment batch by their head.
inline constexpr int32_t kPaymentBatchLinesByHead = 0;

}  // namespace brennic::ge
