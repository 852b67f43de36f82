// A fish buyer's share of a fishing trip's catch (PRCATDIV.DAT, index 2 on FishingTripID) with
// the totals its catches keep up to date, and, when the trip divides by the percentages of
// several wage scales, its percentage rows per wage scale and LsjLeid code (PRCDVPCT.DAT, index 1
// on FishingTripRecID, CatchDivisionRecID, KaupskraId, LsjLeid).
//
// Ownership: the division owns its two private tables (opened on first use, freed with it unless
// the database is being freed) and its FishingTripController; the linked trip and catch table
// are not owned. A division does not follow its trip's scrolls: it is ranged when its
// AfterMasterScroll is called, as the trip's delete does.
#pragma once

#include <memory>

#include "db/table/table.h"
#include "records/base/detail_link.h"

namespace brennic {

class PRCatchDivisionObject;
class PRCatchDivPercentagesObject;
class TTablePrCatch;
class TTablePrFishingTrips;
class TTablePrShipDivPercentages;

// The controller of the division's work in a user interface; none is built here.
class TCatchDivisionController {
 public:
  virtual ~TCatchDivisionController() = default;
};

// The calculated fields a division and its percentage rows share. SickSailorPart, Part and
// CatchPercentagePart are created and labelled but filled by nothing yet.
class TCatchDivisionValues {
 public:
  void Create(TvqTable& table);
  void Find(TvqTable& table);
  // DivisionValue and CatchPart from the row's totals and percentages, unrounded.
  void Calculate(const TvqField& totalValue, const TvqField& divisionValuePercent,
                 const TvqField& divisionPercent);
  TvqField* DivisionValue() const { return fDivisionValue; }
  TvqField* CatchPart() const { return fCatchPart; }
  TvqField* SickSailorPart() const { return fSickSailorPart; }
  TvqField* SailorPart() const { return fSailorPart; }
  TvqField* CatchPercentagePart() const { return fCatchPercentagePart; }

 private:
  TvqField* fDivisionValue = nullptr;
  TvqField* fCatchPart = nullptr;
  TvqField* fSickSailorPart = nullptr;
  TvqField* fSailorPart = nullptr;
  TvqField* fCatchPercentagePart = nullptr;
};

class TTablePrCatchDivPercentages : public TvqTable {
 public:
  TTablePrCatchDivPercentages();
  PRCatchDivPercentagesObject* Obj() const { return fObj; }
  const TCatchDivisionValues& Values() const { return fValues; }
  TCatchDivisionController* FishingTripController() const { return fController.get(); }

 protected:
  void DoOnCalcFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrCatchDivPercentages"; }

 private:
  PRCatchDivPercentagesObject* fObj = nullptr;
  TCatchDivisionValues fValues;
  std::unique_ptr<TCatchDivisionController> fController;
};

class TTablePrCatchDivision : public TvqTable {
 public:
  TTablePrCatchDivision();
  ~TTablePrCatchDivision() override;
  PRCatchDivisionObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

  // Registers with tableMaster as its catch divisions (null: unregisters and forgets it); the
  // trip's scrolls are not followed.
  void LinkMaster(TTablePrFishingTrips* tableMaster);
  TTablePrFishingTrips* Master() const { return fTrip; }
  // Ranges the divisions on the linked trip.
  void AfterMasterScroll(TvqTable& dataSet);
  // Stores (null: clears) the catch table that follows this division.
  void LinkLineDetail(TTablePrCatch* tableDetails) { fCatches = tableDetails; }
  // The catches follow the division's scrolls through this list.
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  // True while this division deletes its own row and catches: the catches' deletes then leave
  // the totals of the row that is going.
  bool DeletingOwnRow() const { return fDeletingOwnRow; }
  // The linked trip's; false without one.
  bool MultiPercentages() const;
  TCatchDivisionController* FishingTripController() const { return fController.get(); }
  TTablePrShipDivPercentages& TablePrShipDivPercentages();
  TTablePrCatchDivPercentages& TablePrCatchDivPercentages();
  const TCatchDivisionValues& Values() const { return fValues; }

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // The percentage rows, the row and its catches, in one transaction.
  void InternalDelete() override;
  // The row and its percentage upkeep, in one transaction.
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrCatchDivision"; }

 private:
  // Seeds missing percentage rows from the ship's rows and refreshes every row's totals; never
  // touches a row's percentages and never removes a row.
  void SyncCatchDivPercentages();
  void DeletePercentageRows(int32_t tripId, int32_t divisionId);
  void DeleteCatches(int32_t divisionId);

  PRCatchDivisionObject* fObj = nullptr;
  TCatchDivisionValues fValues;
  TTablePrFishingTrips* fTrip = nullptr;
  TTablePrCatch* fCatches = nullptr;
  TTablePrShipDivPercentages* fShipPercentages = nullptr;
  TTablePrCatchDivPercentages* fCatchPercentages = nullptr;
  std::unique_ptr<TCatchDivisionController> fController;
  bool fDeletingOwnRow = false;
  TDetailLinks fDetailLinks{*this};
};

}  // namespace brennic
