// Fishing trips (PRFISTRP.DAT, index 0 on RecordId): a ship, a trip number from the company
// counter, the days at sea, the landing and the harbour leave after the trip. The crew, catch
// divisions and costs of a trip hang on its RecordId and go with it when it is deleted.
//
// Ownership: the references to linked details are set by the details' own LinkMaster and are
// not owned; the trip detaches every linked detail when it is freed. FishingTripController is
// owned (nothing in this system assigns it).
#pragma once

#include <memory>

#include "db/table/table.h"
#include "records/base/detail_link.h"
#include "tables/pr/fishing_period_rules.h"

namespace brennic {

class PRFishingTripsObject;
class TTablePrCatchDivision;
class TTablePrCrew;
class TTablePrFishingTripCost;

class TTablePrFishingTrips : public TvqTable {
 public:
  // The controller of a trip's work in a user interface; none is built here.
  class TController {
   public:
    virtual ~TController() = default;
  };

  TTablePrFishingTrips();
  ~TTablePrFishingTrips() override;
  PRFishingTripsObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

  // Each stores (null: clears) the reference to the linked detail of its kind.
  void LinkCrewLineDetail(TTablePrCrew* tableDetails) { fCrew = tableDetails; }
  void LinkCatchDivisionLineDetail(TTablePrCatchDivision* tableDetails) {
    fCatchDivisions = tableDetails;
  }
  void LinkFishingTripCost(TTablePrFishingTripCost* tableDetails) { fCosts = tableDetails; }
  TTablePrCatchDivision* LinkedCatchDivisions() const { return fCatchDivisions; }
  // The hand-linked details follow the trip through this list.
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  TController* FishingTripController() const { return fFishingTripController.get(); }
  // Not enforced by the table: its users ask.
  bool EditAllowed() const;

 protected:
  // Takes the next trip number from the company counter at once: a cancelled insert uses it up.
  void DoAfterInsert() override;
  void DoOnCalcFields() override;
  // Crew, catch divisions and costs go with the trip, and the counter steps back when it held
  // this trip's number, all in one transaction.
  void InternalDelete() override;
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrFishingTrips"; }

 private:
  TFishingPeriodFields Period() const;
  void LiftLandingDates();

  PRFishingTripsObject* fObj = nullptr;
  TTablePrCrew* fCrew = nullptr;
  TTablePrCatchDivision* fCatchDivisions = nullptr;
  TTablePrFishingTripCost* fCosts = nullptr;
  TDetailLinks fDetailLinks{*this};
  std::unique_ptr<TController> fFishingTripController;
  TvqField* fLandingHarbourName = nullptr;
};

}  // namespace brennic
