// The default prices of a resource booking: the group's price rows that the span crosses, each
// weighted by its share of the span's units.
#include <algorithm>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/events/resource_price_rows.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/item_price_info.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace events {

double UnitCount(TvqDefaultDatabase& database, int32_t priceType, const String& periodGroup,
                 TDateTime from, TDateTime to) {
  // Nights ignore the time of day, the default case does not: from the 10th at 14:00 to the 12th
  // at 11:00 is 2 nights, but 1.875 units for a price type that is none of the three.
  switch (priceType) {
    case kPricePerBooking:
      return 1;
    case kPricePerNight:
      return DateOf(to) - DateOf(from);
    case kPricePerBookingPeriod: {
      double days = 0;
      if (periodGroup.empty() ||
          !database.GetResourceBookingCalculatedPeriod(periodGroup, from, to, days)) {
        return 1;
      }
      return days;
    }
    default:
      return to - from;
  }
}

}  // namespace events

namespace {

constexpr int32_t kHotelStayItem = 6;  // _cbHotelStayItem

struct TGroupPricing {
  int32_t priceType = 0;
  String periodGroup;
};

// Reads the current row of the group table, so EMResourceGroupExists must have found the group
// first; both callers see to that.
TGroupPricing ReadPricing(TvqDefaultDatabase& database) {
  TvqTable& groups = tables::EMResourceGroupTable(database);
  return {lookups::FieldInteger(groups, u"ResourcePriceType"),
          lookups::FieldText(groups, u"ResourceBookingPeriod")};
}

// The units of one price row's segment s..e.
double SegmentUnits(TvqDefaultDatabase& database, const TGroupPricing& pricing, TDateTime s,
                    TDateTime e) {
  // A period price does not go through UnitCount, whose fallback is 1 unit. Here the fallback is
  // the segment's whole days, so without a known period a segment of no length gives 0 and the
  // caller passes over it.
  if (pricing.priceType != events::kPricePerBookingPeriod) {
    return events::UnitCount(database, pricing.priceType, pricing.periodGroup, s, e);
  }
  double days = DateOf(e) - DateOf(s);
  if (days >= 0 && !pricing.periodGroup.empty()) {
    double periodDays = 0;
    if (database.GetResourceBookingCalculatedPeriod(pricing.periodGroup, s, e, periodDays)) {
      days = periodDays;
    }
  }
  return days;
}

// The DateFrom of the row after the current one (0 at the end); the cursor is put back.
TDateTime NextRowStart(TvqTable& prices) {
  // The walk steps on from wherever the cursor stands, and the caller still reads the current
  // row's item and fields after this call. Without the return to the bookmark a row would be
  // skipped and the wrong one priced.
  const TvqTableBookmark here = prices.CurrentPosition();
  prices.Next();
  const TDateTime next = prices.Eof() ? 0 : lookups::FieldDateTime(prices, u"DateFrom");
  prices.GotoBookmark(here);
  return next;
}

// The fee of the room item's hotel-stay fee item, in local currency.
double HotelStayFeeWithTax(TvqDefaultDatabase& database, TvqTable& items, TDateTime date) {
  const String feeItem = lookups::FieldText(items, u"ExtraFeeItemCode");
  if (feeItem.empty() || lookups::FieldInteger(items, u"ItemClass") != kHotelStayItem) return 0;
  double fee = 0, feeWithTax = 0;
  database.GetEMHotelStayFeePricesForDate(feeItem, date, fee, feeWithTax);
  return feeWithTax;
}

// Holds what is the same for all price rows of one call. units and dateTo belong to the whole
// span, not to a row's segment, and are set after the other fields.
struct TPriceRequest {
  String currencyCode;
  int32_t priceLevel = 1;
  bool isLocal = true;
  String localCurrency;
  bool includeHotelStayFee = false;
  TDateTime dateTo = 0;
  double units = 0;
};

// Adds the item of the positioned price row, weighted by ratio.
void AddItemPrice(TvqDefaultDatabase& database, const TPriceRequest& request,
                  const String& itemCode, double ratio, TItemPriceInfo& result) {
  // A row with an unknown item adds nothing to the sums. The call also puts the item table on the
  // item whose prices, cost and fee are read below.
  if (!database.ItemCodeExists(itemCode, false)) return;
  auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(database));
  const double price = items.GetUnitPriceWithTax(request.priceLevel).GetAsFloat();
  double curPrice = price;
  if (!request.isLocal) {
    // The item's own price in the currency goes first; only without one is the local price
    // converted.
    curPrice = items.HasCurrencyPrice(request.currencyCode)
                   ? database.InCurrencyUnitPriceWithTax(itemCode, request.currencyCode,
                                                         request.priceLevel)
                   : database.ConvertCurrencySell(price, request.localCurrency,
                                                  request.currencyCode, 0);
  }
  const double cost = lookups::FieldFloat(items, u"CostPriceWTax");
  const double u = request.units;
  // The unit sums are weighted by ratio, the totals also by the units of the span. For 3 nights
  // and a row of price 100 that covers 2 of them, ratio is 2/3: the unit price grows by 66.67 and
  // the total by 200.
  result.UnitPriceWithTax += price * ratio;
  result.CostPriceWithTax += cost * ratio;
  result.CurAmountWithTax += curPrice * ratio;
  result.TotalCostPriceWithTax += cost * ratio * u;
  result.TotalAmountWithTax += price * ratio * u;
  result.TotalCurAmountWithTax += curPrice * ratio * u;
  if (!request.includeHotelStayFee) return;
  // The fee is looked up for the end of the whole span, so every row uses the same date. It is
  // added to the price sums and not to the cost sums.
  const double fee = HotelStayFeeWithTax(database, items, request.dateTo);
  if (fee == 0) return;
  const double curFee =
      database.ConvertCurrencySell(fee, request.localCurrency, request.currencyCode, 0);
  result.UnitPriceWithTax += fee * ratio;
  result.TotalAmountWithTax += fee * ratio * u;
  result.CurAmountWithTax += curFee * ratio;
  result.TotalCurAmountWithTax += curFee * ratio * u;
}

}  // namespace

