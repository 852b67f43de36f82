// A resource group's price list: the check for missing days, overlapping date ranges, the
// group's availability and the price rows of a resource booking.
#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/events/resource_price_rows.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/row_locking.h"
#include "companydb/trade/item_price_info.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// Used for both the price table and the availability table, with owner and group leading the key
// in each, so the number has to fit both.
constexpr int32_t kOwnerGroupIndex = 5;
constexpr int32_t kRoomPricesOfSelectionIndex = 1;
constexpr int32_t kPricesOfResourceBookingIndex = 1;
constexpr int32_t kPricesOfBookingNumberIndex = 2;

// Thrown from inside the walk of IsResourceGroupPriceSetupOK; the exception passes through
// WalkRange, whose ScopedRange gives the range back. The group lookup is tested, so an unknown
// group only leaves the description empty and the message about the dates is still raised.
[[noreturn]] void RaiseReversedRow(TvqDefaultDatabase& database, const String& group,
                                   int32_t ownerRecID, const String& fromText,
                                   const String& toText) {
  String description;
  if (database.EMResourceGroupExists(group, ownerRecID, false)) {
    description = lookups::FieldText(tables::EMResourceGroupTable(database), u"Description");
  }
  throw Exception(FormatCatalogMessage(
      u"Verðuppsetning fyrir forðaflokk %s - %s er ekki rétt.%sDagsetning frá er á eftir "
      u"dagsetningu til (%s - %s)",
      {FormatArg(group), FormatArg(description), FormatArg(String(u"\n")), FormatArg(fromText),
       FormatArg(toText)},
      3034427));
}

// Whether from..to overlaps the row's start..end; touching ranges do not.
bool Overlaps(TDateTime rowStart, TDateTime rowEnd, TDateTime from, TDateTime to) {
  // The three tests in turn: from lies in the row, to lies in the row, or from..to covers the row.
  // Against a row 10..20, the range 15..25 passes the first, 5..15 the second and 5..25 the third.
  // Neither 5..10 nor 20..25 passes any, so a range may start on the day another one ends.
  return (rowStart <= from && from < rowEnd) || (rowStart < to && to <= rowEnd) ||
         (from <= rowStart && to >= rowEnd);
}

// Whether a row of the range other than skipRecId overlaps from..to.
bool AnyOtherOverlaps(TvqTable& table, int32_t indexNumber, const lookups::Key& key,
                      int32_t skipRecId, const char16_t* startField, const char16_t* endField,
                      TDateTime from, TDateTime to) {
  bool found = false;
  events::WalkRange(table, indexNumber, key, key, [&] {
    // The row being checked is left out by its record id, or it would overlap its own stored
    // dates. True moves on to the next row.
    if (table.RecordId()->GetAsInteger() == skipRecId) return true;
    found = Overlaps(lookups::FieldDateTime(table, startField),
                     lookups::FieldDateTime(table, endField), from, to);
    // Ends the walk at the first overlap, which also keeps a later row from overwriting found.
    return !found;
  });
  return found;
}

}  // namespace

// Walks the rows in date order with lastEnd as the last day covered so far, and answers True at
// the first row that reaches periodTo with no gap before it. A gap is never taken back, but the
// walk goes on, so later rows are still listed and checked for reversed dates. Without rows the
// answer is False.
bool TvqDefaultDatabase::IsResourceGroupPriceSetupOK(const String& resourceGroup,
                                                     int32_t ownerRecID, TDateTime periodFrom,
                                                     TDateTime periodTo,
                                                     String& resourcePricesString) {
  resourcePricesString.clear();
  bool result = false;
  bool gap = false;
  bool first = true;
  TDateTime lastEnd = DateOf(periodFrom);
  TvqTable& prices = tables::EMResourcePricesTable(*this);
  events::WalkGroupPrices(prices, ownerRecID, resourceGroup, periodFrom, [&] {
    const TDateTime rowFrom = lookups::FieldDateTime(prices, u"DateFrom");
    const TDateTime rowTo = lookups::FieldDateTime(prices, u"DateTo");
    const String fromText = DateToStr(rowFrom);
    const String toText = DateToStr(rowTo);
    if (!resourcePricesString.empty()) resourcePricesString += u'\n';
    resourcePricesString += fromText + u" - " + toText;
    // The row's text is already in resourcePricesString here, so the caller's list includes the
    // reversed row when this raises.
    if (rowTo < rowFrom) RaiseReversedRow(*this, resourceGroup, ownerRecID, fromText, toText);
    // Only the first row is held against periodFrom itself. The next test allows a step of one
    // day, so without this one a period from the 5th would pass with a first row from the 6th.
    if (first && periodFrom < rowFrom) gap = true;
    // A row may start on the day the previous one ended or on the day after. After an end on the
    // 10th, a start on the 11th raises lastEnd to the 11th and is no gap; a start on the 12th is
    // still later than that and is one.
    if (lastEnd < DateOf(rowFrom)) {
      lastEnd += 1;
      if (lastEnd < DateOf(rowFrom)) gap = true;
    }
    lastEnd = rowTo;
    first = false;
    // Rows after the one that reaches periodTo are not read, so they are neither listed nor
    // checked.
    if (rowTo >= periodTo && !gap) {
      result = true;
      return false;
    }
    return true;
  });
  return result;
}

bool TvqDefaultDatabase::EMResourcePricesDatesIntersect(int32_t ownerRecordId,
                                                        const String& resourceGroupID,
                                                        int32_t resourcePriceRecID,
                                                        TDateTime dateFrom, TDateTime dateTo) {
  return AnyOtherOverlaps(tables::EMResourcePricesTable(*this), kOwnerGroupIndex,
                          {Variant::Integer(ownerRecordId), Variant::Str(resourceGroupID)},
                          resourcePriceRecID, u"DateFrom", u"DateTo", dateFrom, dateTo);
}

