// The price rows of a resource group in date order and the units a span counts by the group's
// price type, shared by the default prices and the price-list check.
#pragma once

#include <cstdint>

#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {
class TvqDefaultDatabase;
}

namespace brennic::events {

// PERSISTENT: the resource groups' ResourcePriceType.
constexpr int32_t kPricePerBooking = 0;
constexpr int32_t kPricePerNight = 1;
constexpr int32_t kPricePerBookingPeriod = 2;

// The units of from..to: 1 per booking, nights between whole days, the period group's number
// of days (1 without a known period group), else days with fraction.
double UnitCount(TvqDefaultDatabase& database, int32_t priceType, const String& periodGroup,
                 TDateTime from, TDateTime to);

// Visits the group's price rows whose end is on or after the day of from, in date order.
template <class Visit>
void WalkGroupPrices(TvqTable& prices, int32_t ownerRecID, const String& group, TDateTime from,
                     Visit&& visit) {
  constexpr int32_t kOwnerGroupDateIndex = 9;
  constexpr TDateTime kLastDay = 2958465;  // 31 December 9999
  const lookups::Key start{Variant::Integer(ownerRecID), Variant::Str(group),
                           Variant::Date(DateOf(from))};
  const lookups::Key end{Variant::Integer(ownerRecID), Variant::Str(group),
                         Variant::Date(kLastDay)};
  WalkRange(prices, kOwnerGroupDateIndex, start, end, visit);
}

}  // namespace brennic::events
