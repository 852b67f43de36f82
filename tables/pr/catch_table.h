// The catches behind a catch division (PRCATCH.DAT, index 2 on CatchDivisionID): fish type,
// landing date, quantity and price. A catch keeps its linked division's totals in the same
// transaction as its own write, through the division's own post.
//
// Ownership: the linked division is not owned; a catch table freed while linked unlinks itself.
#pragma once

#include "db/table/table.h"
#include "records/base/detail_link.h"

namespace brennic {

class PRCatchObject;
class TTablePrCatchDivision;

class TTablePrCatch : public TvqTable {
 public:
  TTablePrCatch();
  ~TTablePrCatch() override;
  PRCatchObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

  // Follows tableMaster's scrolls from now on (null: none); fishingTripID is kept either way and
  // given to new rows.
  void LinkMaster(TTablePrCatchDivision* tableMaster, int32_t fishingTripID);
  TTablePrCatchDivision* Master() const { return fDivision; }
  int32_t FishingTripID() const { return fFishingTripID; }
  // Ranges the catches on the linked division.
  void AfterMasterScroll(TvqTable& dataSet);
  // Index 2 ranged on the division, on its first row.
  void RangeOnCatchDivision(int32_t divisionId);
  TvqField* CatchValue() const { return fCatchValue; }
  TvqField* FishTypeDescription() const { return fFishTypeDescription; }

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // The row and the linked division's lowered totals, in one transaction.
  void InternalDelete() override;
  // The row and the linked division's totals moved from its stored values to its new ones, in
  // one transaction.
  void InternalPost() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrCatch"; }

 private:
  // Adds the differences to the linked division's totals and posts it; a failed post leaves the
  // division's buffer as it was.
  void MoveDivisionTotals(double quantity, double value);

  PRCatchObject* fObj = nullptr;
  TTablePrCatchDivision* fDivision = nullptr;
  int32_t fFishingTripID = 0;
  TvqField* fCatchValue = nullptr;
  TvqField* fFishTypeDescription = nullptr;
  TDetailLink fDivisionLink{[this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
};

}  // namespace brennic