bool TvqDefaultDatabase::EMResourceAvailabilityDatesIntersect(int32_t ownerRecordId,
                                                              const String& resourceGroupID,
                                                              int32_t resourceAvailabilityRecID,
                                                              TDateTime dateFrom,
                                                              TDateTime dateTo) {
  return AnyOtherOverlaps(tables::EMResourceAvailabilityTable(*this), kOwnerGroupIndex,
                          {Variant::Integer(ownerRecordId), Variant::Str(resourceGroupID)},
                          resourceAvailabilityRecID, u"DateFrom", u"DateTo", dateFrom, dateTo);
}

// Room prices hang on an option selection instead of an owner and group, and their date fields
// have other names, which is why AnyOtherOverlaps takes the key and the field names from its
// caller.
bool TvqDefaultDatabase::EMHotelRoomPricesDatesIntersect(int32_t hotelroomOptionsSelectionRecId,
                                                         int32_t hotelRoomPriceRecID,
                                                         TDateTime dateFrom, TDateTime dateTo) {
  return AnyOtherOverlaps(tables::EMHotelroomPricesTable(*this), kRoomPricesOfSelectionIndex,
                          {Variant::Integer(hotelroomOptionsSelectionRecId)},
                          hotelRoomPriceRecID, u"FromDate", u"ToDate", dateFrom, dateTo);
}

int32_t TvqDefaultDatabase::GetEMResourceAvailability(const String& resourceGroup,
                                                      int32_t ownerRecordId, TDateTime date) {
  // An unknown group has nothing available. The same call puts the group table on the row that the
  // next two field reads need.
  if (!EMResourceGroupExists(resourceGroup, ownerRecordId, false)) return 0;
  TvqTable& groups = tables::EMResourceGroupTable(*this);
  // Without DatePeriodAvailability the group's Count holds for every date. With it, the first
  // availability row that contains the date decides, both ends included, and a date outside all
  // rows gives 0.
  if (!lookups::FieldBoolean(groups, u"DatePeriodAvailability")) {
    return lookups::FieldInteger(groups, u"Count");
  }
  TvqTable& rows = tables::EMResourceAvailabilityTable(*this);
  const lookups::Key key{Variant::Integer(ownerRecordId), Variant::Str(resourceGroup),
                         Variant::Str(String())};
  int32_t availability = 0;
  events::WalkRange(rows, kOwnerGroupIndex, key, key, [&] {
    if (lookups::FieldDateTime(rows, u"DateFrom") > date ||
        date > lookups::FieldDateTime(rows, u"DateTo")) {
      return true;
    }
    availability = lookups::FieldInteger(rows, u"Availability");
    return false;
  });
  return availability;
}

void TvqDefaultDatabase::UpdateEMResourceBookingPricesExchange(const String& bookingNumber,
                                                               const String& newCurrencyCode,
                                                               double newExchange,
                                                               const String& /*oldCurrencyCode*/,
                                                               double /*oldExchange*/) {
  TvqTable& prices = tables::EMResourceBookingPricesTable(*this);
  const lookups::Key key{Variant::Str(bookingNumber)};
  // The transaction encloses the whole walk and not the single row, so that a failure on one row
  // also takes back the rows posted before it.
  RunInTransaction(*this, [&] {
    events::WalkRange(prices, kPricesOfBookingNumberIndex, key, key, [&] {
      try {
        prices.Edit();
        prices.vqFieldByName(u"Exchange")->SetAsFloat(newExchange);
        // An empty code changes only the rate and leaves each row's currency as it is.
        if (!newCurrencyCode.empty()) {
          prices.vqFieldByName(u"CurrencyCode")->SetAsString(newCurrencyCode);
        }
        prices.Post();
      } catch (...) {
        // The failed row is taken out of editing before the exception travels on, because the
        // range and then the transaction are unwound after this point.
        CancelQuietly(prices);
        throw;
      }
      return true;
    });
  });
}

bool TvqDefaultDatabase::HasEMResourceBookingPrices(int32_t resourceBookingRecID) {
  return lookups::RangeHoldsRow(tables::EMResourceBookingPricesTable(*this),
                                kPricesOfResourceBookingIndex,
                                {Variant::Integer(resourceBookingRecID)}, false);
}

bool TvqDefaultDatabase::GetEMResourceBookingPrices(int32_t resourceBookingRecID,
                                                    TItemPriceInfo& /*priceInfo*/) {
  const lookups::Key key{Variant::Integer(resourceBookingRecID)};
  events::WalkRange(tables::EMResourceBookingPricesTable(*this), kPricesOfResourceBookingIndex,
                    key, key, [] { return true; });
  return false;
}

void TvqDefaultDatabase::UpdateEMResourceBookingPrices(
    int32_t /*resourceBookingRecID*/, int32_t /*subResourceBookingRecID*/,
    TDateTime /*oldDateFrom*/, TDateTime /*oldDateTo*/, TDateTime /*newDateFrom*/,
    TDateTime /*newDateTo*/, double /*price*/) {}

void TvqDefaultDatabase::UpdateEMResourceBookingPrices(int32_t /*resourceBookingRecID*/,
                                                       int32_t /*subResourceBookingRecID*/,
                                                       TDateTime /*dateFrom*/,
                                                       TDateTime /*dateTo*/, double /*price*/) {
  tables::EMResourceBookingPricesTable(*this).SetIndexNumber(kPricesOfResourceBookingIndex);
}

}  // namespace brennic
