// Credit notes (paper type 8) and gift cards (any other type) that a register payment uses up:
// SOPAPERS.DAT in the company folder, index 0 RecordId, index 2 (PaperType, Number).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSOPapers : public TBoundTable<SOPapersObject> {
 public:
  TTableSOPapers();
  void Validate(StringList* warningMessage) override;
  // The type given to new rows.
  int32_t PaperType = 0;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableSOPapers"; }

 private:
  // An edit changed the stored row's type or number.
  bool NumberMoved();
  // Another row holds the type and number of the current one.
  bool NumberHeldElsewhere();
  TvqField* fSalesPersonName = nullptr;
  TvqField* fCustomerName = nullptr;
};

}  // namespace brennic
