// The item's stock, limits, bar codes, vendors, usage and prices, read from the tables around it.
// Each query positions the shared tables itself and leaves them where it ends.
#include <functional>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/po_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/variation_collection.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_related_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/in/unit_tables.h"

namespace brennic {
namespace {

// These are index numbers. The stock index starts with the item and goes on to the warehouse, so a
// key of the item alone covers its rows in each warehouse.
constexpr int32_t kStockByItemAndWarehouse = 1;
constexpr int32_t kTransactionsByItemWarehouseDate = 4;
constexpr int32_t kByItemCode = 1;
constexpr int32_t kRecurringOrder = 3;

using inventory::Company;

Variant Str(const String& text) { return Variant::Str(text); }

}  // namespace

String TTableINItems::CurrentItemCode() const { return Obj()->ItemCode()->GetAsString(); }

// Hands visit the shared stock table standing on each accepted row; an empty inSideBounds accepts
// each warehouse. The visitor may read the row but must not move the table or change its index or
// range, since the loop goes on from wherever the table stands.
void TTableINItems::ForEachAcceptedStockRow(const TInsideBoundsFunction& inSideBounds,
                                            const std::function<void(TvqTable&)>& visit) {
  TvqTable& stock = Related().ItemWarehouses();
  stock.SetIndexNumber(kStockByItemAndWarehouse);
  stock.SetRange({Str(CurrentItemCode())});
  RestoreOnExit cancel([&stock] { stock.CancelRange(); });
  for (stock.First(); !stock.Eof(); stock.Next()) {
    const String warehouse = stock.vqFieldByName(u"Warehouse")->GetAsString();
    if (inSideBounds && !inSideBounds(*this, warehouse)) continue;
    visit(stock);
  }
}

// Works backwards from the present stock: it adds the Quantity of each accepted stock row and
// takes off the movements after dateTo. With 50 in stock now and later movements of +10 and -4,
// the result is 50 - 10 + 4 = 44. A zero dateTo gives 0, not the present stock.
double TTableINItems::FindInventOnHand(int32_t dateTo, const TInsideBoundsFunction& inSideBounds) {
  if (dateTo == 0) return 0;
  TvqTable& transactions = Related().Transactions();
  RestoreOnExit cancel([&transactions] { transactions.CancelRange(); });
  const String item = CurrentItemCode();
  double sum = 0;
  ForEachAcceptedStockRow(inSideBounds, [&](TvqTable& stock) {
    const String warehouse = stock.vqFieldByName(u"Warehouse")->GetAsString();
    sum += stock.vqFieldByName(u"Quantity")->GetAsFloat();
    transactions.SetIndexNumber(kTransactionsByItemWarehouseDate);
    // The lower bound is one past dateTo, so movements on dateTo itself stay in the figure. The
    // upper bound names only item and warehouse, which leaves the date open at the end.
    transactions.SetRange({Str(item), Str(warehouse), Variant::Integer(dateTo + 1)},
                          {Str(item), Str(warehouse)});
    for (transactions.First(); !transactions.Eof(); transactions.Next()) {
      sum -= transactions.vqFieldByName(u"Quantity")->GetAsFloat();
    }
  });
  return sum;
}

double TTableINItems::FindInventOnHand(int32_t dateTo, const String& wareHouse) {
  // Kept in a member because WarehouseInsideBounds reads it there, and it stays set after the
  // call. An empty code is compared like any other and does not stand for all warehouses.
  fWareHouseInsideBounds = wareHouse;
  return FindInventOnHand(dateTo, [this](TTableINItems&, const String& warehouse) {
    return WarehouseInsideBounds(warehouse);
  });
}

bool TTableINItems::WarehouseInsideBounds(const String& warehouse) const {
  return CompareTextIcelandic(warehouse, fWareHouseInsideBounds) == 0;
}

// The variation query takes off the movements after the date it is given, so it is given DateTo
// itself: both stock figures are the stock at the end of DateTo.
double TTableINItems::FindInventOnHandForVariations(int32_t dateTo,
                                                     const TInsideBoundsFunction& inSideBounds) {
  if (dateTo == 0) return 0;
  TvqDefaultDatabase& company = Company(*this);
  const String item = CurrentItemCode();
  double sum = 0;
  ForEachAcceptedStockRow(inSideBounds, [&](TvqTable& stock) {
    // The Quantity on the stock row is not used here, and a warehouse for which the query gives no
    // result adds nothing.
    const auto variations = company.InVentOnHandVariation(
        item, stock.vqFieldByName(u"Warehouse")->GetAsString(), dateTo, 0);
    if (variations) sum += variations->QuantitySum();
  });
  return sum;
}

// Sums the present stock over the warehouses open to hand computers. The walk goes over the
// warehouses because the flag is theirs, so stock under a code without a warehouse row is not
// counted. With 5 in a disabled warehouse and 7 and 3 in two others, the result is 10.
double TTableINItems::InventOnHandForHandcomputers() {
  TvqTable& warehouses = Related().Warehouses();
  TvqTable& stock = Related().ItemWarehouses();
  RestoreOnExit cancel([&stock] { stock.CancelRange(); });
  const String item = CurrentItemCode();
  double sum = 0;
  warehouses.SetIndexNumber(1);
  for (warehouses.First(); !warehouses.Eof(); warehouses.Next()) {
    if (warehouses.vqFieldByName(u"DisableInHandComputers")->GetAsBoolean()) continue;
    stock.SetIndexNumber(kStockByItemAndWarehouse);
    stock.SetRange({Str(item), Str(warehouses.vqFieldByName(u"Code")->GetAsString())});
    for (stock.First(); !stock.Eof(); stock.Next()) {
      sum += stock.vqFieldByName(u"Quantity")->GetAsFloat();
    }
  }
  return sum;
}

// On true the shared stock table stands on the row, and StockLimit and FindLocation read their
// field from there, so nothing may move the table in between. The range is cancelled first because
// one left by an earlier query could hide the row from Findkey.
bool TTableINItems::FindStockRow(const String& wareHouse) {
  TvqTable& stock = Related().ItemWarehouses();
  stock.CancelRange();
  stock.SetIndexNumber(kStockByItemAndWarehouse);
  return stock.Findkey({Str(CurrentItemCode()), Str(wareHouse)});
}

// Reads the same field name on the item and on its stock row. The row wins only when its value is
// positive: with 10 on the item, a row of 25 gives 25 and a row of 0 gives 10.
double TTableINItems::StockLimit(const String& wareHouse, const char16_t* field) {
  const double own = vqFieldByName(field)->GetAsFloat();
  if (wareHouse.empty() || !Company(*this).InWarehouseVisible() || !FindStockRow(wareHouse)) {
    return own;
  }
  const double row = Related().ItemWarehouses().vqFieldByName(field)->GetAsFloat();
  return IsPositiveAmount(row) ? row : own;
}

double TTableINItems::FindMinInventOnHand(const String& wareHouse) {
  return StockLimit(wareHouse, u"MinInventOnHand");
}

double TTableINItems::FindMaxInventOnHand(const String& wareHouse) {
  return StockLimit(wareHouse, u"MaxInventOnHand");
}

String TTableINItems::FindLocation(const String& wareHouse) {
  if (!FindStockRow(wareHouse)) return String();
  return Related().ItemWarehouses().vqFieldByName(u"ItemLocationInWarehouse")->GetAsString();
}

bool TTableINItems::ExistsInWarehouse(const String& wareHouse) {
  return Company(*this).ItemExistsInWarehouse(CurrentItemCode(), wareHouse);
}

// With count null this returns the field of the row at the zero-based number, or an empty string
// when there is no such row. Otherwise it walks all the item's rows and stores how many there are,
// ignoring number and field. With three bar codes, BarCodes(2) gives the third and BarCodes(3) an
// empty string.
String TTableINItems::NthRowField(TvqTable& table, int32_t number, const char16_t* field,
                                  int32_t* count) {
  table.SetIndexNumber(kByItemCode);
  table.SetRange({Str(CurrentItemCode())});
  RestoreOnExit cancel([&table] { table.CancelRange(); });
  int32_t at = 0;
  for (table.First(); !table.Eof(); table.Next(), ++at) {
    if (count == nullptr && at == number) return table.vqFieldByName(field)->GetAsString();
  }
  if (count != nullptr) *count = at;
  return String();
}

int32_t TTableINItems::BarCodesCount() {
  int32_t count = 0;
  NthRowField(Database()->RegisterLookupTable<TTableInBarCodeLookup>(), 0, u"BarCode", &count);
  return count;
}

String TTableINItems::BarCodes(int32_t number) {
  return NthRowField(Database()->RegisterLookupTable<TTableInBarCodeLookup>(), number,
                     u"BarCode", nullptr);
}

int32_t TTableINItems::VendorsCount() {
  int32_t count = 0;
  NthRowField(Related().ItemVendors(), 0, u"Vendor", &count);
  return count;
}

String TTableINItems::Vendors(int32_t number) {
  return NthRowField(Related().ItemVendors(), number, u"Vendor", nullptr);
}

// --- usage: each leaves its range on the shared table ---

bool TTableINItems::RangeHoldsRow(TvqTable& table, int32_t index,
                                  const std::vector<Variant>& key) {
  // The old range goes first, so that only the new key limits the rows. The table is left on the
  // first row of the new range, where HasUnfinishedRecurringOrder starts its walk.
  table.CancelRange();
  table.SetIndexNumber(index);
  table.SetRange(key);
  table.First();
  return !table.Eof();
}

bool TTableINItems::HasTransactions() {
  return RangeHoldsRow(tables::IntransTable(Company(*this)), 2, {Str(CurrentItemCode())});
}

bool TTableINItems::HasOpenSaleTransactions() {
  return RangeHoldsRow(tables::SoLineTable(Company(*this)), 4, {Str(CurrentItemCode())});
}

bool TTableINItems::IsInPurchaseOrder() {
  return RangeHoldsRow(tables::POLineTable(Company(*this)), 4, {Str(CurrentItemCode())});
}

bool TTableINItems::IsInPurchaseOrderJournal() {
  return RangeHoldsRow(tables::POPLineTable(Company(*this)), 4, {Str(CurrentItemCode())});
}

bool TTableINItems::HasUnfinishedRecurringOrder() {
  TvqTable& lines = tables::SoLineTable(Company(*this));
  if (!RangeHoldsRow(lines, 10, {Variant::Integer(kRecurringOrder), Str(CurrentItemCode())})) {
    return false;
  }
  const uint32_t today = UtcTodayRec();
  for (; !lines.Eof(); lines.Next()) {
    const uint32_t end = lines.vqFieldByName(u"RegistrationDateTo")->GetAsDate();
    // A zero end date means the order has no end, and one ending today, by the UTC date, still
    // counts as unfinished. If each line ended yesterday or earlier, the loop runs out and the
    // answer is false.
    if (end == 0 || end >= today) return true;
  }
  return false;
}

// Adds VAT at today's rate to the unit price: 200 with 24 percent gives 200 * 24 / 100 + 200 =
// 248. The currency code only chooses the number of decimals here, and rounding is done once, on
// the sum.
double TTableINItems::GetCalcPriceWithTax(const String& code, int32_t index) {
  TvqDefaultDatabase& company = Company(*this);
  const double price = GetUnitPrice(index).GetAsFloat();
  const double percent =
      company.GetVatPercent(Obj()->SalesTaxCode()->GetAsString(), UtcTodayRec());
  return RoundToDecimals(company.CurrencyDecimals(code), price * percent / 100 + price);
}

void TTableINItems::CreateItemInAllWarehouses(const String& aItemCode) {
  TvqDefaultDatabase& company = Company(*this);
  TvqTable& warehouses = Related().Warehouses();
  warehouses.SetIndexNumber(1);
  // Read first: making a stock row may move the shared warehouse table.
  std::vector<String> codes;
  for (warehouses.First(); !warehouses.Eof(); warehouses.Next()) {
    codes.push_back(warehouses.vqFieldByName(u"Code")->GetAsString());
  }
  for (const String& code : codes) company.CreateItemInWarehouse(aItemCode, code, u"#", u"#");
}

// --- the warehouse and customer filter ---

void TTableINItems::FilterWarehouse(const String& aWarehouse) {
  fWarehouseValue = aWarehouse;
  ApplyItemFilter();
}

// The old warehouse is cleared first, so an unknown sales person, or one who may change warehouse,
// ends with no warehouse filter. True means the items are now limited to the person's warehouse; a
// person tied to a blank warehouse gives false.
bool TTableINItems::FilterSalesPersonWarehouse(const String& salesperson) {
  TvqDefaultDatabase& company = Company(*this);
  fWarehouseValue.clear();
  if (company.SalesPersonExists(salesperson, false)) {
    auto& persons = company.RegisterLookupTable<TTableGeSalesPersonLookup>();
    persons.SetIndexNumber(1);
    if (persons.Findkey({Str(salesperson)}) &&
        !persons.Obj()->CanChangeWarehouse()->GetAsBoolean()) {
      fWarehouseValue = persons.Obj()->Warehouse()->GetAsString();
    }
  }
  ApplyItemFilter();
  return !fWarehouseValue.empty();
}

void TTableINItems::ApplyItemFilter() {
  if (fWarehouseValue.empty() && INARCustomerItemsCustomer.empty()) {
    OnFilterRecord = nullptr;
    return;
  }
  // The handler reads both values anew for each record, but whether it is set at all is decided
  // here, so this must run again when the first value is filled or the last one cleared.
  OnFilterRecord = [this](DataSetCore&, bool& accept) { FilterItemRecord(accept); };
}

// An item passes the warehouse part when it has a stock row there, whatever the quantity. The test
// moves the shared stock table, and the customer look-up runs only for items that got past it.
void TTableINItems::FilterItemRecord(bool& accept) {
  if (!fWarehouseValue.empty() && !FindStockRow(fWarehouseValue)) {
    accept = false;
    return;
  }
  accept = INARCustomerItemsCustomer.empty() ||
           Company(*this).INARCustomerItemsValidItem(INARCustomerItemsCustomer, CurrentItemCode());
}

}  // namespace brennic
