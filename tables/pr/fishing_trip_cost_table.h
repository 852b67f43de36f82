// The costs of a fishing trip (PRFTCOST.DAT, index 2 on FishingTripID), each of a cost group
// (group type 17).
#pragma once

#include "db/table/table.h"
#include "tables/pr/fishing_trip_detail_link.h"

namespace brennic {

class PrFishingTripCostObject;

class TTablePrFishingTripCost : public TvqTable {
 public:
  TTablePrFishingTripCost();
  PrFishingTripCostObject* Obj() const { return fObj; }
  TvqField* CostGroupDescription() const { return fCostGroupDescription; }
  // Follows tableMaster from now on (null: none); the other details of a trip keep following it
  // when this one is unlinked.
  void LinkMaster(TTablePrFishingTrips* tableMaster) { fTripLink.Link(tableMaster); }
  TTablePrFishingTrips* Master() const { return fTripLink.Master(); }
  // Ranges the costs on the linked trip.
  void AfterMasterScroll(TvqTable& dataSet);

 protected:
  void DoOnCalcFields() override;
  // A new cost belongs to the linked trip.
  void DoOnNewRecord() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrFishingTripCost"; }

 private:
  PrFishingTripCostObject* fObj = nullptr;
  TvqField* fCostGroupDescription = nullptr;
  TFishingTripLink<TTablePrFishingTripCost, &TTablePrFishingTrips::LinkFishingTripCost> fTripLink{
      *this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
};

}  // namespace brennic
