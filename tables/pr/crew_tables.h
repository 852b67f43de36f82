// The crew of a fishing trip (PRCREW.DAT: index 2 on FishingTripID, index 4 on FishingTripID
// and Employee) and of a fishing prepayment (PRCREWPP.DAT: index 2 on FishingPpID, index 4 on
// FishingPpID and Employee), with the day counts their pay is reckoned on, kept consistent with
// their dates by one set of rules; and the plain crew data by fisherman and ship (PRCREWDA.DAT).
//
// The trip's crew table owns fCrewLookUp, a second cursor on its own file for the duplicate
// checks.
#pragma once

#include <cstdint>

#include "db/table/table.h"
#include "tables/pr/fishing_prepayment_table.h"
#include "tables/pr/fishing_trip_detail_link.h"

namespace brennic {

class PRCrewObject;
class PRCrewPpObject;
class PRCrewDataObject;

// Which date the field change in progress changes: the defaults leave that one alone.
struct TCrewDateChanging {
  bool dateFrom = false;
  bool dateTo = false;
};

// What sets one crew apart from the other: the rules below apply to the trip's crew alone.
struct TCrewKind {
  int32_t tableId;
  const char16_t* periodIdField;      // the period's RecordId
  const char16_t* periodDateToField;  // the period's field an empty DateTo takes
  // Without a linked period, the dates of the stored trip FishingTripID names.
  bool storedPeriodDates;
  // The overlap with the fisherman's other trips, UnregisterDate, the duplicate fisherman and the
  // rank's catch-part fields.
  bool tripRules;
  int32_t lateStartWarningId;
};

// The fields the rules read and write; unregisterDate and overlapping only in a trip's crew.
struct TCrewFields {
  TvqField *periodId, *employee, *rank, *dateFrom, *dateTo, *unregisterDate, *status;
  TvqField *registeredDays, *videoDays, *otherDays, *foodDays, *refundFoodDays, *seamenDays;
  TvqField* overlapping;
};

class TFishingCrewTable : public TvqTable {
 public:
  void Validate(StringList* warningMessage) override;
  // The date defaults, then the day counts from the dates when both are set in order.
  void SetDayCountForCrewMember(TCrewDateChanging changing);
  void SetDayCountForCrewMember() { SetDayCountForCrewMember(fChanging); }
  // The dates from the period, the fisherman's previous trip on the ship and (trips only) his
  // overlapping trips, and the cleared dates of a fisherman who did not sail.
  void ApplyCrewDateDefaults(TCrewDateChanging changing);

  TvqField* EmployeeName() const { return fEmployeeName; }
  TvqField* FishermenRankDescription() const { return fRankDescription; }

 protected:
  explicit TFishingCrewTable(const TCrewKind& kind);
  // The linked period (trip or prepayment); null when none.
  virtual TvqTable* PeriodMaster() const = 0;
  // Another crew row of the period and employee (trips only); recordId: the row's.
  virtual bool FindCrewRow(int32_t periodId, const String& employee, int32_t& recordId) = 0;
  // Finds the rule fields; the heir binds its record definition first.
  void SetUpCrewFields();
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  // A new row is stored with its day counts recomputed, in one transaction; a trip's new
  // fisherman already in its crew is refused at once.
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoCreateCalcFields() override;

  TvqField* fRankCatchPartType = nullptr;
  TvqField* fRankExtraPart = nullptr;
  TvqField* fRankCatchPercentage = nullptr;

 private:
  void ApplyStatus();
  void SetDays(TvqField* field, int32_t days);

  const TCrewKind& fKind;
  TCrewFields fFields{};
  TCrewDateChanging fChanging;
  // Set while the rules write fields themselves: those writes start no rules of their own.
  bool fApplyingRules = false;
  TvqField* fEmployeeName = nullptr;
  TvqField* fRankDescription = nullptr;
};

class TTablePrCrew : public TFishingCrewTable {
 public:
  TTablePrCrew();
  ~TTablePrCrew() override;
  PRCrewObject* Obj() const { return fObj; }

  // Follows tableMaster from now on (null: none); the other details of a trip keep following it
  // when this one is unlinked.
  void LinkMaster(TTablePrFishingTrips* tableMaster) { fTripLink.Link(tableMaster); }
  TTablePrFishingTrips* Master() const { return fTripLink.Master(); }
  // Ranges the crew on the linked trip.
  void AfterMasterScroll(TvqTable& dataSet);

  TvqField* FishermenRankCatchPartType() const { return fRankCatchPartType; }
  TvqField* FishermenRankExtraPart() const { return fRankExtraPart; }
  TvqField* FishermenRankCatchPercentage() const { return fRankCatchPercentage; }

 protected:
  TvqTable* PeriodMaster() const override { return Master(); }
  // Through a cursor of this table's own: the company's crew table, which the look-up services
  // read, may be this very table in the middle of an insert.
  bool FindCrewRow(int32_t tripId, const String& employee, int32_t& recordId) override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrCrew"; }

 private:
  PRCrewObject* fObj = nullptr;
  // Opened on the first duplicate check and freed with the table.
  TTablePrCrew* fCrewLookUp = nullptr;
  TFishingTripLink<TTablePrCrew, &TTablePrFishingTrips::LinkCrewLineDetail> fTripLink{
      *this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
};

class TTablePrCrewPp : public TFishingCrewTable {
 public:
  TTablePrCrewPp();
  PRCrewPpObject* Obj() const { return fObj; }

  // Follows tableMaster from now on (null: none).
  void LinkMaster(TTablePrFishingTrPp* tableMaster) { fPrepaymentLink.Link(tableMaster); }
  TTablePrFishingTrPp* Master() const { return fPrepaymentLink.Master(); }
  // Ranges the crew on the linked prepayment.
  void AfterMasterScroll(TvqTable& dataSet);

 protected:
  TvqTable* PeriodMaster() const override { return Master(); }
  bool FindCrewRow(int32_t, const String&, int32_t&) override { return false; }
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrCrewPp"; }

 private:
  PRCrewPpObject* fObj = nullptr;
  TFishingPeriodLink<TTablePrFishingTrPp, TTablePrCrewPp, &TTablePrFishingTrPp::LinkCrewLineDetail>
      fPrepaymentLink{*this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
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
