// The sale line's prices while fields are edited: filled from the item, the prices without VAT
// from those with VAT, and the discount kept in step with its percentage or its amount.
//
// The conversions of an item's prices use the booking's rate; the two price-with-VAT changes use
// the line's own rate.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_table.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// A rate this close to 0 counts as 1.
double SaleLineRate(double rate) { return std::fabs(rate) < 0.0001 ? 1 : rate; }

}  // namespace

// The master table's current row goes first, since it needs no look-up. Without a master the
// booking is found by the line's record id, which moves the shared booking table to that row.
TTableEMBookingSaleLines::TCurrencyAndRate TTableEMBookingSaleLines::BookingCurrency() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TCurrencyAndRate result;
  TvqTable* booking = nullptr;
  if (MasterTable() != nullptr) {
    booking = MasterTable();
  } else {
    // A record id of 0 means that the line has no booking yet, and no look-up is made.
    const int32_t recordId = Obj()->BookingRecordId()->GetAsInteger();
    if (recordId != 0 && company.EMBookingExists(recordId, false)) {
      booking = &tables::EMBookingTable(company);
    }
  }
  if (booking != nullptr) {
    result.code = booking->vqFieldByName(u"CurrencyCode", true)->GetAsString();
    result.rate = booking->vqFieldByName(u"Exchange", true)->GetAsFloat();
  }
  // The code returned is the local currency when no booking is found or the booking has none, so
  // callers need not handle an empty code from here.
  if (result.code.empty()) result.code = company.LocalCurrency();
  // Callers divide by this rate. A stored 0 becomes 1, which leaves amounts unchanged instead of
  // dividing by zero.
  result.rate = SaleLineRate(result.rate);
  return result;
}

double TTableEMBookingSaleLines::LineRate() const {
  return SaleLineRate(Obj()->Exchange()->GetAsFloat());
}

// The shared items table must already stand on the line's item: the item code and prices are read
// from its current row. DoFieldChange ensures this by calling itemExists just before.
void TTableEMBookingSaleLines::FillPricesFromItem(const TCurrencyAndRate& booking,
                                                  int32_t priceLevel) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(company));
  const String itemCode = items.vqFieldByName(u"ItemCode", true)->GetAsString();
  const double price = items.GetUnitPrice(priceLevel).GetAsFloat();
  const double priceWithTax = items.GetUnitPriceWithTax(priceLevel).GetAsFloat();
  const String currency = row.CurrencyCode()->GetAsString();
  if (!currency.empty() && currency != company.LocalCurrency()) {
    // The item has its own price in the line's currency, so that price leads and the local one
    // follows from it: 100 at a booking rate of 140 gives 14000.
    if (items.HasCurrencyPrice(currency)) {
      const double foreign = company.InCurrencyUnitPrice(itemCode, currency, priceLevel);
      const double foreignWithTax =
          company.InCurrencyUnitPriceWithTax(itemCode, currency, priceLevel);
      row.ItemPriceForeign()->SetAsFloat(foreign);
      row.ItemPriceForeignWithTax()->SetAsFloat(foreignWithTax);
      row.ItemPrice()->SetAsFloat(foreign * booking.rate);
      row.ItemPriceWithTax()->SetAsFloat(foreignWithTax * booking.rate);
    } else {
      // Without such a price the local price leads and the conversion runs the other way: 14000 at
      // a rate of 140 gives 100.
      row.ItemPrice()->SetAsFloat(price);
      row.ItemPriceWithTax()->SetAsFloat(priceWithTax);
      row.ItemPriceForeign()->SetAsFloat(price / booking.rate);
      row.ItemPriceForeignWithTax()->SetAsFloat(priceWithTax / booking.rate);
    }
    return;
  }
  row.ItemPrice()->SetAsFloat(price);
  row.ItemPriceWithTax()->SetAsFloat(priceWithTax);
  row.ItemPriceForeign()->SetAsFloat(items.GetUnitPrice(1).GetAsFloat());
  row.ItemPriceForeignWithTax()->SetAsFloat(items.GetUnitPriceWithTax(1).GetAsFloat());
}

// Needs the shared items table on the line's item too, as the tax code comes from its current row.
// Both prices with VAT must be set before the call, because the local and the foreign net price
// are each worked out from their own.
void TTableEMBookingSaleLines::NetPricesFromPricesWithTax() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  const String taxCode =
      tables::InItemsTable(company).vqFieldByName(u"SalesTaxCode", true)->GetAsString();
  // One UTC day serves both calls, so the two net prices go by the same date.
  const auto today = static_cast<int32_t>(UtcTodayRec());
  row.ItemPrice()->SetAsFloat(
      company.ItemUnitPrice(row.ItemPriceWithTax()->GetAsFloat(), taxCode, today));
  row.ItemPriceForeign()->SetAsFloat(
      company.ItemUnitPrice(row.ItemPriceForeignWithTax()->GetAsFloat(), taxCode, today));
}

