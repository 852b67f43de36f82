// A detail's link to its fishing trip or fishing prepayment (its period): it follows the period
// through the period's detail list and is registered in the period's reference of its kind.
// Unlinking (or the detail's end) takes it off both, and leaves every other detail of the period
// following it.
#pragma once

#include "records/base/registered_detail_link.h"
#include "tables/pr/fishing_trip_table.h"

namespace brennic {

// Ranges detail on index 2 (keyed by the period's RecordId) on the period and goes to its first
// row.
void RangeOnFishingTrip(TvqTable& detail, int32_t tripRecordId);

// Master: a period table with DetailLinks(); Register: its reference of the detail's kind.
template <class Master, class Detail, void (Master::*Register)(Detail*)>
using TFishingPeriodLink = TRegisteredDetailLink<Master, Detail, Register>;

template <class Detail, void (TTablePrFishingTrips::*Register)(Detail*)>
using TFishingTripLink = TRegisteredDetailLink<TTablePrFishingTrips, Detail, Register>;

}  // namespace brennic
