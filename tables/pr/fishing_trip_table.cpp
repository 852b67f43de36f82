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
#include "tables/pr/fishing_trip_detail_link.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

// PERSISTENT: the key of every detail of a trip, keyed by the trip's RecordId.
constexpr int32_t kDetailsByTrip = 2;

struct TripCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
  int32_t decimals;
};

// The six catch-share totals are created and labelled but filled by nothing yet.
constexpr TripCalcField kTripCalcFields[] = {
    {u"LandingHarbourName", ftString, 41, u"Löndunarhöfn", 3027357, 2},
    {u"FishingMethodDescription", ftString, 41, u"Veiðiaðferð", 3027358, 2},
    {u"TotalBruttoValue", ftFloat, 8, u"Brúttó verðmæti", 3027414, 0},
    {u"TotalDivisionValue", ftFloat, 8, u"Skipta verðmæti", 3027415, 0},
    {u"SailorPart", ftFloat, 8, u"Hásetahlutur", 3027416, 0},
    {u"SickSailorPart", ftFloat, 8, u"Hásetahlutur veikra", 3029969, 0},
    {u"FishingDaysCount", ftInteger, 4, u"Fjöldi daga", 3027580, 0},
    {u"CatchPart", ftFloat, 8, u"Aflahlutur", 3029446, 0},
    {u"CatchPercentagePart", ftFloat, 8, u"Aflaprósentuhlutur", 3032008, 0},
};

uint32_t TripDate(const TvqField* field) { return static_cast<uint32_t>(field->GetAsInteger()); }

bool BlankTripValue(const TvqField& field) { return RemoveChar(field.GetAsString(), u' ').empty(); }

void EmptyRangedRows(TvqTable& table) {
  while (!table.Eof()) {
    String errorText;
    if (!table.CanDelete(errorText)) throw Exception(errorText);
    table.Delete();
  }
}

}  // namespace

void RangeOnFishingTrip(TvqTable& detail, int32_t tripRecordId) {
  detail.SetIndexNumber(kDetailsByTrip);
  detail.SetRange({Variant::Integer(tripRecordId)});
  detail.First();
}

TTablePrFishingTrips::TTablePrFishingTrips() { SetUpCompanyTable(*this, IDTABLEPRFISHINGTRIPS); }

TTablePrFishingTrips::~TTablePrFishingTrips() {
  if (fCrew != nullptr) fCrew->LinkMaster(nullptr);
  if (fCosts != nullptr) fCosts->LinkMaster(nullptr);
  // A division does not follow the trip's scrolls, so it is not in the detail list.
  if (fCatchDivisions != nullptr) fCatchDivisions->LinkMaster(nullptr);
}

bool TTablePrFishingTrips::EditAllowed() const {
  return fObj->PayRunNumber()->GetAsInteger() == 0 || fObj->PayRunRefreshPending()->GetAsBoolean();
}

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
  fFishingMethodDescription = vqFieldByName(u"FishingMethodDescription", true);
  fFishingDaysCount = vqFieldByName(u"FishingDaysCount", true);
}

void TTablePrFishingTrips::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const TripCalcField& f : kTripCalcFields) {
    AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size, nullptr,
                   false, 0, f.decimals);
  }
}

void TTablePrFishingTrips::DoAfterInsert() {
  TvqTable::DoAfterInsert();
  fObj->TripNumber()->SetAsInteger(
      DefaultDatabase(*this).GetNextGeCtrlNumber(kCtrlCurrentFishingTripNumber));
}

void TTablePrFishingTrips::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fLandingHarbourName->Active()) {
    fLandingHarbourName->SetAsString(
        company.LandingHarbourDescription(fObj->LandingHarbour()->GetAsString()));
  }
  if (fFishingMethodDescription->Active()) {
    fFishingMethodDescription->SetAsString(
        company.FishingMethodDescription(fObj->FishingMethod()->GetAsString()));
  }
  if (fFishingDaysCount->Active()) {
    const uint32_t from = TripDate(fObj->DateFrom());
    const uint32_t to = TripDate(fObj->DateTo());
    fFishingDaysCount->SetAsInteger(from != 0 && to != 0 ? DaysBetween(from, to) + 1 : 0);
  }
}

