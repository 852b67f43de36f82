/*
 * Gives the three dimension fields their look-up views and hides the ones the company does not
 * use; a hidden field still gets its view, and none of the three pointers may be null.
 */
#include "tables/gl/ledger_field_views.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"

namespace brennic {

void SetDimensionViews(TvqDefaultDatabase& company, TvqField* dim1, TvqField* dim2,
                       TvqField* dim3) {
  const struct {
    TvqField* field;
    int32_t view;
    bool used;
  } dims[] = {{dim1, kViewDim1, company.Dim1Visible()},
              {dim2, kViewDim2, company.Dim2Visible()},
              {dim3, kViewDim3, company.Dim3Visible()}};
  for (const auto& dim : dims) {
    dim.field->Viewid = dim.view;
    if (!dim.used) HideField(dim.field);
  }
}

}  // namespace brennic
