/*
 * Holds the rules that fishing trips and fishing prepayments have in common, as free functions
 * that keep no state of their own. The owning table calls them from its events to create and
 * calculate fields, react to changes, validate and delete. A null ship factor or landing harbour
 * in the field set means the period lacks that field, and its rule is skipped. Dates are compared
 * as packed numbers, with 0 for a date not filled in.
 */
#include "tables/pr/fishing_period_rules.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "tables/company_table_setup.h"
#include "tables/pr/fishing_trip_detail_link.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

// PERSISTENT: the key of every detail of a trip or prepayment, keyed by its RecordId.
constexpr int32_t kDetailsByPeriod = 2;

struct PeriodCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
  int32_t decimals;
  bool tripOnly;
};

// FishingMethodDescription and FishingDaysCount must stay available to both kinds, because
// CalculateFishingPeriodFields looks them up without asking which kind it has.
constexpr PeriodCalcField kPeriodCalcFields[] = {
    {u"LandingHarbourName", ftString, 41, u"Löndunarhöfn", 3027357, 2, true},
    {u"FishingMethodDescription", ftString, 41, u"Veiðiaðferð", 3027358, 2, false},
    {u"TotalBruttoValue", ftFloat, 8, u"Brúttó verðmæti", 3027414, 0, true},
    {u"TotalDivisionValue", ftFloat, 8, u"Skipta verðmæti", 3027415, 0, true},
    {u"SailorPart", ftFloat, 8, u"Hásetahlutur", 3027416, 0, true},
    {u"SickSailorPart", ftFloat, 8, u"Hásetahlutur veikra", 3029969, 0, true},
    {u"FishingDaysCount", ftInteger, 4, u"Fjöldi daga", 3027580, 0, false},
    {u"CatchPart", ftFloat, 8, u"Aflahlutur", 3029446, 0, true},
    {u"CatchPercentagePart", ftFloat, 8, u"Aflaprósentuhlutur", 3032008, 0, true},
};

// A value of nothing but spaces counts as blank too.
bool BlankPeriodValue(const TvqField& field) {
  return RemoveChar(field.GetAsString(), u' ').empty();
}

// Empties whatever range the caller has set, so the range must be in place first. There is no step
// to the next row: the loop relies on Delete bringing the next one up. A refused row ends it by
// exception with the earlier rows already deleted, which is why the tables call it inside a
// transaction.
void EmptyRangedRows(TvqTable& table) {
  while (!table.Eof()) {
    String errorText;
    if (!table.CanDelete(errorText)) throw Exception(errorText);
    table.Delete();
  }
}

}  // namespace

void RangeOnFishingTrip(TvqTable& detail, int32_t tripRecordId) {
  // The index comes first because the range value is read against its key.
  detail.SetIndexNumber(kDetailsByPeriod);
  detail.SetRange({Variant::Integer(tripRecordId)});
  detail.First();
}

void AddFishingPeriodCalcFields(TvqTable& period, bool tripFields) {
  for (const PeriodCalcField& f : kPeriodCalcFields) {
    if (f.tripOnly && !tripFields) continue;
    period.AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size,
                          nullptr, false, 0, f.decimals);
  }
}

void CalculateFishingPeriodFields(TvqTable& period, const TFishingPeriodFields& fields) {
  TvqField* method = period.vqFieldByName(u"FishingMethodDescription", true);
  if (method->Active()) {
    method->SetAsString(
        DefaultDatabase(period).FishingMethodDescription(fields.fishingMethod->GetAsString()));
  }
  TvqField* days = period.vqFieldByName(u"FishingDaysCount", true);
  if (days->Active()) days->SetAsInteger(FishingPeriodDays(fields));
}

bool FishingPeriodEditAllowed(const TvqTable& period) {
  return period.vqFieldByName(u"PayRunNumber")->GetAsInteger() == 0 ||
         period.vqFieldByName(u"PayRunRefreshPending")->GetAsBoolean();
}

uint32_t FishingPeriodDate(const TvqField* field) {
  return static_cast<uint32_t>(field->GetAsInteger());
}

