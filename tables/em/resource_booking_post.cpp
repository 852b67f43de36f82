// The resource booking's post: in one transaction the log line, the hotel use status, the
// booking's counters, the postfix, the group's defaults, the sale lines linked to a newly chosen
// resource, the row, its memos and the rewrite of its price lines. A failure rolls all of it
// back and is raised again.
#include <algorithm>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/item_price_info.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "foundation/program_version.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds of the three remarks, their page, the key of the row's price lines,
// the hotel use states and the postfix's width.
constexpr int32_t kRemarkMiscIds[3] = {200, 201, 202};
constexpr int32_t kRemarkPage = 0;
constexpr int32_t kPostPriceLinesIndex = 1;
constexpr int32_t kCheckedIn = 1;
constexpr int32_t kCheckedOut = 2;
constexpr int kPostPostfixWidth = 3;

String PeriodAndCount(TvqField& from, TvqField& to, TvqField& count) {
  return from.GetText(true) + u" - " + to.GetText(true) + u", count " + count.GetText(true);
}

}  // namespace

void TTableEMResourceBooking::InternalPost() {
  // Lowers the flag on every way out, also when the transaction raises; a plain assignment at the
  // end would be skipped then and leave the flag up.
  struct PostMark {
    bool& mark;
    ~PostMark() { mark = false; }
  } postMark{fInInternalPost};
  ManualPriceCleared = false;
  fInInternalPost = true;
  RunInTransaction(*Database(), [&] { PostWithDependents(); });
}

