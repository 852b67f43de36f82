// Fishing prepayments (PRFISTPP.DAT): a period at sea of one ship paid in advance, numbered from
// its own company counter, with its crew (PRCREWPP.DAT, index 2 on FishingPpID). It follows the
// fishing trip's rules where the two share them.
//
// Ownership: the linked crew and cost tables are not owned; the prepayment detaches its crew
// when it is freed. FishingTripController is owned (nothing in this system assigns it).
#pragma once

#include <memory>

#include "db/table/table.h"
#include "records/base/detail_link.h"
#include "tables/pr/fishing_period_rules.h"

namespace brennic {

class PRFishingTrPpObject;
class TTablePrCrewPp;
class TTablePrFishingTripCost;

class TTablePrFishingTrPp : public TvqTable {
 public:
  class TController {
   public:
    virtual ~TController() = default;
  };

  TTablePrFishingTrPp();
  ~TTablePrFishingTrPp() override;
  PRFishingTrPpObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

  void LinkCrewLineDetail(TTablePrCrewPp* tableDetails) { fCrew = tableDetails; }
  // Only kept: a prepayment has no costs of its own, and its delete touches no trip cost.
  void LinkFishingTripCost(TTablePrFishingTripCost* tableDetails) { fCosts = tableDetails; }
  TTablePrFishingTripCost* LinkedFishingTripCost() const { return fCosts; }
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  TController* FishingTripController() const { return fFishingTripController.get(); }
  bool EditAllowed() const { return FishingPeriodEditAllowed(*this); }
  TvqField* FishingMethodDescription() const;
  TvqField* FishingDaysCount() const;

 protected:
  // Takes the next prepayment number from the company counter at once.
  void DoAfterInsert() override;
  void DoOnCalcFields() override;
  // The crew goes with the prepayment, and the counter steps back when it held this
  // prepayment's number, in one transaction.
  void InternalDelete() override;
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrFishingTrPp"; }

 private:
  TFishingPeriodFields Period() const;

  PRFishingTrPpObject* fObj = nullptr;
  TTablePrCrewPp* fCrew = nullptr;
  TTablePrFishingTripCost* fCosts = nullptr;
  TDetailLinks fDetailLinks{*this};
  std::unique_ptr<TController> fFishingTripController;
};

}  // namespace brennic
