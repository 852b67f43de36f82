// Exchange rates of a currency on a date from the rate lines, and conversion between two
// currencies. A rate is the price of one unit of the currency in the local currency; a missing
// or zero rate counts as 1.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "tables/system/currency_tables.h"

namespace brennic {
namespace {

// PERSISTENT: control number "GE-CURRENCYUSERATEAVERAGE"; 1 makes selling and buying rates the
// average rate.
constexpr int32_t kUseRateAverage = 168;

bool IsZeroRate(double x) { return x >= -1e-12 && x <= 1e-12; }

// The rate lines positioned on the last row at or before (code, date) of that currency; false
// when the currency has none.
bool PositionAtOrBefore(TvqTable& rates, TvqField& codeField, const String& code, uint32_t date) {
  rates.SetIndexNumber(1);
  rates.FindNearest({Variant::Str(code), Variant::Integer(static_cast<int32_t>(date))}, false);
  return !rates.IsEmpty() && CompareTextIcelandic(codeField.GetAsString(), code) == 0;
}

}  // namespace

TTableCurrencyLine& TvqDefaultDatabase::CurrencyRateLines() {
  return dynamic_cast<TTableCurrencyLine&>(tables::CurrencyExchangeTable(*this));
}

double TvqDefaultDatabase::CurrencyRate(const String& code, uint32_t& date, TvqField& fieldRate) {
  if (IsLocalCurrency(code)) return 1;
  TTableCurrencyLine& rates = CurrencyRateLines();
  if (!PositionAtOrBefore(rates, *rates.CurrencyCode(), code, date)) return 1;
  const double rate = fieldRate.GetAsFloat();
  if (IsZeroRate(rate)) return 1;
  // Rates kept against another base are turned into local ones by the local currency's own row.
  double base = 1;
  const String local = LocalCurrency();
  if (PositionAtOrBefore(rates, *rates.CurrencyCode(), local, date)) {
    base = fieldRate.GetAsFloat();
    date = rates.CurrencyDate()->GetAsDate();
    if (IsZeroRate(base)) base = 1;
  }
  return rate / base;
}

double TvqDefaultDatabase::CurrencyRateSellEx(const String& code, uint32_t& date) {
  TTableCurrencyLine& rates = CurrencyRateLines();
  TvqField& field =
      GetGeCtrlNumber(kUseRateAverage) == 1 ? *rates.RateAverage() : *rates.RateSell();
  return CurrencyRate(code, date, field);
}

double TvqDefaultDatabase::CurrencyRateBuyEx(const String& code, uint32_t& date) {
  TTableCurrencyLine& rates = CurrencyRateLines();
  TvqField& field = GetGeCtrlNumber(kUseRateAverage) == 1 ? *rates.RateAverage() : *rates.RateBuy();
  return CurrencyRate(code, date, field);
}

double TvqDefaultDatabase::CurrencyRateCustEx(const String& code, uint32_t& date) {
  return CurrencyRate(code, date, *CurrencyRateLines().RateCust());
}

double TvqDefaultDatabase::CurrencyRateSell(const String& code, uint32_t date) {
  return CurrencyRateSellEx(code, date);
}

double TvqDefaultDatabase::CurrencyRateBuy(const String& code, uint32_t date) {
  return CurrencyRateBuyEx(code, date);
}

double TvqDefaultDatabase::CurrencyRateCust(const String& code, uint32_t date) {
  return CurrencyRateCustEx(code, date);
}

double TvqDefaultDatabase::ConvertCurrencySell(double amountFrom, const String& currencyCodeFrom,
                                               const String& currencyCodeTo, uint32_t date) {
  if (date == 0) date = UtcTodayRec();
  return CurrencyRateSell(currencyCodeFrom, date) / CurrencyRateSell(currencyCodeTo, date) *
         amountFrom;
}

double TvqDefaultDatabase::ConvertCurrencyBuy(double amountFrom, const String& currencyCodeFrom,
                                              const String& currencyCodeTo, uint32_t date) {
  if (date == 0) date = UtcTodayRec();
  return CurrencyRateBuy(currencyCodeFrom, date) / CurrencyRateBuy(currencyCodeTo, date) *
         amountFrom;
}

}  // namespace brennic
