// The companies of a consolidation list: GECONSCO.DAT in the company folder, index 1 by (list,
// company). Binds GEConsolidationCompaniesObject; the rules come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEConsolidationCompaniesObject;

class TTableConsolidationCompanies : public TvqTable {
 public:
  TTableConsolidationCompanies();
  GEConsolidationCompaniesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableConsolidationCompanies"; }

 private:
  GEConsolidationCompaniesObject* fObj = nullptr;
};

}  // namespace brennic
