/*
 * Judges the tax rates of one payroll row and records a message on each field that fails. The
 * check functions only collect; their caller raises the messages afterwards, so one run can report
 * several rates.
 */
#include "tables/pr/payroll_tax_rates.h"

#include <cmath>

#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "tables/validation_messages.h"

namespace brennic {

bool SocialSecurityRateAcceptable(double rate) {
  // The sign test still matters after fabs: -1 is refused although it is not zero, while 0.01 and
  // 10 pass.
  return std::fabs(rate) > 1e-12 && rate >= 0 && rate <= 10;
}

bool FinancialSectorRateAcceptable(double rate) {
  // The gap is deliberate in the test: 0.00005 counts as zero and passes, 0.5 is refused, 1
  // passes.
  return std::fabs(rate) < 0.0001 || (rate >= 1 && rate <= 10);
}

void CheckSocialSecurityRates(TValidationMessages& messages, const TPayrollRateFields& fields,
                              int32_t fromJulyMessageId) {
  if (!SocialSecurityRateAcceptable(fields.rate->GetAsFloat())) {
    messages.Fail(u"Tryggingagjaldsprósenta á að vera stærri en 0.", 3011381, fields.rate);
  }
  const String year = fields.year->GetAsString();
  const bool changedInJuly =
      CompareTextIcelandic(year, u"2009") == 0 || CompareTextIcelandic(year, u"2016") == 0;
  // In other years the July rate is not read at all, so it may stay blank.
  if (changedInJuly && !SocialSecurityRateAcceptable(fields.rateFromJuly->GetAsFloat())) {
    messages.Fail(u"Fyrir launaárin 2009 og 2016 verður að slá inn trgj.prósentu sem gildir frá "
                  u"1. júlí",
                  fromJulyMessageId, fields.rateFromJuly);
  }
}

void CheckFinancialSectorRate(TValidationMessages& messages, const TPayrollRateFields& fields) {
  if (!FinancialSectorRateAcceptable(fields.financialSectorRate->GetAsFloat())) {
    messages.Fail(u"Fjársýsluskattsprósenta á annaðhvort að vera núll eða tala á bilinu 1-10 "
                  u"(prósentutala).",
                  3033130, fields.financialSectorRate);
  }
}

}  // namespace brennic