// With fromPercent the percentage leads and the discount amount with VAT is derived from it;
// otherwise the amount leads. The discount without VAT follows from the percentage in both cases.
void TTableEMBookingSaleLines::RecalculateDiscount(bool fromPercent) {
  // The writes below can come back here through DoFieldChange: storing the amount would ask for a
  // new percentage, and the other way round. The flag ends that circle at the first step.
  if (fInDiscountChange) return;
  struct Reentry {
    bool& flag;
    // Clearing the flag in a destructor also covers an exception; a flag left set would stop every
    // later recalculation on this object.
    ~Reentry() { flag = false; }
  } reentry{fInDiscountChange};
  fInDiscountChange = true;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  const String currency = row.CurrencyCode()->GetAsString();
  // Prices and rounding are taken together from one currency, so a foreign line's discount is in
  // its own currency.
  const bool foreign = company.IsForeignCurrency(currency);
  const double price = (foreign ? row.ItemPriceForeign() : row.ItemPrice())->GetAsFloat();
  const double priceWithTax =
      (foreign ? row.ItemPriceForeignWithTax() : row.ItemPriceWithTax())->GetAsFloat();
  const auto decimals =
      static_cast<int16_t>(foreign ? company.CurrencyDecimals(currency) : company.CompanyDecimals());
  const double quantity = row.Quantity()->GetAsFloat();
  if (fromPercent) {
    const double percent = row.ItemDiscountPercent()->GetAsFloat();
    // Quantity 3 at 1240 with 10 percent gives a discount of 372.
    row.ItemDiscountWithTax()->SetAsFloat(
        RoundToDecimals(decimals, quantity * priceWithTax * percent / 100));
  } else {
    const double gross = quantity * priceWithTax;
    // With no price or no quantity there is nothing to divide by, and the percentage keeps its
    // value.
    if (!IsZeroAmount(priceWithTax) && !IsZeroAmount(gross)) {
      // A discount of 1000 on 3 at 1000 is stored as 33.33 percent.
      row.ItemDiscountPercent()->SetAsFloat(
          RoundToDecimals(2, row.ItemDiscountWithTax()->GetAsFloat() / gross * 100));
    }
  }
  // Uses the percentage as stored, after its rounding: 3 at 800 without VAT and 33.33 percent
  // gives 799.92, not 800. The result itself is not rounded.
  row.ItemDiscount()->SetAsFloat(quantity * price * row.ItemDiscountPercent()->GetAsFloat() / 100);
}

void TTableEMBookingSaleLines::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (SkipDoFieldChange) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  const TCurrencyAndRate booking = BookingCurrency();
  int32_t priceGroup = 0;
  const String customer = row.Customer()->GetAsString();
  if (!customer.empty() && company.CustomerExists(customer, false)) {
    priceGroup = tables::ARCustomerTable(company).vqFieldByName(u"PriceGroup", true)->GetAsInteger();
  }
  // Price levels start at 1: no known customer, or price group 0, gives level 1, and group 2 gives
  // level 3.
  const int32_t priceLevel = priceGroup + 1;
  const String itemCode = row.ItemCode()->GetAsString();
  // Besides answering, the call puts the shared items table on the line's item, which the price
  // methods rely on. Call it directly before them, even where the item is known to exist.
  auto itemExists = [&] { return !itemCode.empty() && company.ItemCodeExists(itemCode, false); };

  if (&field == row.ItemCode()) {
    const bool found = itemExists();
    if (found) {
      FillPricesFromItem(booking, priceLevel);
    } else {
      row.ItemPrice()->SetAsFloat(0);
      row.ItemPriceWithTax()->SetAsFloat(0);
    }
    // Only a zero quantity is filled in; one already entered survives a change of item.
    if (IsZeroAmount(row.Quantity()->GetAsFloat())) row.Quantity()->SetAsFloat(1);
    // The item's second name is used when the booking, not the line, is in a foreign currency. An
    // empty second name falls back to the first.
    const String second = found && company.IsForeignCurrency(booking.code)
                              ? company.ItemCodeName2(itemCode)
                              : String();
    row.ItemDescription()->SetAsString(second.empty() ? company.ItemCodeName(itemCode) : second);
  } else if (&field == row.ItemPriceWithTax()) {
    // The other currency's price is brought in line first, since the net prices need both: 14000
    // at a line rate of 140 gives 100. The discount comes last because it uses the new prices.
    row.ItemPriceForeignWithTax()->SetAsFloat(row.ItemPriceWithTax()->GetAsFloat() / LineRate());
    if (itemExists()) NetPricesFromPricesWithTax();
    RecalculateDiscount(true);
  } else if (&field == row.ItemPriceForeignWithTax()) {
    row.ItemPriceWithTax()->SetAsFloat(row.ItemPriceForeignWithTax()->GetAsFloat() * LineRate());
    if (itemExists()) NetPricesFromPricesWithTax();
    RecalculateDiscount(true);
  } else if (&field == row.Quantity() || &field == row.ItemDiscountPercent()) {
    RecalculateDiscount(true);
  } else if (&field == row.ItemDiscountWithTax()) {
    RecalculateDiscount(false);
  } else if (&field == row.CurrencyCode()) {
    const String code = UpperCase(row.CurrencyCode()->GetAsString());
    row.CurrencyCode()->SetAsString(code);
    // A line in the booking's own currency takes the rate stored on the booking, so both convert
    // alike even if today's rate differs.
    const bool masterCurrency =
        MasterTable() != nullptr &&
        CompareTextIcelandic(code, MasterTable()->vqFieldByName(u"CurrencyCode", true)
                                       ->GetAsString()) == 0;
    // The local currency's selling rate is 1 by definition (a rate is divided by the local
    // currency's own): no rate row is read for it.
    double rate = 1;
    if (masterCurrency) {
      rate = MasterTable()->vqFieldByName(u"Exchange", true)->GetAsFloat();
    } else if (!company.IsLocalCurrency(code)) {
      rate = company.CurrencyRateSell(code, UtcTodayRec());
    }
    row.Exchange()->SetAsFloat(rate);
    if (itemExists()) FillPricesFromItem(booking, priceLevel);
    RecalculateDiscount(true);
  } else if (&field == row.Exchange()) {
    if (itemExists()) FillPricesFromItem(booking, priceLevel);
  }
}

}  // namespace brennic
