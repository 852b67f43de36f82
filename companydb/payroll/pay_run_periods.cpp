/*
 * Picks the dates a pay run covers and tests its period ends against a month. Both functions walk
 * one table that ties each frequency flag to its number and its four date fields, so the order of
 * that table decides which frequency wins. They only read the row the caller has positioned and
 * never move the table.
 */
#include "companydb/payroll/pay_run_periods.h"

#include "companydb/lookups/lookup_shapes.h"

namespace brennic {
namespace {

struct FrequencyFields {
  const char16_t* flag;
  int32_t paymentFrequency;
  const char16_t* apFrom;
  const char16_t* apTo;
  const char16_t* bpFrom;
  const char16_t* bpTo;
};

// Order matters: with HalfMonth and Weekly both set under calculation 1, the HalfMonth row comes
// first and gives frequency 1 with the BPHalfMonth dates.
constexpr FrequencyFields kFrequencies[] = {
    {u"Monthly", 0, u"APMonthlyPeriodFrom", u"APMonthlyPeriodTo", u"BPMonthlyPeriodFrom",
     u"BPMonthlyPeriodTo"},
    {u"HalfMonth", 1, u"APHalfMonthPeriodFrom", u"APHalfMonthPeriodTo", u"BPHalfMonthPeriodFrom",
     u"BPHalfMonthPeriodTo"},
    {u"EveryOtherWeek", 2, u"APEveryOtherWeekPeriodFrom", u"APEveryOtherWeekPeriodTo",
     u"BPEveryOtherWeekPeriodFrom", u"BPEveryOtherWeekPeriodTo"},
    {u"Weekly", 3, u"APWeeklyPeriodFrom", u"APWeeklyPeriodTo", u"BPWeeklyPeriodFrom",
     u"BPWeeklyPeriodTo"},
    {u"Irregulary", 4, u"APIrregularyPeriodFrom", u"APIrregularyPeriodTo",
     u"BPIrregularyPeriodFrom", u"BPIrregularyPeriodTo"},
};

// PERSISTENT: the calculation types whose period is the AP pair, and the one of the BP pair.
bool UsesApPair(int32_t calculation) { return calculation == 0 || calculation == 2; }
constexpr int32_t kBpCalculation = 1;

uint32_t DateOf(const TvqTable& run, const char16_t* field) {
  return static_cast<uint32_t>(lookups::FieldInteger(run, field));
}

// The month is bits 8 to 15: 0x07E8030F gives 3, and a date of 0 gives 0.
int32_t MonthOf(uint32_t packedDate) { return static_cast<int32_t>((packedDate >> 8) & 0xFF); }

}  // namespace

std::optional<PayRunPeriod> ChoosePayRunPeriod(const TvqTable& payRun) {
  const int32_t calculation = lookups::FieldInteger(payRun, u"Calculation");
  for (const FrequencyFields& row : kFrequencies) {
    if (!lookups::FieldBoolean(payRun, row.flag)) continue;
    if (UsesApPair(calculation)) {
      return PayRunPeriod{row.paymentFrequency, DateOf(payRun, row.apFrom), DateOf(payRun, row.apTo)};
    }
    if (calculation == kBpCalculation) {
      return PayRunPeriod{row.paymentFrequency, DateOf(payRun, row.bpFrom), DateOf(payRun, row.bpTo)};
    }
  }
  return std::nullopt;
}

// Flags and calculation type are not consulted, so the end of an unset frequency counts too.
bool AnyPeriodEndInMonth(const TvqTable& payRun, int32_t month) {
  for (const FrequencyFields& row : kFrequencies) {
    if (MonthOf(DateOf(payRun, row.apTo)) == month || MonthOf(DateOf(payRun, row.bpTo)) == month) {
      return true;
    }
  }
  return false;
}

}  // namespace brennic
