// A detail's link to its fishing trip: it follows the trip through the trip's detail list and
// is registered in the trip's reference of its kind. Unlinking (or the detail's end) takes it
// off both, and leaves every other detail of the trip following it.
#pragma once

#include "records/base/registered_detail_link.h"
#include "tables/pr/fishing_trip_table.h"

namespace brennic {

// Ranges detail on index 2 (keyed by the trip's RecordId) on the trip and goes to its first row.
void RangeOnFishingTrip(TvqTable& detail, int32_t tripRecordId);

template <class Detail, void (TTablePrFishingTrips::*Register)(Detail*)>
using TFishingTripLink = TRegisteredDetailLink<TTablePrFishingTrips, Detail, Register>;

}  // namespace brennic
