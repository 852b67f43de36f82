/*
 * Carries a fishing trip record from insert to delete: it numbers a new trip, keeps ship data and
 * dates in step as fields change, validates, and removes the dependent rows. Rules shared with
 * prepayments are called with the field set that Period builds, while the landing and vacation
 * dates are handled here. Field creation comes first, as it binds fObj and finds the harbour name
 * field that the other methods rely on.
 */
#include "tables/pr/fishing_trip_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/fishing_trip_numbers.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/catch_division_tables.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/fishing_trip_cost_table.h"
#include "tables/pr/fishing_period_rules.h"
#include "tables/pr/fishing_trip_detail_link.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

uint32_t TripDate(const TvqField* field) { return FishingPeriodDate(field); }

}  // namespace

TTablePrFishingTrips::TTablePrFishingTrips() { SetUpCompanyTable(*this, IDTABLEPRFISHINGTRIPS); }

TTablePrFishingTrips::~TTablePrFishingTrips() {
  // Unlinking also takes the detail off this trip's reference and list, so it is done in the body,
  // while those members still exist.
  if (fCrew != nullptr) fCrew->LinkMaster(nullptr);
  if (fCosts != nullptr) fCosts->LinkMaster(nullptr);
  // A division does not follow the trip's scrolls, so it is not in the detail list.
  if (fCatchDivisions != nullptr) fCatchDivisions->LinkMaster(nullptr);
}

bool TTablePrFishingTrips::EditAllowed() const { return FishingPeriodEditAllowed(*this); }

void TTablePrFishingTrips::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  PRFishingTripsObject& trip = *fObj;
  trip.LandingHarbour()->Viewid = IDTABLELANDINGHARBOURS;
  trip.FishingMethod()->Viewid = IDTABLEFISHINGMETHODS;
  trip.Ship()->Viewid = IDTABLESHIPS;
  if (!DefaultDatabase(*this).PrMultiFishermenPercentagesVisible()) {
    HideField(trip.MultiPercentages());
  }
  fLandingHarbourName = vqFieldByName(u"LandingHarbourName", true);
}

void TTablePrFishingTrips::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddFishingPeriodCalcFields(*this, true);
}

void TTablePrFishingTrips::DoAfterInsert() {
  TvqTable::DoAfterInsert();
  fObj->TripNumber()->SetAsInteger(
      DefaultDatabase(*this).GetNextGeCtrlNumber(kCtrlCurrentFishingTripNumber));
}

void TTablePrFishingTrips::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Filled here and not by the shared rules, because a prepayment has no landing harbour.
  if (fLandingHarbourName->Active()) {
    fLandingHarbourName->SetAsString(
        company.LandingHarbourDescription(fObj->LandingHarbour()->GetAsString()));
  }
  CalculateFishingPeriodFields(*this, Period());
}

void TTablePrFishingTrips::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  PRFishingTripsObject& trip = *fObj;
  if (&field == trip.Ship()) {
    TakeFishingPeriodShip(DefaultDatabase(*this), Period());
  } else if (&field == trip.DateFrom()) {
    // The end is carried first so that LiftLandingDates sees the new one: on a trip with no other
    // dates, a start on the 20th gives an end on the 21st, and the landing and vacation dates
    // follow to the 21st.
    CarryFishingPeriodEnd(Period());
    LiftLandingDates();
  } else if (&field == trip.DateTo()) {
    LiftLandingDates();
  }
}

TFishingPeriodFields TTablePrFishingTrips::Period() const {
  PRFishingTripsObject& trip = *fObj;
  return {trip.Ship(),          trip.ShipName(), trip.SailorPartExtraFactor(), trip.LandingHarbour(),
          trip.FishingMethod(), trip.DateFrom(), trip.DateTo()};
}

// Dates only move forward. With an end on the 12th, a landing on the 10th or a blank one becomes
// the 12th, one on the 15th stays, and an earlier end pulls nothing back. A blank end is 0 and
// changes nothing.
void TTablePrFishingTrips::LiftLandingDates() {
  const uint32_t to = TripDate(fObj->DateTo());
  if (TripDate(fObj->LandingDate()) < to) fObj->LandingDate()->SetAsInteger(to);
  if (TripDate(fObj->VacationEndDate()) < to) fObj->VacationEndDate()->SetAsInteger(to);
}

void TTablePrFishingTrips::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  PRFishingTripsObject& trip = *fObj;
  TReportedFieldChecks checks(*this);
  // The result is not used: the two checks below only look for blank dates and apply whatever the
  // period's own dates are, so all complaints come up together.
  CheckFishingPeriod(DefaultDatabase(*this), Period(), checks);
  if (TripDate(trip.LandingDate()) == 0) {
    checks.On(trip.LandingDate(), u"Nauðsynlegt að fylla út löndunardags.", 3030930);
  }
  if (TripDate(trip.VacationEndDate()) == 0) {
    checks.On(trip.VacationEndDate(), u"Nauðsynlegt að fylla út dags. hafnarfrí lauk.", 3030931);
  }
  checks.RaiseIfAny();
}

void TTablePrFishingTrips::InternalDelete() {
  // Read before the row goes: the details are found by this RecordId, and the counter is stepped
  // back by this number.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  const int32_t tripNumber = fObj->TripNumber()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalDelete();
    // If a linked detail row refuses its delete, the exception leaves the block before the counter
    // is touched, and the transaction covers the rows already removed.
    DeleteFishingPeriodDetails(*this, fCrew, &NewTable<TTablePrCrew>, recordId);
    DeleteFishingPeriodDetails(*this, fCatchDivisions, &NewTable<TTablePrCatchDivision>, recordId);
    DeleteFishingPeriodDetails(*this, fCosts, &NewTable<TTablePrFishingTripCost>, recordId);
    StepBackFishingNumber(company, kCtrlCurrentFishingTripNumber, tripNumber);
  });
}

}  // namespace brennic
