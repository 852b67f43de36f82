// The display decimals a table field gets by the kind of value it holds. The inventory settings
// behind them are read once per cache life: ClearStoreValue empties the decimals map with the
// rest of the cache.
#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "db/field/field.h"

namespace brennic {
namespace {

// PERSISTENT ids of the company control numbers that give the decimals.
constexpr int32_t kPurchaseDecimals = 24884;   // "INPURCHASEDECIMALS"
constexpr int32_t kCostPriceDecimals = 24885;  // "INCOSTPRICEDECIMALS"
constexpr int32_t kQuantityDecimals = 24912;   // "INQUANTITYDECIMALS"
constexpr int32_t kUnitPriceDecimals = 24916;  // "ININPRICEDECIMALS"
constexpr int32_t kNetWeightDecimals = 24935;  // "INWEIGHTDECIMALS"

int32_t SetDecimals(TvqField* field, int32_t decimals) {
  if (field != nullptr) field->Decimals = decimals;
  return decimals;
}

// Rates and percents are averaged, not added, in totals.
int32_t SetAveragedDecimals(TvqField* field, int32_t decimals) {
  if (field != nullptr) {
    field->Decimals = decimals;
    field->FieldOptions = foSumKindAVG;
  }
  return decimals;
}

}  // namespace

int32_t TvqDefaultDatabase::CachedDecimalsSetting(int32_t ctrlNumber) {
  int32_t decimals = 0;
  if (fDatabaseCache->GetDecimalsMap(ctrlNumber, decimals)) return decimals;
  decimals = GetGeCtrlNumber(ctrlNumber);
  fDatabaseCache->PutDecimalsMap(ctrlNumber, decimals);
  return decimals;
}

int32_t TvqDefaultDatabase::SetQuantityDecimals(TvqField* field) {
  return SetDecimals(field, CachedDecimalsSetting(kQuantityDecimals));
}

int32_t TvqDefaultDatabase::SetNumberOfPackagesDecimals(TvqField* field) {
  // Packages have no setting of their own: they count like quantities.
  return SetDecimals(field, CachedDecimalsSetting(kQuantityDecimals));
}

int32_t TvqDefaultDatabase::SetNetWeightDecimals(TvqField* field) {
  return SetDecimals(field, CachedDecimalsSetting(kNetWeightDecimals));
}

int32_t TvqDefaultDatabase::SetPurchaseDecimals(TvqField* field) {
  return SetDecimals(field, CachedDecimalsSetting(kPurchaseDecimals));
}

int32_t TvqDefaultDatabase::SetCostPriceDecimals(TvqField* field, bool isTotal) {
  return SetDecimals(field,
                     isTotal ? CompanyDecimals() : CachedDecimalsSetting(kCostPriceDecimals));
}

int32_t TvqDefaultDatabase::SetUnitPriceDecimals(TvqField* field, bool withTax) {
  return SetDecimals(field,
                     withTax ? CompanyDecimals() : CachedDecimalsSetting(kUnitPriceDecimals));
}

int32_t TvqDefaultDatabase::SetAmountDecimals(TvqField* field, bool amountWithTax) {
  // Net amounts of a company without decimals still get two.
  const int32_t company = CompanyDecimals();
  return SetDecimals(field, !amountWithTax && company == 0 ? company + 2 : company);
}

int32_t TvqDefaultDatabase::SetExchangeDecimals(TvqField* field) {
  return SetAveragedDecimals(field, 8);
}

int32_t TvqDefaultDatabase::SetPercentDecimals(TvqField* field) {
  return SetAveragedDecimals(field, 2);
}

}  // namespace brennic
