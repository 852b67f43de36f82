// The resource booking's prices: the row's event booking and its currency, the unit prices and
// totals from the row's price lines or from the group's price list, and how a change of the
// group, the dates, the count or one price carries into the others.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/item_price_info.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the key of a resource booking's price lines, and the item class of a room whose
// price carries a stay fee.
constexpr int32_t kPriceLinesOfRowIndex = 1;
constexpr int32_t kRoomItemClass = 6;

// A computed price is no price set by hand: it runs no field-change rule.
void SetPrice(TvqTable& table, TvqField* field, double value) {
  if (field == nullptr) return;
  table.AssignValueNoChangeEvent(field, Variant::Double(value));
  field->SetModified(false);
}

}  // namespace

// Finds the event booking of the row. An empty or unknown number returns the result as it was
// constructed, without found being set; callers that read just currencyCode do not test it. The
// lookup may move the shared booking table to another row.
TTableEMResourceBooking::TRowBooking TTableEMResourceBooking::RowBooking() {
  TRowBooking booking;
  const String number = fObj->BookingNumber()->GetAsString();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqTable& bookings = tables::EMBookingTable(company);
  // When the table already stands on the booking, the values are taken from there without a new
  // lookup. The number is read last, once the table is known to be open and on a row.
  const bool standsOnIt = bookings.Active() && !bookings.Eof() && !bookings.Bof() &&
                          bookings.vqFieldByName(u"BookingNumber", true)->GetAsString() == number;
  if (number.empty() || (!standsOnIt && !company.EMBookingExists(number, false))) return booking;
  const auto text = [&](const char16_t* name) {
    return bookings.vqFieldByName(name, true)->GetAsString();
  };
  booking.found = true;
  booking.recordId = bookings.vqFieldByName(u"RecordId", true)->GetAsInteger();
  booking.name = text(u"Name");
  booking.description = text(u"Description");
  booking.currencyCode = text(u"CurrencyCode");
  booking.exchange = bookings.vqFieldByName(u"Exchange", true)->GetAsFloat();
  booking.labelColor = bookings.vqFieldByName(u"LabelColor", true)->GetAsInteger();
  booking.confirmationStatus = bookings.vqFieldByName(u"ConfirmationStatus", true)->GetAsInteger();
  return booking;
}

// Reads whatever row the group table stands on, so a call has to follow directly on a successful
// EMResourceGroupExists for the row's group, as in the post and in DoFieldChange. The four values
// are overwritten without regard to what they held.
void TTableEMResourceBooking::TakeGroupDefaults() {
  EMResourceBookingObject& row = *fObj;
  TvqTable& groups = tables::EMResourceGroupTable(DefaultDatabase(*this));
  row.Options()->SetAsInteger(groups.vqFieldByName(u"CalendarOptions", true)->GetAsInteger());
  row.LabelColor()->SetAsInteger(groups.vqFieldByName(u"Color", true)->GetAsInteger());
  row.CalcInQuotedPrice()->SetAsBoolean(
      groups.vqFieldByName(u"CalcInQuotedPrice", true)->GetAsBoolean());
  row.CalcInCostPrice()->SetAsBoolean(
      groups.vqFieldByName(u"CalcInCostPrice", true)->GetAsBoolean());
}

// Tells of prices typed in and not yet stored as a line, unlike the PriceManuallyChanged field,
// which is saved with the row.
bool TTableEMResourceBooking::AnyManualPrice() const {
  return fUnitPriceWithTaxManuallyChanged || fCostPriceWithTaxManuallyChanged ||
         fCurAmountManuallyChanged;
}

