// The social-security and financial-sector tax rates a payroll year or a department's year may
// hold, and the settings that say where the rates are kept. Shared by the payroll years and the
// department rates.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;
class TvqField;
class TValidationMessages;

// PERSISTENT: company control numbers.
inline constexpr int32_t kPrRatesByDepartment = 42;           // PR-DIFFERENTTRYGGGJPROSENTA
inline constexpr int32_t kPrFinancialSectorTaxActive = 132;   // PR-FINANCIALSECTORTAXACTIVE
inline constexpr int32_t kPrFinancialSectorTaxByDepartment = 133;  // PR-DIMSPECIFIEDFINSECTORTAX

// Not zero, and from 0 to 10 inclusive.
bool SocialSecurityRateAcceptable(double rate);
// Zero, or from 1 to 10 inclusive.
bool FinancialSectorRateAcceptable(double rate);

// The fields of one row's rates.
struct TPayrollRateFields {
  TvqField* year;
  TvqField* rate;
  TvqField* rateFromJuly;
  TvqField* financialSectorRate;
};

// Both social-security rates of the row; the one from 1 July only in the years 2009 and 2016,
// which changed the rate mid-year. fromJulyMessageId is the table's own id for its text.
void CheckSocialSecurityRates(TValidationMessages& messages, const TPayrollRateFields& fields,
                              int32_t fromJulyMessageId);
void CheckFinancialSectorRate(TValidationMessages& messages, const TPayrollRateFields& fields);

}  // namespace brennic
