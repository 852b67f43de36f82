// The final products of the BOM journal lines: INBOMJLF.DAT in the company folder, index 2 by
// item. QuantityInLitres (calculated, off until a reader switches it on) is the quantity times
// the item's UnitVolume; 0 for an item that does not exist.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInBOMJournalLineFinalProduct : public TBoundTable<INBomJournalLineFinalProductObject> {
 public:
  TTableInBOMJournalLineFinalProduct();
  TvqField* QuantityInLitres() const { return fQuantityInLitres; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableInBOMJournalLineFinalProduct"; }

 private:
  TvqField* fQuantityInLitres = nullptr;
};

}  // namespace brennic
