// The projects of the third dimension as payroll reads them (IDSKIDIM.DAT in the company
// folder; no table id). The rules come with the payroll module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTableSKIDim3 : public TBoundTable<SkiDim3Object> {
 public:
  TTableSKIDim3();

 protected:
  String ClassName() const override { return u"_TTableSKIDim3"; }
};

}  // namespace brennic