// A known group without price rows in the span still gives an object, with nothing added to it, so
// a caller can tell that from the null of an unknown group.
std::unique_ptr<TItemPriceInfo> TvqDefaultDatabase::GetEMResourceBookingDefaultPrices(
    const String& resourceGroup, int32_t ownerRecID, TDateTime dateFrom, TDateTime dateTo,
    int32_t /*resourceCount*/, const String& currencyCode, TComboBox_PriceGroup priceGroup,
    bool includeHotelStayFee) {
  if (!EMResourceGroupExists(resourceGroup, ownerRecID, false)) return nullptr;
  TPriceRequest request{currencyCode, static_cast<int32_t>(priceGroup) + 1,
                        IsLocalCurrency(currencyCode), LocalCurrency(), includeHotelStayFee};
  auto result = std::make_unique<TItemPriceInfo>();
  const TGroupPricing pricing = ReadPricing(*this);
  request.units = events::UnitCount(*this, pricing.priceType, pricing.periodGroup, dateFrom, dateTo);
  const bool wholeDays = pricing.priceType == events::kPricePerBooking ||
                         pricing.priceType == events::kPricePerNight;
  // Booking and night prices are matched by day, so the time is dropped before any row is compared
  // with the span; the other types keep it.
  if (wholeDays) {
    dateFrom = DateOf(dateFrom);
    dateTo = DateOf(dateTo);
  }
  request.dateTo = dateTo;
  TvqTable& prices = tables::EMResourcePricesTable(*this);
  events::WalkGroupPrices(prices, ownerRecID, resourceGroup, dateFrom, [&] {
    const TDateTime rowFrom = lookups::FieldDateTime(prices, u"DateFrom");
    const TDateTime rowTo = lookups::FieldDateTime(prices, u"DateTo");
    if (rowFrom > dateTo) return false;
    // The walk starts at the day of dateFrom. When dateFrom keeps its time, a row that ended at
    // midnight of that day is still visited and has to be passed over here.
    if (dateFrom > rowTo) return true;
    TDateTime s = std::max(rowFrom, dateFrom);
    TDateTime e = rowTo;
    // Take rows 1..10 and 11..20 and a stay 9..13 priced by night. The first row is stretched to
    // 11 and counts 2 nights, the second counts 11..13, also 2, together the 4 of the stay.
    // Without the step the night from 10 to 11 would belong to no row. The line after it cuts the
    // end back to the span.
    if (NextRowStart(prices) == e + 1) e += 1;  // adjacent rows meet without a lost day
    if (e > dateTo) e = dateTo;
    if (wholeDays) {
      s = DateOf(s);
      e = DateOf(e);
    }
    const double units = SegmentUnits(*this, pricing, s, e);
    // With a night price, a row that starts on the day of departure has 0 nights and must not be
    // listed.
    if (units <= 0) return true;
    double ratio = 1;
    // A span of 0 units would divide by zero, so ratio then stays 1, as it does for a price per
    // booking. The cap keeps one row from weighing more than the whole span.
    if (request.units != 0 && pricing.priceType != events::kPricePerBooking) {
      ratio = std::min(units / request.units, 1.0);
    }
    const String itemCode = lookups::FieldText(prices, u"ItemCode");
    AddItemPrice(*this, request, itemCode, ratio, *result);
    auto entry = std::make_unique<TvqEMResourcePrice>();
    prices.AssignFields(*entry);
    entry->NumberOfDays = units;
    // The row is listed with its own units even when its item was unknown and added nothing to the
    // sums.
    result->AddResourcePrice(std::move(entry));
    return true;
  });
  return result;
}

bool TvqDefaultDatabase::GetEMResourceBookingDayRatio(TDateTime dateFrom, TDateTime dateTo,
                                                      const String& resourceGroupID,
                                                      int32_t ownerRecordId,
                                                      double& totalDateDiff) {
  totalDateDiff = 0;
  if (resourceGroupID.empty() || !EMResourceGroupExists(resourceGroupID, ownerRecordId, false)) {
    return false;
  }
  const TGroupPricing pricing = ReadPricing(*this);
  totalDateDiff =
      events::UnitCount(*this, pricing.priceType, pricing.periodGroup, dateFrom, dateTo);
  return true;
}

String TvqDefaultDatabase::GetEMResourceBookingDefaultPriceItemCode(const String& resourceGroup,
                                                                    int32_t ownerRecID,
                                                                    TDateTime dateFrom,
                                                                    TDateTime /*dateTo*/) {
  String itemCode;
  TvqTable& prices = tables::EMResourcePricesTable(*this);
  events::WalkGroupPrices(prices, ownerRecID, resourceGroup, dateFrom, [&] {
    itemCode = lookups::FieldText(prices, u"ItemCode");
    // Stops after the first row. Without a row in range, or with an unknown group, the code stays
    // empty.
    return false;
  });
  return itemCode;
}

}  // namespace brennic
