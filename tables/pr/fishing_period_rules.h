// The rules a fishing trip and a fishing prepayment (a period at sea of one ship) share: what
// tells them apart is given as data, the fields each has and the company counter it numbers
// itself from.
#pragma once

#include <cstdint>

#include "db/table/table.h"
#include "db/table_class_registry.h"

namespace brennic {

class TReportedFieldChecks;
class TvqDefaultDatabase;

struct TFishingPeriodFields {
  TvqField* ship;
  TvqField* shipName;
  TvqField* sailorPartExtraFactor;  // null: the period copies no factor
  TvqField* landingHarbour;         // null: the period has no landing
  TvqField* fishingMethod;
  TvqField* dateFrom;
  TvqField* dateTo;
};

// The calculated fields: a trip has all of them, a prepayment the fishing method's description
// and the days only. The trip's catch-share totals are created and labelled but filled by
// nothing yet.
void AddFishingPeriodCalcFields(TvqTable& period, bool tripFields);
// FishingMethodDescription and FishingDaysCount, each while active.
void CalculateFishingPeriodFields(TvqTable& period, const TFishingPeriodFields& fields);
// Editable until a pay run is linked, and again while its refresh is pending.
bool FishingPeriodEditAllowed(const TvqTable& period);

uint32_t FishingPeriodDate(const TvqField* field);
// The days at sea, both counted; 0 unless both dates are set.
int32_t FishingPeriodDays(const TFishingPeriodFields& period);
// A ship of the payroll register gives its name (and factor, where the period has one); another
// code clears them.
void TakeFishingPeriodShip(TvqDefaultDatabase& company, const TFishingPeriodFields& period);
// A start after the end moves the end to the day after the start.
void CarryFishingPeriodEnd(const TFishingPeriodFields& period);
// The code checks, then the date checks; false when a date check failed.
bool CheckFishingPeriod(TvqDefaultDatabase& company, const TFishingPeriodFields& period,
                        TReportedFieldChecks& checks);
// The detail rows of the period: through the linked detail table when there is one, else through
// a fresh table of the class on index 2; every row's own delete runs, and a refusal raises its
// text.
void DeleteFishingPeriodDetails(TvqTable& period, TvqTable* linked, TableClassFactory create,
                                int32_t recordId);

}  // namespace brennic