// Fills the price fields from one of three sources: after a price set by hand they stay as they
// are, otherwise the average of the row's price lines is taken, and without usable lines the price
// list steps in. In the first two cases each total is the unit price times the reserved count
// times the days: 100 for 3 resources over 2 days gives 600.
void TTableEMResourceBooking::ComputePrices() {
  const bool unitShown = ge::Shown(fUnitPriceWithTax) || ge::Shown(fTotalAmountWithTax);
  const bool costShown = ge::Shown(fCostPriceWithTax) || ge::Shown(fTotalCostPriceWithTax);
  const bool curShown = ge::Shown(fCurAmountWithTax) || ge::Shown(fTotalCurAmountWithTax);
  if (!unitShown && !costShown && !curShown) return;
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String currency = RowBooking().currencyCode;
  const int16_t decimals = static_cast<int16_t>(company.CurrencyDecimals(currency));

  int lines = 0;
  double withTax = 0, costWithTax = 0, curWithTax = 0;
  {
    TvqTable& prices = TheEMResourceBookingPricesTable();
    const Variant key = Variant::Integer(RecordId()->GetAsInteger());
    prices.SetIndexNumber(kPriceLinesOfRowIndex);
    prices.SetRange({key}, {key});
    const auto amount = [&](const char16_t* name) {
      return prices.vqFieldByName(name, true)->GetAsFloat();
    };
    for (prices.First(); !prices.Eof(); prices.Next()) {
      ++lines;
      withTax += amount(u"PriceWithTax");
      costWithTax += amount(u"CostPriceWithTax");
      curWithTax += amount(u"CurAmountWithTax");
      const String item = prices.vqFieldByName(u"ItemCode", true)->GetAsString();
      if (!company.ItemCodeExists(item, false)) continue;
      TvqTable& items = tables::InItemsTable(company);
      const String feeItem = items.vqFieldByName(u"ExtraFeeItemCode", true)->GetAsString();
      if (feeItem.empty() ||
          items.vqFieldByName(u"ItemClass", true)->GetAsInteger() != kRoomItemClass) {
        continue;
      }
      double fee = 0, feeWithTax = 0;
      company.GetEMHotelStayFeePricesForDate(feeItem, row.DateTo()->GetAsDateTime(), fee,
                                             feeWithTax);
      // The fee raises the selling and currency prices, not the cost. It is added per line and so
      // averaged with the rest: lines of 100 and 120 with a fee of 10 each give 120.
      withTax += feeWithTax;
      curWithTax += company.ConvertCurrencySell(feeWithTax, company.LocalCurrency(), currency, 0);
    }
    prices.CancelRange();
  }

  // ManualPriceCleared sets the stored lines aside, for instance after a change of price group,
  // but a price typed in still counts. The price list fills the totals as well, hence the return.
  if (!((lines > 0 && !ManualPriceCleared) || AnyManualPrice())) {
    InitPricesFromPricelist();
    return;
  }
  if (!AnyManualPrice() && lines > 0) {
    // The unit field is filled even when just its total is shown, because the total is multiplied
    // from it.
    if (unitShown) SetPrice(*this, fUnitPriceWithTax, RoundToDecimals(decimals, withTax / lines));
    if (costShown)
      SetPrice(*this, fCostPriceWithTax, RoundToDecimals(decimals, costWithTax / lines));
    if (curShown) SetPrice(*this, fCurAmountWithTax, RoundToDecimals(decimals, curWithTax / lines));
  }
  const TDateTime from = row.DateFrom()->GetAsDateTime();
  const TDateTime to = row.DateTo()->GetAsDateTime();
  double ratio = 0;
  if (!company.GetEMResourceBookingDayRatio(from, to, row.GroupId()->GetAsString(),
                                            row.ResourceOwnerRecId()->GetAsInteger(), ratio)) {
    // Without a ratio from the company database the plain difference in days is used, so 36 hours
    // count as 1.5.
    ratio = to - from;
  }
  const double count = row.NumberOfResourcesReserved()->GetAsInteger();
  const auto total = [&](TvqField* totalField, TvqField* unit) {
    if (ge::Shown(totalField)) SetPrice(*this, totalField, unit->GetAsFloat() * count * ratio);
  };
  total(fTotalAmountWithTax, fUnitPriceWithTax);
  total(fTotalCostPriceWithTax, fCostPriceWithTax);
  total(fTotalCurAmountWithTax, fCurAmountWithTax);
}

// Leaves the fields untouched for a hotel booking, without a group or when either date is 0, and
// also when no price information comes back. Used by ComputePrices and directly after a change of
// group.
void TTableEMResourceBooking::InitPricesFromPricelist() {
  EMResourceBookingObject& row = *fObj;
  const TDateTime from = row.DateFrom()->GetAsDateTime();
  const TDateTime to = row.DateTo()->GetAsDateTime();
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking ||
      row.GroupId()->GetAsString().empty() || from == 0 || to == 0) {
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String currency = RowBooking().currencyCode;
  const int16_t decimals = static_cast<int16_t>(company.CurrencyDecimals(currency));
  const int32_t count = row.NumberOfResourcesReserved()->GetAsInteger();
  const std::unique_ptr<TItemPriceInfo> info = company.GetEMResourceBookingDefaultPrices(
      row.GroupId()->GetAsString(), row.ResourceOwnerRecId()->GetAsInteger(), from, to, count,
      currency, static_cast<TComboBox_PriceGroup>(row.PriceGroup()->GetAsInteger()), true);
  if (!info) return;
  const auto unit = [&](TvqField* field, double value) {
    if (ge::Shown(field)) SetPrice(*this, field, RoundToDecimals(decimals, value));
  };
  unit(fUnitPriceWithTax, info->UnitPriceWithTax);
  unit(fCostPriceWithTax, info->CostPriceWithTax);
  unit(fCurAmountWithTax, info->CurAmountWithTax);
  const auto total = [&](TvqField* field, double value) {
    // Multiplied by the count alone, unlike in ComputePrices: the days are taken to be in the
    // list's total already, so 200 for the period and 3 resources give 600.
    if (ge::Shown(field)) SetPrice(*this, field, count * value);
  };
  total(fTotalAmountWithTax, info->TotalAmountWithTax);
  total(fTotalCostPriceWithTax, info->TotalCostPriceWithTax);
  total(fTotalCurAmountWithTax, info->TotalCurAmountWithTax);
}

