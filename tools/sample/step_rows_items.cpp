// Two items of the old sample company that no release stamped as modified: one without a stock
// row whose cost price with VAT does not follow its cost price and VAT code, and one stocked in
// the counted warehouse (a stamped row). Step 437 stamps them through a plain table, so neither the cost price
// with VAT is recomputed nor a stock row made; the item's own post does both.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

SampleRecord UnstampedItem(const String& code) {
  SampleRecord record(SampleTable(u"INITEMS"));
  record.TimeStamp(u"RecordCreated", kItemCreated)
      .Text(u"RecordCreator", u"Gudrun")
      .Text(u"ItemCode", code)
      .Text(u"Description", u"Ostimplud " + code)
      .Integer(u"ItemClass", 0)
      .Text(u"UnitCode", u"STK")
      .Text(u"SalesTaxCode", kSampleItemTaxCode)
      .Text(u"SalesLedgerCode", u"S001")
      .Text(u"PurchaseLedgerCode", u"I001")
      .Integer(u"CostMethod", 2)
      .Float(u"UnitQuantity", 1);
  return record;
}

}  // namespace

void AppendUnstampedItemStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"INITEMS") {
    rows.push_back(UnstampedItem(kSampleUnstockedItem)
                       .Float(u"CostPrice", kSampleUnstockedItemCost)
                       .Float(u"CostPriceWTax", kSampleUnstockedItemStaleCostWTax)
                       .Bytes());
    rows.push_back(UnstampedItem(kSampleStockedItem)
                       .Float(u"CostPrice", 100)
                       .Float(u"CostPriceWTax", 124)
                       .Bytes());
  } else if (tableName == u"INITMWH") {
    rows.push_back(SampleRecord(SampleTable(tableName))
                       .TimeStamp(u"RecordModified", kItemCreated)
                       .Text(u"ItemCode", kSampleStockedItem)
                       .Text(u"Warehouse", u"AP")
                       .Float(u"Quantity", 3)
                       .Bytes());
  }
}

}  // namespace brennic::sample
