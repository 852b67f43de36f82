// Whether a pay code has been used on a pay slip: the open and the posted pay-slip lines are read
// for rows with the code and its kind (0 general, 1 pension or union). The delete guards and the
// type change of the pay-code tables ask it.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;

enum class TPayCodeUse {
  kUnused,
  kUsed,
  // The record manager failed while the lines were read: nothing is known.
  kNotCompleted,
};

// PERSISTENT: TypeOfPaymentCode of pay-slip lines and of the ledger-account rows.
inline constexpr int32_t kGeneralPayCode = 0, kPenLabPayCode = 1, kOtherPayCode = 2;

TPayCodeUse PayCodeUseOnPaySlips(TvqDatabase& database, const String& code, int32_t codeType);

}  // namespace brennic