// Runs the rule for a price typed in. carry writes the other price, whose change event comes back
// through DoFieldChange; the guard stops it there, or unit and currency price would keep setting
// each other, and only the typed price gets its flag. The flag is raised before DoLookupFields, so
// prices computed from then on keep the typed value. carry may be null, as for the cost.
void TTableEMResourceBooking::CarryManualPrice(bool& manualFlag,
                                               const std::function<void()>& carry) {
  if (fInManuallyChangingPrice) return;
  fInManuallyChangingPrice = true;
  struct Release {
    bool& guard;
    ~Release() { guard = false; }
  } release{fInManuallyChangingPrice};
  if (carry) carry();
  manualFlag = true;
  ManualPriceCleared = false;
  DoLookupFields();
}

void TTableEMResourceBooking::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const auto groupFound = [&] {
    return company.EMResourceGroupExists(row.GroupId()->GetAsString(),
                                         row.ResourceOwnerRecId()->GetAsInteger(), false);
  };
  if (&field == row.GroupId()) {
    // Read through its text: an empty colour counts as none, however the file stores it.
    if (StrToIntDef(row.LabelColor()->GetAsString(), 0) == 0 && groupFound()) {
      // Defaults are taken here only while the row has no colour; a row with one keeps its options
      // until the post, which applies the new group's.
      TakeGroupDefaults();
    }
    InitPricesFromPricelist();
    DoLookupFields();
  } else if (&field == row.DateFrom() || &field == row.DateTo()) {
    if (groupFound()) {
      const TDateTime from = row.DateFrom()->GetAsDateTime();
      const TDateTime to = row.DateTo()->GetAsDateTime();
      const TDateTime fromDay = DateOf(from);
      const TDateTime toDay = DateOf(to);
      if (toDay < fromDay) {
        // Moves the end to the start's day and keeps its time of day: a start on the 10th at 14:00
        // with an end on the 8th at 16:00 gives the 10th at 16:00.
        row.DateTo()->SetAsDateTime(fromDay + (to - toDay));
      } else if (toDay == fromDay && from > to) {
        row.DateTo()->SetAsDateTime(from);
      }
    }
    DoLookupFields();
  } else if (&field == row.NumberOfResourcesReserved()) {
    DoLookupFields();
  } else if (DataChangeLocked() && (&field == fCostPriceWithTax || &field == fUnitPriceWithTax ||
                                    &field == fCurAmountWithTax)) {
    // Set by a rule, not typed in: no price was changed by hand.
  } else if (&field == fCostPriceWithTax) {
    CarryManualPrice(fCostPriceWithTaxManuallyChanged, nullptr);
  } else if (&field == fUnitPriceWithTax) {
    CarryManualPrice(fUnitPriceWithTaxManuallyChanged, [&] {
      const String currency = RowBooking().currencyCode;
      fCurAmountWithTax->SetAsFloat(
          RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(currency)),
                          company.ConvertCurrencySell(fUnitPriceWithTax->GetAsFloat(),
                                                      company.LocalCurrency(), currency, 0)));
    });
  } else if (&field == fCurAmountWithTax) {
    // The way back rounds to the company's decimals, where the unit price rule rounds to those of
    // the booking's currency.
    CarryManualPrice(fCurAmountManuallyChanged, [&] {
      fUnitPriceWithTax->SetAsFloat(RoundToDecimals(
          static_cast<int16_t>(company.CompanyDecimals()),
          company.ConvertCurrencySell(fCurAmountWithTax->GetAsFloat(), RowBooking().currencyCode,
                                      company.LocalCurrency(), 0)));
    });
  } else if (&field == row.PriceGroup()) {
    // The stored lines were priced for the former group, so ComputePrices has to pass them over.
    ManualPriceCleared = true;
    DoLookupFields();
  } else if (&field == row.PriceManuallyChanged()) {
    // Unticking forgets the typed prices and sets the stored lines aside, so ComputePrices turns
    // to the price list; ticking only refreshes the looked-up fields.
    if (!row.PriceManuallyChanged()->GetAsBoolean()) {
      fUnitPriceWithTaxManuallyChanged = false;
      fCostPriceWithTaxManuallyChanged = false;
      fCurAmountManuallyChanged = false;
      ManualPriceCleared = true;
    }
    DoLookupFields();
  }
}

}  // namespace brennic
