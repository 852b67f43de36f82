// The crew of a fishing trip (PRCREW.DAT: index 2 on FishingTripID, index 4 on FishingTripID
// and Employee) with the day counts their pay is reckoned on, kept consistent with their dates;
// and the plain crew data by fisherman and ship (PRCREWDA.DAT).
//
// The crew table owns fCrewLookUp, a second cursor on its own file for the duplicate checks.
#pragma once

#include "db/table/table.h"
#include "tables/pr/fishing_trip_detail_link.h"

namespace brennic {

class PRCrewObject;
class PRCrewDataObject;

// Which date the field change in progress changes: the defaults leave that one alone.
struct TCrewDateChanging {
  bool dateFrom = false;
  bool dateTo = false;
};

class TTablePrCrew : public TvqTable {
 public:
  TTablePrCrew();
  ~TTablePrCrew() override;
  PRCrewObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

  // Follows tableMaster from now on (null: none); the other details of a trip keep following it
  // when this one is unlinked.
  void LinkMaster(TTablePrFishingTrips* tableMaster) { fTripLink.Link(tableMaster); }
  TTablePrFishingTrips* Master() const { return fTripLink.Master(); }
  // Ranges the crew on the linked trip.
  void AfterMasterScroll(TvqTable& dataSet);
  // The date defaults, then the day counts from the dates when both are set in order.
  void SetDayCountForCrewMember(TCrewDateChanging changing);
  void SetDayCountForCrewMember() { SetDayCountForCrewMember(fChanging); }
  // The dates from the trip, the fisherman's previous trip on the ship and his overlapping
  // trips, and the cleared dates of a fisherman who did not sail.
  void ApplyCrewDateDefaults(TCrewDateChanging changing);

  TvqField* EmployeeName() const { return fEmployeeName; }
  TvqField* FishermenRankDescription() const { return fRankDescription; }
  TvqField* FishermenRankCatchPartType() const { return fRankCatchPartType; }
  TvqField* FishermenRankExtraPart() const { return fRankExtraPart; }
  TvqField* FishermenRankCatchPercentage() const { return fRankCatchPercentage; }

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // A new fisherman already in the trip's crew is refused at once; otherwise the row is stored
  // with its day counts recomputed, in one transaction.
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrCrew"; }

 private:
  void ApplyStatus();
  void SetDays(TvqField* field, int32_t days);
  // The crew row of the trip and employee through a cursor of this table's own: the company's
  // crew table, which the look-up services read, may be this very table in the middle of an
  // insert. recordId: the row's.
  bool FindCrewRow(int32_t tripId, const String& employee, int32_t& recordId);

  PRCrewObject* fObj = nullptr;
  // Opened on the first duplicate check and freed with the table.
  TTablePrCrew* fCrewLookUp = nullptr;
  TCrewDateChanging fChanging;
  // Set while the rules write fields themselves: those writes start no rules of their own.
  bool fApplyingRules = false;
  TvqField* fEmployeeName = nullptr;
  TvqField* fRankDescription = nullptr;
  TvqField* fRankCatchPartType = nullptr;
  TvqField* fRankExtraPart = nullptr;
  TvqField* fRankCatchPercentage = nullptr;
  TFishingTripLink<TTablePrCrew, &TTablePrFishingTrips::LinkCrewLineDetail> fTripLink{
      *this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
};

class TTablePrCrewData : public TvqTable {
 public:
  TTablePrCrewData();
  PRCrewDataObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrCrewData"; }

 private:
  PRCrewDataObject* fObj = nullptr;
};

}  // namespace brennic
