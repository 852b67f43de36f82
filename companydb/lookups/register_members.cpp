// The general-register members that are not of a regular shape: the period's name, the
// language's name in either language, the exchange rate of a day and the time-clock switches.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// A rate this close to zero counts as none.
constexpr double kZeroRate = 1e-12;

bool IsZero(double rate) { return rate >= -kZeroRate && rate <= kZeroRate; }

const char16_t* RateField(TComboBox_CurrencyRate kind) {
  switch (kind) {
    case TComboBox_CurrencyRate::_cbRateBuy:
      return u"RateBuy";
    case TComboBox_CurrencyRate::_cbRateSell:
      return u"RateSell";
    case TComboBox_CurrencyRate::_cbRateCustom:
      return u"RateCust";
    default:
      return u"RateAverage";
  }
}

// PERSISTENT: the control numbers of the time-clock switches.
constexpr int32_t kTimeClockUseDim1 = 17688, kTimeClockUseDim2 = 17689;
constexpr int32_t kTimeClockUseJob = 17697, kTimeClockUsePhase = 17698;

bool SwitchOn(int32_t value) { return value == 1 || value == 2; }

}  // namespace

String TvqDefaultDatabase::AccountPeriodName(const String& periodId) {
  if (!AccountPeriodExists(periodId, false)) return String();
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  return lookups::FieldText(periods, u"FromDate") + u"-" + lookups::FieldText(periods, u"ToDate");
}

String TvqDefaultDatabase::LanguageName(const String& number, bool englishName) {
  if (!LanguageExists(number, false)) return String();
  return lookups::FieldText(tables::LanguageTable(*this),
                            englishName ? u"EnglishName" : u"LocalName");
}

bool TvqDefaultDatabase::CurrencyExchangeRateForDateExists(const String& currencyCode,
                                                           TComboBox_CurrencyRate currencyRate,
                                                           int32_t aDate, double& exchangeRate) {
  if (!CurrencyExists(currencyCode, false)) return false;
  if (IsLocalCurrency(currencyCode)) {
    exchangeRate = 1;
    return true;
  }
  TvqTable& rates = tables::CurrencyExchangeTable(*this);
  if (!lookups::FindExact(rates, 1, {Variant::Str(currencyCode), Variant::Integer(aDate)})) {
    return false;
  }
  const double rate = lookups::FieldFloat(rates, RateField(currencyRate));
  if (IsZero(rate)) {
    exchangeRate = 1;
    return false;
  }
  double divisor = 1;
  if (lookups::FindExact(rates, 1, {Variant::Str(LocalCurrency()), Variant::Integer(aDate)})) {
    const double localRate = lookups::FieldFloat(rates, u"RateSell");
    if (!IsZero(localRate)) divisor = localRate;
  }
  exchangeRate = rate / divisor;
  return true;
}

bool TvqDefaultDatabase::TimeClockUseDim1() { return SwitchOn(GetGeCtrlNumber(kTimeClockUseDim1)); }
bool TvqDefaultDatabase::TimeClockUseDim2() { return SwitchOn(GetGeCtrlNumber(kTimeClockUseDim2)); }
bool TvqDefaultDatabase::TimeClockUseProject() {
  return SwitchOn(GetGeCtrlNumber(kTimeClockUseJob));
}
bool TvqDefaultDatabase::TimeClockUseProjectPhaeses() {
  return SwitchOn(GetGeCtrlNumber(kTimeClockUsePhase));
}

}  // namespace brennic
