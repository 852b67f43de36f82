// Annual salary statements (PRRSK201.DAT): one per employee and year, in the boxes of the tax
// authority's form, with the employee's name and address; and the totals of voided pay slips
// (PRVPS.DAT), each with the record id of the slip it voids.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrRsk201 : public TBoundTable<PrRSK201Object> {
 public:
  TTablePrRsk201();
  // A Year that is no whole number raises the conversion error before the day boxes are checked.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePrRsk201"; }
  void DoCreateFields() override;
};

class TTablePrVoidPaySlips : public TBoundTable<PrVoidPaySlipsObject> {
 public:
  TTablePrVoidPaySlips();

 protected:
  String ClassName() const override { return u"_TTablePrVoidPaySlips"; }
  void DoCreateFields() override;
};

}  // namespace brennic
