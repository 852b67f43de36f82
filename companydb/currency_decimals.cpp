// The company's currency: its local code, how many decimals the company and each currency use,
// and whether the company keeps its own currency tables.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "tables/system/currency_tables.h"

namespace brennic {
namespace {

// PERSISTENT ids of the company settings read here.
constexpr int32_t kCompanyCurrencyCode = 35;       // control string "GE-COMPANYCURRENCYCODE"
constexpr int32_t kUseCompanyCurrencyTables = 83;  // "GE-USECOMPANYCURRENCYTABLES"

// The decimals of the all-currencies code and of a company-less database.
constexpr int32_t kDefaultDecimals = 2;

// The ISO 4217 code of the installation country's currency (the locale manager knows none for
// the USA; the company's money does).
String CountryCurrency(TvqSupportedCountries country) {
  switch (country) {
    case _scIceland:
      return u"ISK";
    case _scDenmark:
      return u"DKK";
    case _scSweden:
      return u"SEK";
    case _scEngland:
      return u"GBP";
    case _scUSA:
      return u"USD";
    default:
      return String();
  }
}

}  // namespace

bool TvqDefaultDatabase::UseCompanyCurrencyTables() {
  // Without a company there is no setting to read: the installation's tables serve.
  if (Company().empty()) return false;
  return GetGeCtrlNumber(kUseCompanyCurrencyTables) != 0;
}

int32_t TvqDefaultDatabase::CompanyDecimals() {
  if (Company().empty()) return kDefaultDecimals;
  return CurrencyDecimals(LocalCurrency());
}

double TvqDefaultDatabase::CompanyDecimalsPower10() {
  const int32_t decimals = CompanyDecimals();
  double power = 1;
  for (int32_t i = 0; i < decimals; ++i) power *= 10;
  return power;
}

double TvqDefaultDatabase::CompanySmallestVisibleAmount() { return 1 / CompanyDecimalsPower10(); }

int32_t TvqDefaultDatabase::CurrencyDecimals(const String& code) {
  // One entry, for callers that ask for one currency over and over. It is emptied with the other
  // remembered values (ClearStoreValue), so a log-on to another company never answers from the
  // company before.
  if (fLastCurrencyDecimals && CompareTextIcelandic(code, fLastCurrencyDecimals->code) == 0) {
    return fLastCurrencyDecimals->result;
  }
  int32_t result = kDefaultDecimals;
  if (code != u"***") {
    auto& heads = dynamic_cast<TTableCurrencyHead&>(tables::CurrencyCodeTable(*this));
    heads.SetIndexNumber(1);
    if (heads.Findkey({Variant::Str(code)})) {
      result = heads.NumberOfDecimals()->GetAsInteger();
    } else if (Company().empty() || CompareTextIcelandic(code, LocalCurrency()) != 0) {
      result = CompanyDecimals();
    }
    // The local currency without a head row would ask the company, which asks the local
    // currency again: it takes the default instead.
  }
  fLastCurrencyDecimals = LastCurrencyDecimals{code, result};
  return result;
}

String TvqDefaultDatabase::LocalCurrency() {
  // An empty setting is not remembered: it is read again on the next call.
  if (fLocalCurrency.empty()) fLocalCurrency = GetGeCtrlString(kCompanyCurrencyCode);
  if (!fLocalCurrency.empty()) return fLocalCurrency;
  return CountryCurrency(SystemCountry());
}

bool TvqDefaultDatabase::IsLocalCurrency(const String& code) {
  return code.empty() || CompareTextIcelandic(code, LocalCurrency()) == 0;
}

bool TvqDefaultDatabase::IsForeignCurrency(const String& code) { return !IsLocalCurrency(code); }

}  // namespace brennic