void TTablePrFishingTrips::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  PRFishingTripsObject& trip = *fObj;
  if (&field == trip.Ship()) {
    // Both values come from the payroll register's row that the existence check positioned,
    // the ship that was chosen.
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    if (company.PrShipExists(field.GetAsString(), false)) {
      TvqTable& ships = tables::PrShipsTable(company);
      trip.ShipName()->SetAsString(ships.vqFieldByName(u"Name")->GetAsString());
      trip.SailorPartExtraFactor()->SetAsFloat(
          ships.vqFieldByName(u"SailorPartExtraFactor")->GetAsFloat());
    } else {
      trip.ShipName()->SetAsString(String());
      trip.SailorPartExtraFactor()->SetAsFloat(0);
    }
  } else if (&field == trip.DateFrom()) {
    const uint32_t from = TripDate(trip.DateFrom());
    if (TripDate(trip.DateTo()) < from) trip.DateTo()->SetAsInteger(IncDays(from, 1));
    LiftLandingDates();
  } else if (&field == trip.DateTo()) {
    LiftLandingDates();
  }
}

void TTablePrFishingTrips::LiftLandingDates() {
  const uint32_t to = TripDate(fObj->DateTo());
  if (TripDate(fObj->LandingDate()) < to) fObj->LandingDate()->SetAsInteger(to);
  if (TripDate(fObj->VacationEndDate()) < to) fObj->VacationEndDate()->SetAsInteger(to);
}

void TTablePrFishingTrips::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRFishingTripsObject& trip = *fObj;
  TReportedFieldChecks checks(*this);
  struct CodeCheck {
    TvqField* field;
    int32_t emptyId;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* missing;
    int32_t missingId;
  };
  const CodeCheck codes[] = {
      {trip.Ship(), 3029447, &TvqDefaultDatabase::PrShipExists, u"Skip %s er ekki til.", 3027409},
      {trip.LandingHarbour(), 3029448, &TvqDefaultDatabase::LandingHarbourExists,
       u"Löndunarhöfn %s er ekki til.", 3027411},
      {trip.FishingMethod(), 3029449, &TvqDefaultDatabase::FishingMethodExists,
       u"Veiðiaðferð %s er ekki til.", 3027413},
  };
  for (const CodeCheck& c : codes) {
    const String code = c.field->GetAsString();
    if (BlankTripValue(*c.field)) {
      checks.On(c.field, u"Nauðsynlegt að fylla út %s", {FormatArg(c.field->DisplayLabel())},
                c.emptyId);
    } else if (!(company.*c.exists)(code, false)) {
      checks.On(c.field, c.missing, {FormatArg(code)}, c.missingId);
    }
  }
  const uint32_t from = TripDate(trip.DateFrom());
  const uint32_t to = TripDate(trip.DateTo());
  if (from == 0) {
    checks.On(trip.DateFrom(), u"Nauðsynlegt að fylla út dags. hófst.", 3030927);
  } else if (to == 0) {
    checks.On(trip.DateTo(), u"Nauðsynlegt að fylla út dags. lauk.", 3030928);
  } else if (to < from) {
    checks.On(trip.DateTo(), u"Dags. lauk má ekki vera á undan dags. hófst", 3030929);
  }
  if (TripDate(trip.LandingDate()) == 0) {
    checks.On(trip.LandingDate(), u"Nauðsynlegt að fylla út löndunardags.", 3030930);
  }
  if (TripDate(trip.VacationEndDate()) == 0) {
    checks.On(trip.VacationEndDate(), u"Nauðsynlegt að fylla út dags. hafnarfrí lauk.", 3030931);
  }
  checks.RaiseIfAny();
}

void TTablePrFishingTrips::DeleteDetailRows(TvqTable* linked, TableClassFactory create,
                                            int32_t recordId) {
  if (linked != nullptr) {
    RangeOnFishingTrip(*linked, recordId);
    EmptyRangedRows(*linked);
    return;
  }
  DefaultDatabase(*this).TableDeleteTransactions(create, kDetailsByTrip,
                                                 {Variant::Integer(recordId)});
}

void TTablePrFishingTrips::InternalDelete() {
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  const int32_t tripNumber = fObj->TripNumber()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalDelete();
    DeleteDetailRows(fCrew, &NewTable<TTablePrCrew>, recordId);
    DeleteDetailRows(fCatchDivisions, &NewTable<TTablePrCatchDivision>, recordId);
    DeleteDetailRows(fCosts, &NewTable<TTablePrFishingTripCost>, recordId);
    StepBackFishingTripNumber(company, tripNumber);
  });
}

}  // namespace brennic
