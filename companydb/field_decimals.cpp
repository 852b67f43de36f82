#include "companydb/default_database.h"
#include "db/field/field.h"

namespace brennic {
namespace {

// Rates and percents are averaged, not added, in totals.
int32_t SetAveragedDecimals(TvqField* field, int32_t decimals) {
  if (field != nullptr) {
    field->Decimals = decimals;
    field->FieldOptions = foSumKindAVG;
  }
  return decimals;
}

}  // namespace

int32_t TvqDefaultDatabase::SetExchangeDecimals(TvqField* field) {
  return SetAveragedDecimals(field, 8);
}

int32_t TvqDefaultDatabase::SetPercentDecimals(TvqField* field) {
  return SetAveragedDecimals(field, 2);
}

}  // namespace brennic
