// The look-up views the ledger tables give their account, tax code, currency, dimension and
// reference fields.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;
class TvqField;

// PERSISTENT: view ids of the departments, projects, tasks and references.
inline constexpr int32_t kViewDim1 = 10242, kViewDim2 = 10243, kViewDim3 = 10244,
                         kViewReferences = 10257;
// PERSISTENT: view ids of the accounts, tax codes and currencies.
inline constexpr int32_t kViewAccounts = 8192, kViewTaxCodes = 10241, kViewCurrencies = 12046;

// The three dimension views; each field hidden when the company does not use its dimension.
void SetDimensionViews(TvqDefaultDatabase& company, TvqField* dim1, TvqField* dim2,
                       TvqField* dim3);

}  // namespace brennic
