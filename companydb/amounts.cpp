// Amount arithmetic of the company: local and currency amounts by an exchange rate, amounts with
// and without tax or discount, and the display formats of amounts, rates and percents. Nothing
// here writes data.
#include "companydb/default_database.h"
#include "foundation/amounts.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

// These services count a value as zero below 1e-12, far below the 0.0001 of IsZeroAmount: a
// rate or percent of 0.00001 still counts.
bool IsZero(double x) { return x >= -1e-12 && x <= 1e-12; }

double RateOrOne(double exchange) { return IsZero(exchange) ? 1 : exchange; }

}  // namespace

// --- amounts ---

double TvqDefaultDatabase::AmountFromCurAmount(double curAmount, double exchange) {
  return RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), curAmount * RateOrOne(exchange));
}

double TvqDefaultDatabase::CurAmountFromAmount(double amount, double exchange,
                                               const String& currencyCode) {
  return RoundToDecimals(static_cast<int16_t>(CurrencyDecimals(currencyCode)),
                         amount / RateOrOne(exchange));
}

double TvqDefaultDatabase::AmountWithTax(double amount, double taxPerCent) {
  if (IsZero(taxPerCent)) return amount;
  return (taxPerCent / 100 + 1) * amount;
}

double TvqDefaultDatabase::AmountWithTax(double amount, const String& salesTaxCode) {
  return AmountWithTax(amount, GetVatPercent(salesTaxCode, UtcTodayRec()));
}

double TvqDefaultDatabase::AmountWithoutTax(double amountWithTax, double taxPerCent) {
  if (IsZero(taxPerCent)) return amountWithTax;
  return amountWithTax / (taxPerCent / 100 + 1);
}

double TvqDefaultDatabase::AmountWithoutTax(double amountWithTax, const String& salesTaxCode,
                                            uint32_t date) {
  if (date == 0) date = UtcTodayRec();
  return AmountWithoutTax(amountWithTax, GetVatPercent(salesTaxCode, date));
}

double TvqDefaultDatabase::AmountWithDiscount(double amount, double discountPerCent) {
  if (IsZero(discountPerCent)) return amount;
  return (1 - discountPerCent / 100) * amount;
}

double TvqDefaultDatabase::AmountWithOutDiscount(double amountWithDiscount,
                                                 double discountPerCent) {
  if (IsZero(discountPerCent)) return amountWithDiscount;
  // A full discount leaves nothing to divide by; the difference is taken in extended precision.
  const long double fromFull = static_cast<long double>(discountPerCent) - 100.0L;
  if (fromFull >= -1e-16L && fromFull <= 1e-16L) return 0;
  return amountWithDiscount / (1 - discountPerCent / 100);
}

// --- display formats ---

String TvqDefaultDatabase::NumberFormat(int32_t decimalCount, bool minusInLastPos) {
  const String zeros(decimalCount > 0 ? static_cast<size_t>(decimalCount) : 0, u'0');
  const String number = u"#,##0." + zeros;
  // As the callers have always had it: true puts the minus sign in front.
  if (minusInLastPos) return number + u" ;-" + number;
  return number + u" ;" + number + u"-";
}

String TvqDefaultDatabase::AmountFormat(const String& currencyCode, bool minusInLastPos) {
  return NumberFormat(CurrencyDecimals(currencyCode), minusInLastPos);
}

String TvqDefaultDatabase::ExchangeAmountFormat() { return u"#,##0.000000 ;#,##0.000000-"; }

String TvqDefaultDatabase::PercentFormat() { return u"#,##0.00 ;#,##0.00-"; }

String TvqDefaultDatabase::FormatCurAmount(long double theNumber, const String& currencyCode,
                                           bool showCurrencyCode) {
  const int32_t decimals = CurrencyDecimals(currencyCode.empty() ? LocalCurrency() : currencyCode);
  String text = FromAnsi(FormatFloatText(decimals, false, false, static_cast<double>(theNumber)));
  if (showCurrencyCode && IsForeignCurrency(currencyCode)) text += u" " + currencyCode;
  return text;
}

}  // namespace brennic