// The order is fixed by what each step needs. Old values are read first, while the stored row
// still differs from the edited one; whatever changes a field of the row comes before the base
// post, which writes it; the memos and price lines follow, as they are keyed by the row's record
// id. It runs inside the transaction opened by InternalPost.
void TTableEMResourceBooking::PostWithDependents() {
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool inserting = State() == dsInsert;
  // An insert has no stored row, so its old values are empty and the differences below cover the
  // full amounts: 3 reserved on a new row gives a change of 3.
  const auto old = [&](TvqField* field) { return inserting ? Variant() : StoredValue(*field); };
  const int32_t oldReserved = old(row.NumberOfResourcesReserved()).AsInteger();
  const int32_t oldConfirmed = old(row.NumberOfResourcesConfirmed()).AsInteger();
  const int32_t oldLinks = old(row.ResourceLinkCount()).AsInteger();
  const String oldGroup = old(row.GroupId()).AsString();
  const String oldResource = old(row.ResourceCode()).AsString();
  const TDateTime oldFrom = old(row.DateFrom()).AsDouble();
  const TDateTime oldTo = old(row.DateTo()).AsDouble();
  const int32_t owner = row.ResourceOwnerRecId()->GetAsInteger();
  const bool hotel = BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking;

  if (row.GroupId()->Modified() &&
      company.EMResourceGroupExists(row.GroupId()->GetAsString(), owner, false)) {
    // The group table stands on the group just found, so the row takes the group's own spelling of
    // the id and not the typed one. The change event is left out, since DoFieldChange would treat
    // this as a new choice of group and reprice the row.
    AssignValueNoChangeEvent(
        row.GroupId(),
        Variant::Str(
            tables::EMResourceGroupTable(company).vqFieldByName(u"GroupId", true)->GetAsString()));
  }
  TDateTime checkIn = 0, checkOut = 0;
  if (hotel && !company.EMGetLastCheckInCheckoutTime(row.BookingNumber()->GetAsString(),
                                                     row.ResourceCode()->GetAsString(), owner,
                                                     checkIn, checkOut)) {
    checkIn = checkOut = 0;
  }

  // A failure to log never stops the post.
  try {
    const String which = u"<" + row.BookingNumber()->GetAsString() + u"," +
                         row.GroupId()->GetAsString() + u"," + row.ResourceCode()->GetAsString() +
                         u">";
    const String now =
        PeriodAndCount(*row.DateFrom(), *row.DateTo(), *row.NumberOfResourcesReserved());
    String line;
    if (inserting) {
      line = u"Insert resource booking " + which + u", period " + now;
    } else if (oldFrom == row.DateFrom()->GetAsDateTime() &&
               oldTo == row.DateTo()->GetAsDateTime() &&
               oldReserved == row.NumberOfResourcesReserved()->GetAsInteger()) {
      line = u"Edit resource booking " + which + u", " + now;
    } else {
      line = u"Edit resource booking " + which + u", " + DateTimeToText(String(), oldFrom) +
             u" - " + DateTimeToText(String(), oldTo) + u", count " +
             FromAnsi(FormatFloatText(0, false, true, oldReserved)) + u" -> " + now;
    }
    company.Log(line, 0, 0);
  } catch (...) {
  }

  // A row already checked out is not touched. A check-out time wins over a check-in time, so a row
  // with both goes to 2, one with just a check-in goes to 1, and one with neither is left as it
  // is.
  if (hotel && row.UseStatus()->GetAsInteger() != kCheckedOut) {
    if (checkOut != 0) {
      row.UseStatus()->SetAsInteger(kCheckedOut);
    } else if (checkIn != 0 && row.UseStatus()->GetAsInteger() != kCheckedIn) {
      row.UseStatus()->SetAsInteger(kCheckedIn);
    }
  }
  const String resource = row.ResourceCode()->GetAsString();
  // Links count as allocated only while the row names no resource: going from 1 link to 3 without
  // one gives 2, and with a resource code the change is 0.
  const int32_t allocatedChange =
      resource.empty() ? row.ResourceLinkCount()->GetAsInteger() - oldLinks : 0;
  UpdateMasterBookingCounters(row.NumberOfResourcesReserved()->GetAsInteger() - oldReserved,
                              row.NumberOfResourcesConfirmed()->GetAsInteger() - oldConfirmed,
                              allocatedChange);
  bool remarkEdited[3];
  for (int i = 0; i < 3; ++i)
    remarkEdited[i] = fExtraDesc[i] != nullptr && fExtraDesc[i]->Modified();

  // Drawn once: an edit keeps the row's postfix, so that it neither renumbers the row nor burns a
  // number of the booking's series.
  if (IncBookingNumberPostfix && !BookingNumber.empty() &&
      (inserting || row.BookingNumberPostfix()->GetAsString().empty())) {
    // The true draws the number, where DoOnNewRecord passed false and only read it, so the postfix
    // shown on a new row gives way to the one drawn here. A 7 is stored as 007.
    row.BookingNumberPostfix()->SetAsString(FromAnsi(IntToZeroPadded(
        company.GetNextEMResourceBookingNumber(BookingNumber, true), kPostPostfixWidth)));
  }
  const String group = row.GroupId()->GetAsString();
  // The check also puts the group table on this group, which TakeGroupDefaults reads. On an insert
  // the old group is empty, so a known group applies its defaults here, over values set earlier.
  if (group != oldGroup && company.EMResourceGroupExists(group, owner, false)) {
    TakeGroupDefaults();
  }
  if (oldResource.empty() && !resource.empty()) {
    company.UpdateEMBookingSaleLinesResourceLink(
        row.BookingNumber()->GetAsString(), group, String(), resource,
        row.PriceRecId()->GetAsInteger(), row.DateFrom()->GetAsDateTime(),
        row.DateTo()->GetAsDateTime());
  }
  // Read before the field can be set below. Read later, a row whose group has no prices would
  // count as manual and get a manual line instead of the zero line.
  const bool manualBefore = row.PriceManuallyChanged()->GetAsBoolean();
  if (AnyManualPrice()) row.PriceManuallyChanged()->SetAsBoolean(true);
  const bool rewritePrices = !hotel && UpdateResourceBookingPricesTable;
  std::unique_ptr<TItemPriceInfo> info;
  if (rewritePrices) {
    // Fetched before the write, because an answer with no prices marks the row as manually priced,
    // and that mark has to go into the same write. A null answer leaves the mark alone.
    info = company.GetEMResourceBookingDefaultPrices(
        group, owner, row.DateFrom()->GetAsDateTime(), row.DateTo()->GetAsDateTime(),
        row.NumberOfResourcesReserved()->GetAsInteger(), String(),
        static_cast<TComboBox_PriceGroup>(row.PriceGroup()->GetAsInteger()), false);
    if (info && info->ResourcePricesCount() == 0) row.PriceManuallyChanged()->SetAsBoolean(true);
  }

  TvqTable::InternalPost();

  const int32_t recordId = RecordId()->GetAsInteger();
  for (int i = 0; i < 3; ++i) {
    if (!remarkEdited[i]) continue;
    company.InsertUpdateGeMemo(IDTABLEEMRESOURCEBOOKING, recordId, kRemarkMiscIds[i], kRemarkPage,
                               fExtraDesc[i]->GetAsString(), 0, Database());
  }
  if (rewritePrices) RewritePriceLines(RowBooking(), info.get(), AnyManualPrice() || manualBefore);
}

