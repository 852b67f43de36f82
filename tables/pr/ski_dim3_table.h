// The activity register of payroll, its third dimension (IDSKIDIM.DAT in the company folder, no
// table id: the registry's row for this register names another file): activity numbers with a
// name, a closed flag and the ledger account of their payroll postings. Index 1 on the number.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTableSKIDim3 : public TBoundTable<SkiDim3Object> {
 public:
  TTableSKIDim3();
  // One row per number; a known ledger account.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableSKIDim3"; }
  void DoCreateFields() override;
};

}  // namespace brennic
