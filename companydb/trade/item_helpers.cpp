// Item prices with and without VAT, item fields and the items an inventory journal takes.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {
namespace {

// A price this close to 0 counts as zero, so a tiny remainder from earlier arithmetic is handled
// like an exact 0.
constexpr double kZeroPrice = 1e-12;
// Lower bound for the divisor 1 + VAT/100. A rate of about -100 % brings the divisor near 0, and
// dividing by it would blow the price up.
constexpr double kSmallestFactor = 0.0001;
// PERSISTENT: item classes, the bill type of a produced item and the reason-code group type.
constexpr int32_t kStockItem = 0, kBillOfMaterialItem = 4;
constexpr int32_t kProducedItemBill = 0;
constexpr int32_t kReasonCodeGroups = 28;

bool IsZeroPrice(double price) { return std::fabs(price) <= kZeroPrice; }

}  // namespace

// Adds the VAT and rounds to the company's decimals: 100 at 24 % gives 100 + 100 * 24 / 100 = 124.
// A zero price goes back as it came, before the VAT lookup and unrounded.
double TvqDefaultDatabase::ItemUnitPriceWithTax(double unitPrice, const String& taxCode,
                                               int32_t aDate) {
  if (IsZeroPrice(unitPrice)) return unitPrice;
  const double vat = GetVatPercent(taxCode, static_cast<uint32_t>(aDate));
  return RoundToDecimals(static_cast<int16_t>(CompanyDecimals()),
                         unitPrice + unitPrice * vat / 100);
}

// Takes the VAT out by division: 124 at 24 % gives 124 / 1.24 = 100. The result is not rounded, so
// a caller that needs fixed decimals has to round it.
double TvqDefaultDatabase::ItemUnitPrice(double unitPriceWithTax, const String& taxCode,
                                         int32_t aDate) {
  if (IsZeroPrice(unitPriceWithTax)) return unitPriceWithTax;
  const double factor = GetVatPercent(taxCode, static_cast<uint32_t>(aDate)) / 100 + 1;
  return std::fabs(factor) >= kSmallestFactor ? unitPriceWithTax / factor : unitPriceWithTax;
}

String TvqDefaultDatabase::ItemSalesTaxCode(const String& itemCode) {
  // The read below does no lookup of its own; it relies on this call to put the items table on the
  // item's row.
  if (!ItemCodeExists(itemCode, false)) return String();
  return lookups::FieldText(tables::InItemsTable(*this), u"SalesTaxCode");
}

double TvqDefaultDatabase::ItemCurrentCostPrice(const String& itemCode) {
  if (!ItemCodeExists(itemCode, false)) return 0;
  return lookups::FieldFloat(tables::InItemsTable(*this), u"CostPrice");
}

String TvqDefaultDatabase::ItemLocation(const String& itemCode, const String& wareHouse) {
  if (!ItemCodeExists(itemCode, false)) return String();
  // Read first because it is the fallback, both when warehouses are not visible and when the item
  // has no row in the warehouse. Once such a row exists its location is returned, even an empty
  // one.
  const String own = lookups::FieldText(tables::InItemsTable(*this), u"ItemLocationInWarehouse");
  if (!InWarehouseVisible()) return own;
  const String warehouse = wareHouse.empty() ? GetDefaultWareHouse() : wareHouse;
  if (!InItemWarehouseExists(itemCode, warehouse)) return own;
  return lookups::FieldText(tables::InItemWarehouseTable(*this), u"ItemLocationInWarehouse");
}

// A stock item passes without a bill lookup. A bill-of-material item passes only when its bill
// type is that of a produced item, and other classes are refused.
bool TvqDefaultDatabase::LegalInputJournalItem(const String& itemCode, int32_t itemClass) {
  if (itemClass == kStockItem) return true;
  if (itemClass != kBillOfMaterialItem) return false;
  return InBomType(itemCode) == kProducedItemBill;
}

bool TvqDefaultDatabase::InReasonCodeNotMoveToPoJournal(const String& code) {
  if (code.empty()) return false;
  TvqTable& groups = tables::GeGroupsTable(*this);
  // The key is the group type and then the code, so a code that exists only under another group
  // type is not found and gives false.
  if (!lookups::FindExact(groups, 1, {Variant::Integer(kReasonCodeGroups), Variant::Str(code)})) {
    return false;
  }
  return lookups::FieldBoolean(groups, u"NotMoveToPoJournal");
}

}  // namespace brennic
