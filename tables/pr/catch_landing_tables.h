// Catch landings: one landed catch of a ship (PRCATCHH.DAT) with its lines per fish type, buyer
// and seller (PRCATCHL.DAT, index 0 beginning with HeadId). The pair carries descriptions for
// display and the head's delete of its lines, and no other rules.
//
// Ownership: the head table a line reads through PRCatchHeadObj is not owned.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class PRCatchHeadObject;
class PRCatchLineObject;

class TTablePrCatchHead : public BaseHeadTable {
 public:
  TTablePrCatchHead();
  PRCatchHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  TvqField* ShipName() const { return fShipName; }
  TvqField* HarbourName() const { return fHarbourName; }
  TvqField* FishingMethodName() const { return fFishingMethodName; }

 protected:
  void DoOnCalcFields() override;
  // Without an active detail table the lines go first through the registered line class, each
  // asked whether it may go; all in one transaction with the head.
  void InternalDelete() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrCatchHead"; }

 private:
  PRCatchHeadObject* fObj = nullptr;
  TvqField* fShipName = nullptr;
  TvqField* fHarbourName = nullptr;
  TvqField* fFishingMethodName = nullptr;
};

class TTablePrCatchLine : public BaseLineTable {
 public:
  TTablePrCatchLine();
  PRCatchLineObject* Obj() const { return fObj; }
  TvqField* CatchId() const;
  // The head table the next PRCatchHeadObj reads (null: none).
  void SetPRCatchHeadTable(TTablePrCatchHead* heads) { fHeads = heads; }
  // The head's record, the head table moved to the line's head first unless it is on it; raises
  // without a head table.
  PRCatchHeadObject& PRCatchHeadObj();
  TvqField* FishTypeCombo() const { return fFishTypeCombo; }
  TvqField* Buyer() const { return fBuyer; }
  TvqField* Seller() const { return fSeller; }

 protected:
  // The buyer and seller look-ups leave the company's customer and vendor tables on index 1 at
  // the row found.
  void DoOnCalcFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrCatchLine"; }

 private:
  PRCatchLineObject* fObj = nullptr;
  TTablePrCatchHead* fHeads = nullptr;
  TvqField* fFishTypeCombo = nullptr;
  TvqField* fBuyer = nullptr;
  TvqField* fSeller = nullptr;
};

}  // namespace brennic
