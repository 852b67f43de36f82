// The personal tax allowance that one tax card gives over a year up to a date: whole months at
// the monthly allowance, part months by the day at twelve months' allowance over 365 days.
#pragma once

#include <cstdint>

namespace brennic {

struct MonthlyTaxAllowances {
  double januaryToJune = 0;
  double julyToDecember = 0;
};

// The card runs from dateFrom to dateTo (0: open-ended); asked at aDate (packed dates). Counting
// starts on 1 January of aDate's year and ends at aDate or dateTo, whichever is earlier. Not
// rounded.
double CardTaxAllowance(const MonthlyTaxAllowances& monthly, double percent, uint32_t dateFrom,
                        uint32_t dateTo, uint32_t aDate);

}  // namespace brennic