// Deletes the row's price lines and builds them anew: one line from the price fields when
// manualLine is set, none when info is null, one line of zeros when info has no prices, otherwise
// one for each price whose item exists. Called after the base post, as the lines carry the record
// id; info stays the caller's.
void TTableEMResourceBooking::RewritePriceLines(const TRowBooking& booking,
                                                const TItemPriceInfo* info, bool manualLine) {
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String currency = booking.found ? booking.currencyCode : String();
  const double rate = booking.found ? booking.exchange : 1;
  const bool localBooking = company.IsLocalCurrency(currency);
  const int32_t today = static_cast<int32_t>(UtcTodayRec());
  const int32_t recordId = RecordId()->GetAsInteger();
  const TDateTime from = row.DateFrom()->GetAsDateTime();
  const TDateTime to = row.DateTo()->GetAsDateTime();

  TvqTable& prices = TheEMResourceBookingPricesTable();
  prices.SetIndexNumber(kPostPriceLinesIndex);
  prices.SetRange({Variant::Integer(recordId)}, {Variant::Integer(recordId)});
  prices.First();
  while (!prices.Eof()) prices.Delete();
  prices.CancelRange();

  const auto set = [&](const char16_t* name, const Variant& value) {
    prices.vqFieldByName(name, true)->SetAsVariant(value);
  };
  // Leaves the new line open for insertion; amounts fills in the rest and posts it, so the two are
  // called in pairs.
  const auto startLine = [&](TDateTime lineFrom, TDateTime lineTo, const String& item) {
    prices.Insert();
    set(u"BookingNumber", Variant::Str(row.BookingNumber()->GetAsString()));
    set(u"ResourceBookingRecID", Variant::Integer(recordId));
    set(u"DateFrom", Variant::Date(lineFrom));
    set(u"DateTo", Variant::Date(lineTo));
    set(u"ItemCode", Variant::Str(item));
    set(u"CurrencyCode", Variant::Str(currency));
    set(u"Exchange", Variant::Double(rate));
  };
  const auto amounts = [&](double withTax, double withoutTax, double costWithTax,
                           double costWithoutTax, double curWithTax, double curWithoutTax) {
    set(u"PriceWithTax", Variant::Double(withTax));
    set(u"PriceWithoutTax", Variant::Double(withoutTax));
    set(u"CostPriceWithTax", Variant::Double(costWithTax));
    set(u"CostPriceWithoutTax", Variant::Double(costWithoutTax));
    set(u"CurAmountWithTax", Variant::Double(curWithTax));
    set(u"CurAmountWithoutTax", Variant::Double(curWithoutTax));
    prices.Post();
  };

  if (manualLine) {
    const String item = company.GetEMResourceBookingDefaultPriceItemCode(
        row.GroupId()->GetAsString(), row.ResourceOwnerRecId()->GetAsInteger(), from, to);
    const String taxCode = company.ItemSalesTaxCode(item);
    const double unit = fUnitPriceWithTax->GetAsFloat();
    const double cost = fCostPriceWithTax->GetAsFloat();
    const double cur = fCurAmountWithTax->GetAsFloat();
    startLine(from, to, item);
    amounts(unit, company.ItemUnitPrice(unit, taxCode, today), cost,
            company.ItemUnitPrice(cost, taxCode, today), cur,
            company.ItemUnitPrice(cur, taxCode, today));
    // Lowered only after the line is posted, when the typed prices are stored.
    // PriceManuallyChanged stays set on the row, and through manualBefore the next post writes a
    // manual line again.
    fUnitPriceWithTaxManuallyChanged = false;
    fCostPriceWithTaxManuallyChanged = false;
    fCurAmountManuallyChanged = false;
    return;
  }
  if (info == nullptr) return;
  // A line of zeros still counts as a line, so ComputePrices can show 0 from it without turning to
  // the price list.
  if (info->ResourcePricesCount() == 0) {
    startLine(from, to, String());
    amounts(0, 0, 0, 0, 0, 0);
    return;
  }
  const int32_t priceIndex = row.PriceGroup()->GetAsInteger() + 1;
  for (int i = 0; i < info->ResourcePricesCount(); ++i) {
    const TvqEMResourcePrice& price = info->GetResourcePrice(i);
    if (!company.ItemCodeExists(price.ItemCode, false)) continue;
    // ItemCodeExists has put the items table on this item. The cast to a reference raises if the
    // table is of another class, which rolls the post back.
    auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(company));
    const String taxCode = items.vqFieldByName(u"SalesTaxCode", true)->GetAsString();
    const double unit = items.GetUnitPrice(priceIndex).GetAsFloat();
    const double unitWithTax = items.GetUnitPriceWithTax(priceIndex).GetAsFloat();
    const double cost = items.vqFieldByName(u"CostPrice", true)->GetAsFloat();
    const double costWithTax = items.vqFieldByName(u"CostPriceWTax", true)->GetAsFloat();
    double curWithTax = unitWithTax;
    double curWithoutTax = unit;
    // A local booking repeats the local prices as its currency amounts. Otherwise the item's own
    // price in that currency goes first, and only without one is the local price converted.
    if (!localBooking) {
      curWithTax =
          items.HasCurrencyPrice(currency)
              ? company.InCurrencyUnitPriceWithTax(price.ItemCode, currency, priceIndex)
              : company.ConvertCurrencySell(unitWithTax, company.LocalCurrency(), currency, 0);
      curWithoutTax = company.ItemUnitPrice(curWithTax, taxCode, today);
    }
    // The price's period is cut to the booking's: a price for the 1st to the 10th on a booking
    // from the 5th to the 12th gives a line from the 5th to the 10th.
    startLine(std::max(price.DateFrom, from), std::min(price.DateTo, to), price.ItemCode);
    amounts(unitWithTax, unit, costWithTax, cost, curWithTax, curWithoutTax);
  }
}

}  // namespace brennic