int32_t FishingPeriodDays(const TFishingPeriodFields& period) {
  const uint32_t from = FishingPeriodDate(period.dateFrom);
  const uint32_t to = FishingPeriodDate(period.dateTo);
  // Both ends count: the 10th to the 12th is 2 days apart and gives 3, and a period that starts
  // and ends on one day gives 1.
  return from != 0 && to != 0 ? DaysBetween(from, to) + 1 : 0;
}

void TakeFishingPeriodShip(TvqDefaultDatabase& company, const TFishingPeriodFields& period) {
  // The values come from the payroll register's row that the existence check positioned, the
  // ship that was chosen.
  if (company.PrShipExists(period.ship->GetAsString(), false)) {
    TvqTable& ships = tables::PrShipsTable(company);
    period.shipName->SetAsString(ships.vqFieldByName(u"Name")->GetAsString());
    if (period.sailorPartExtraFactor != nullptr) {
      period.sailorPartExtraFactor->SetAsFloat(
          ships.vqFieldByName(u"SailorPartExtraFactor")->GetAsFloat());
    }
  } else {
    period.shipName->SetAsString(String());
    if (period.sailorPartExtraFactor != nullptr) period.sailorPartExtraFactor->SetAsFloat(0);
  }
}

void CarryFishingPeriodEnd(const TFishingPeriodFields& period) {
  const uint32_t from = FishingPeriodDate(period.dateFrom);
  // A start on the 20th with an end on the 18th moves the end to the 21st; an end on the 20th
  // stays. An empty end is 0, below a real start, so it is filled as well, while an empty start
  // changes nothing because no unsigned value is below 0.
  if (FishingPeriodDate(period.dateTo) < from) period.dateTo->SetAsInteger(IncDays(from, 1));
}

// Each code the period has is checked and reported by itself, but of the date checks only the
// first to fail is reported. The result speaks for the dates alone: with an unknown ship and good
// dates it is still true.
bool CheckFishingPeriod(TvqDefaultDatabase& company, const TFishingPeriodFields& period,
                        TReportedFieldChecks& checks) {
  struct CodeCheck {
    TvqField* field;
    int32_t emptyId;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* missing;
    int32_t missingId;
  };
  const CodeCheck codes[] = {
      {period.ship, 3029447, &TvqDefaultDatabase::PrShipExists, u"Skip %s er ekki til.", 3027409},
      {period.landingHarbour, 3029448, &TvqDefaultDatabase::LandingHarbourExists,
       u"Löndunarhöfn %s er ekki til.", 3027411},
      {period.fishingMethod, 3029449, &TvqDefaultDatabase::FishingMethodExists,
       u"Veiðiaðferð %s er ekki til.", 3027413},
  };
  for (const CodeCheck& c : codes) {
    if (c.field == nullptr) continue;
    const String code = c.field->GetAsString();
    if (BlankPeriodValue(*c.field)) {
      checks.On(c.field, u"Nauðsynlegt að fylla út %s", {FormatArg(c.field->DisplayLabel())},
                c.emptyId);
    } else if (!(company.*c.exists)(code, false)) {
      checks.On(c.field, c.missing, {FormatArg(code)}, c.missingId);
    }
  }
  const uint32_t from = FishingPeriodDate(period.dateFrom);
  const uint32_t to = FishingPeriodDate(period.dateTo);
  if (from == 0) {
    checks.On(period.dateFrom, u"Nauðsynlegt að fylla út dags. hófst.", 3030927);
  } else if (to == 0) {
    checks.On(period.dateTo, u"Nauðsynlegt að fylla út dags. lauk.", 3030928);
  } else if (to < from) {
    checks.On(period.dateTo, u"Dags. lauk má ekki vera á undan dags. hófst", 3030929);
  } else {
    return true;
  }
  return false;
}

// The tables call this after deleting the period's own row, so the key comes in as recordId and is
// not read from the period. A linked detail is ranged afresh, as it may have moved on with its
// master.
void DeleteFishingPeriodDetails(TvqTable& period, TvqTable* linked, TableClassFactory create,
                                int32_t recordId) {
  if (linked != nullptr) {
    RangeOnFishingTrip(*linked, recordId);
    EmptyRangedRows(*linked);
    return;
  }
  DefaultDatabase(period).TableDeleteTransactions(create, kDetailsByPeriod,
                                                  {Variant::Integer(recordId)});
}

}  // namespace brennic
