// The final products of the BOM journal lines: INBOMJLF.DAT in the company folder (index 0 LineId,
// SequenceNumber; index 2 by item), the items a journal line actually makes with their planned
// and produced quantities. The litre figures count an item without a volume as 1 litre a unit;
// QuantityInLitres and ProducedQuantityInLitres stay off until a reader switches them on.
#pragma once

#include "records/base/after_scroll_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInBOMJournalLineFinalProduct : public TBoundTable<INBomJournalLineFinalProductObject> {
 public:
  TTableInBOMJournalLineFinalProduct();
  TvqField* QuantityInLitres() const { return fQuantityInLitres; }
  TvqField* ProducedQuantityInLitres() const { return fProducedInLitres; }
  TvqField* FabricationLineComplete() const { return fComplete; }
  // Follows the journal-line table (its LineId) from now on; null unbinds and gives the line
  // table back the after-scroll handler it had.
  void LinkMaster(TvqTable* tableHead);
  TvqTable* Master() const { return fLink.Master(); }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableInBOMJournalLineFinalProduct"; }

 private:
  void FollowMaster(TvqTable& master);

  TvqField* fQuantityInLitres = nullptr;
  TvqField* fProducedInLitres = nullptr;
  TvqField* fComplete = nullptr;
  TvqField* fDescription = nullptr;
  TvqField* fDescription2 = nullptr;
  TvqField* fGroup = nullptr;
  TvqField* fLitres = nullptr;
  TvqField* fInStock = nullptr;
  TvqField* fInStockInLitres = nullptr;
  TAfterScrollLink fLink;
};

}  // namespace brennic
