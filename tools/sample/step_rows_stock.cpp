// The stock of one item as a company with two warehouses keeps it: on hand in both warehouses
// (one left out of the totals), the movements behind it before and after a date, a confirmed
// order line that 353 adds to the undispatched quantity, and a serial number sold on a posted
// line, whose warranty end 435 gives the line's serial transaction. The other steps leave these
// rows alone, except that the rebuild of the sales totals (438) sums the posted line.
#include <cstdint>

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr char16_t kStockRowsItem[] = u"LAGERVARA";
constexpr char16_t kCountedWarehouse[] = u"AP";
constexpr char16_t kUncountedWarehouse[] = u"BR";
constexpr int32_t kSoldLine = 1;

// Warehouses are in use, so only the warehouses in the table without DisableInTotalSum count.
void StockControlNumbers(RecordImages& rows) {
  rows.push_back(ControlNumberRow(u"IN-WAREHOUSES", 1));
}

void Warehouses(RecordImages& rows) {
  for (const char16_t* code : {kCountedWarehouse, kUncountedWarehouse}) {
    rows.push_back(SampleRecord(SampleTable(u"INWHOUSE"))
                       .Text(u"Code", code)
                       .Text(u"Name", String(u"Lager ") + code)
                       .Flag(u"DisableInTotalSum", code == kUncountedWarehouse)
                       .Bytes());
  }
}

// 10 on hand in AP, 5 in BR; nothing undispatched before 353.
void StockItemWarehouses(RecordImages& rows) {
  const struct {
    const char16_t* warehouse;
    double quantity;
  } stock[] = {{kCountedWarehouse, 10}, {kUncountedWarehouse, 5}};
  for (const auto& s : stock) {
    rows.push_back(ModifiedBeforeSteps(u"INITMWH")
                       .Text(u"ItemCode", kStockRowsItem)
                       .Text(u"Warehouse", s.warehouse)
                       .Float(u"Quantity", s.quantity)
                       .Bytes());
  }
}

// The movements behind that stock: receipts of 8 into AP and 5 into BR early in February 2019,
// then after 28.02.2019 the sale of invoice 1010 (-1) and a receipt of 3 into AP.
void StockInventoryTransactions(RecordImages& rows) {
  const struct {
    int32_t origin, headId;
    const char16_t* warehouse;
    int month, day;
    double quantity;
  } movements[] = {
      {0, 0, kCountedWarehouse, 2, 5, 8},
      {0, 0, kUncountedWarehouse, 2, 6, 5},
      {3, kPostedHead1010, kCountedWarehouse, 3, 10, -1},
      {0, 0, kCountedWarehouse, 3, 15, 3},
  };
  for (const auto& m : movements) {
    rows.push_back(SampleRecord(SampleTable(u"INTRANS"))
                       .Integer(u"Origin", m.origin)
                       .Integer(u"HeadId", m.headId)
                       .Text(u"ItemCode", kStockRowsItem)
                       .Text(u"Warehouse", m.warehouse)
                       .Date(u"JournalDate", 2019, m.month, m.day)
                       .Float(u"Quantity", m.quantity)
                       .Float(u"CostPrice", 45)
                       .Float(u"CostAmount", 45 * m.quantity)
                       .Bytes());
  }
}

// A line of the confirmed order 3 (sales type 7).
void StockSalesOrderLines(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"SOLINE")
                     .Integer(u"HeadId", 3)
                     .Integer(u"SequenceNumber", 2)
                     .Integer(u"SalesType", 7)
                     .Text(u"ItemCode", kStockRowsItem)
                     .Text(u"Warehouse", kCountedWarehouse)
                     .Float(u"Quantity", 2)
                     .Bytes());
}

// The line of invoice 1010 that sold the serial number.
void StockPostedSalesLines(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"SOPLINE")
                     .Integer(u"HeadId", kPostedHead1010)
                     .Integer(u"SequenceNumber", kSoldLine)
                     .Integer(u"SalesType", 1)
                     .Text(u"ItemCode", kStockRowsItem)
                     .Text(u"Warehouse", kCountedWarehouse)
                     .Text(u"Customer", kSalesCustomer)
                     .Text(u"SalesPerson", u"JON")
                     .Date(u"InvoiceDate", 2019, 3, 10)
                     .Float(u"Quantity", 1)
                     .Float(u"UnitPrice", 80)
                     .Float(u"NetAmount", 80)
                     .Float(u"NetAmountWithTax", 100)
                     .Float(u"CostPrice", 45)
                     .Bytes());
}

// Sold on invoice 1010 already, so 416 keeps its sale.
void StockSerialNumbers(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"INSERIAL"))
                     .Text(u"ItemCode", kStockRowsItem)
                     .Text(u"SerialNumber", u"LV-1001")
                     .Text(u"Description", u"Lagervara nr. 1001")
                     .Integer(u"InvoiceNumber", 1010)
                     .Date(u"DateOfSale", 2019, 3, 10)
                     .Date(u"WarrantyEnd", 2021, 3, 10)
                     .Bytes());
}

// The serial transaction of the posted line, written without a warranty end.
void StockSerialLinks(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"INSERLTR"))
                     .Text(u"Description", u"Seld á reikningi 1010")
                     .Text(u"ItemCode", kStockRowsItem)
                     .Text(u"SerialNumber", u"LV-1001")
                     .Date(u"Date", 2019, 3, 10)
                     .Integer(u"LinkToTable", kPostedSalesLines)
                     .Integer(u"LinkToRecordId", kPostedHead1010)
                     .Integer(u"LinkToLineId", kSoldLine)
                     .Bytes());
}

constexpr TableRowsOf kStockCompanyRows[] = {
    {u"GECTRLN", StockControlNumbers}, {u"INWHOUSE", Warehouses},
    {u"INITMWH", StockItemWarehouses}, {u"INTRANS", StockInventoryTransactions},
    {u"SOLINE", StockSalesOrderLines}, {u"SOPLINE", StockPostedSalesLines},
    {u"INSERIAL", StockSerialNumbers}, {u"INSERLTR", StockSerialLinks},
};

}  // namespace

void AppendStockStepRows(const String& tableName, RecordImages& rows) {
  for (const TableRowsOf& t : kStockCompanyRows) {
    if (tableName == t.table) t.append(rows);
  }
}

}  // namespace brennic::sample
