// The activity register of payroll that the table registry's row 11823 names (its third
// dimension): activity numbers with a name, a closed flag and the ledger account of their payroll
// postings. The class keeps its own file name, IDQOVDIM.DAT in the company folder, where the
// registry's row names IDQYXDIM. Index 1 on the number.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTableQOVDim3 : public TBoundTable<QovDim3Object> {
 public:
  TTableQOVDim3();
  // One row per number; a known ledger account.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableQOVDim3"; }
  void DoCreateFields() override;
};

}  // namespace brennic
