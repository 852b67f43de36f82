// The company's further description (GECOMPEX.DAT in the company folder): one row per company
// id, index 1 on CompanyId. The default working hours are kept but never shown.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeCompanyExtra : public TBoundTable<GeCompanyExtraObject> {
 public:
  TTableGeCompanyExtra();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCompanyExtra"; }
};

}  // namespace brennic
