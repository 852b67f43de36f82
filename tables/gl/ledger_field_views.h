// The look-up views the ledger tables give their dimension and reference fields.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;
class TvqField;

// PERSISTENT: view ids of the departments, projects, tasks and references.
inline constexpr int32_t kViewDim1 = 10242, kViewDim2 = 10243, kViewDim3 = 10244,
                         kViewReferences = 10257;

// The three dimension views; each field hidden when the company does not use its dimension.
void SetDimensionViews(TvqDefaultDatabase& company, TvqField* dim1, TvqField* dim2,
                       TvqField* dim3);

}  // namespace brennic
