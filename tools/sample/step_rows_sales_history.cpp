// A year of sales of one item, as the sales history reads it: a customer of its own and an item
// sold on five posted invoices between December 2018 and December 2019, three to that customer
// and two to another, and an open invoice line of the item. The lines carry the VAT percent of
// their tax code and no modified stamp, so 437 stamps them from their creation (through plain
// tables: no line rule runs) and 438 sums the posted ones into the rebuilt sales totals.
#include <cstdint>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr char16_t kHistoryItem[] = u"SAGAVARA";
// Customer numbers are stored right-justified in 12 characters.
constexpr char16_t kOwnCustomer[] = u"         700";
constexpr char16_t kOtherCustomer[] = u"         500";
// The five posted heads of the sales step rows come first: these are records 6 to 10.
constexpr int32_t kFirstHead = 6;
constexpr int32_t kHistoryOpenHead = 1;  // a sales-order head of the sales step rows
constexpr char16_t kTaxCode[] = u"6";  // "Útskattur 24%", which no VAT step changes
constexpr double kTaxPercent = 24;
constexpr double kUnitPrice = 250, kCostPrice = 140;

struct Sale {
  int32_t invoice;
  const char16_t* customer;
  int year, month, day;
  double quantity;
};
constexpr Sale kSales[] = {
    {2001, kOwnCustomer, 2018, 12, 15, 1},  // more than twelve months before December 2019
    {2002, kOwnCustomer, 2019, 1, 10, 3},
    {2003, kOtherCustomer, 2019, 6, 20, 5},
    {2004, kOtherCustomer, 2019, 11, 5, 2},
    {2005, kOwnCustomer, 2019, 12, 12, 4},
};

void HistoryCustomer(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"ARCUST")
                     .Text(u"Number", kOwnCustomer)
                     .Text(u"Name", u"Fastakaupandi")
                     .Bytes());
}

void Item(RecordImages& rows) {
  rows.push_back(ModifiedBeforeSteps(u"INITEMS")
                     .Text(u"ItemCode", kHistoryItem)
                     .Text(u"Description", u"Vara med solusogu")
                     .Text(u"SalesTaxCode", kTaxCode)
                     .Float(u"UnitPrice1", kUnitPrice)
                     .Float(u"CostPrice", kCostPrice)
                     .Bytes());
}

void HistoryPostedHeads(RecordImages& rows) {
  for (const Sale& s : kSales) {
    rows.push_back(ModifiedBeforeSteps(u"SOPHEAD")
                       .Integer(u"InvoiceNumber", s.invoice)
                       .Integer(u"TypeOfSalesOrder", 0)
                       .Text(u"Customer", s.customer)
                       .Date(u"InvoiceDate", s.year, s.month, s.day)
                       .Bytes());
  }
}

// A line of the item without a modified stamp, created at noon of its date by Gudrun.
SampleRecord UnstampedLine(const char16_t* table, int32_t headId, int32_t sequence,
                           const char16_t* customer, int year, int month, int day,
                           double quantity) {
  const double net = quantity * kUnitPrice;
  SampleRecord row(SampleTable(table));
  row.TimeStamp(u"RecordCreated", EncodeDate(year, month, day) + 0.5)
      .Text(u"RecordCreator", u"Gudrun")
      .Integer(u"HeadId", headId)
      .Integer(u"SequenceNumber", sequence)
      .Integer(u"SalesType", 1)
      .Text(u"ItemCode", kHistoryItem)
      .Text(u"Warehouse", u"AP")
      .Text(u"Customer", customer)
      .Text(u"SalesPerson", u"JON")
      .Date(u"InvoiceDate", year, month, day)
      .Text(u"TaxCode", kTaxCode)
      .Float(u"TaxPercent", kTaxPercent)
      .Float(u"Quantity", quantity)
      .Float(u"UnitPrice", kUnitPrice)
      .Float(u"UnitPriceWithTax", kUnitPrice * (1 + kTaxPercent / 100))
      .Float(u"CostPrice", kCostPrice)
      .Float(u"NetAmount", net)
      .Float(u"NetAmountWithTax", net * (1 + kTaxPercent / 100));
  return row;
}

void HistoryPostedLines(RecordImages& rows) {
  int32_t headId = kFirstHead;
  for (const Sale& s : kSales) {
    rows.push_back(
        UnstampedLine(u"SOPLINE", headId++, 1, s.customer, s.year, s.month, s.day, s.quantity)
            .Bytes());
  }
}

void HistoryOpenLines(RecordImages& rows) {
  rows.push_back(
      UnstampedLine(u"SOLINE", kHistoryOpenHead, 50, kOwnCustomer, 2019, 12, 20, 6).Bytes());
}

constexpr TableRowsOf kHistoryCompanyRows[] = {
    {u"ARCUST", HistoryCustomer},     {u"INITEMS", Item},
    {u"SOPHEAD", HistoryPostedHeads}, {u"SOPLINE", HistoryPostedLines},
    {u"SOLINE", HistoryOpenLines},
};

}  // namespace

void AppendSalesHistoryStepRows(const String& tableName, RecordImages& rows) {
  for (const TableRowsOf& t : kHistoryCompanyRows) {
    if (tableName == t.table) t.append(rows);
  }
}

}  // namespace brennic::sample
