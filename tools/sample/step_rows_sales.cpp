// The step rows of the sales, inventory and serial-number steps. Rows of the tables whose
// modified stamps a later step fills carry a stamp of their own, so that only the step they are
// written for changes them.
#include <cstdint>
#include <vector>

#include "platform/exception.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Table ids that serial-number transactions link to, beside kPostedSalesLines.
constexpr int32_t kInventoryTransactions = 9227;
constexpr int32_t kMissingRecord = 99999;

// Rows of other tables point at these by record id, so they are the first rows of their tables
// and get the ids 1, 2, ... in the order written.
void ExpectFirstRows(const String& table, const RecordImages& rows) {
  if (!rows.empty()) throw Exception(u"the sales step rows must be the first of " + table);
}

// The posted sales heads (ids 1 to 5) behind the serial-number links and the invoiced inventory
// transactions. TypeOfSalesOrder: 0 debit, 1 credit, 3 reversal, 4 reversed credit.
struct SalesPostedHead {
  int32_t invoice, type, month, day;
};
constexpr SalesPostedHead kPostedHeads[] = {
    {1001, 0, 2, 1}, {1002, 4, 2, 2}, {1003, 3, 2, 3}, {1004, 1, 2, 4}, {1010, 0, 3, 10},
};
enum PostedHeadId { kDebit1001 = 1, kReversedCredit1002, kReversal1003, kCredit1004, kDebit1010 };

void SalesPostedHeads(RecordImages& rows) {
  ExpectFirstRows(u"SOPHEAD", rows);
  for (const SalesPostedHead& h : kPostedHeads) {
    rows.push_back(ModifiedBeforeSteps(u"SOPHEAD")
                       .Integer(u"InvoiceNumber", h.invoice)
                       .Integer(u"TypeOfSalesOrder", h.type)
                       .Date(u"InvoiceDate", 2019, h.month, h.day)
                       .Bytes());
  }
}

// Inventory transactions. The first ones (ids 1 to 4) are invoiced stock movements that the
// serial-number links of 344 point at (Origin 3 sales invoice, 11 project invoice, 5 journal).
// Then those that go to the sales totals: 252 adds the "Kvarnix" ones, the rebuild of 438 starts
// from nothing and adds the "Torvane" ones (reversed quantity, cost price as the unit price,
// sales amount as net amount; a head id shares the invoice counters with the posted lines).
enum TransactionId { kDebitOut = 1, kReversedCreditIn, kReversalOut, kProjectCreditOut, kJournal };

struct SalesTransaction {
  int32_t origin, headId;
  const char16_t* text;
  const char16_t* item;
  int month, day;
  double quantity, costPrice, costAmount, salesAmount;
};
constexpr SalesTransaction kTransactions[] = {
    {3, kDebit1001, u"", u"SN-VARA", 2, 1, -1, 40, -40, 90},
    {3, kReversedCredit1002, u"", u"SN-VARA", 2, 2, 1, 40, 40, -90},
    {3, kReversal1003, u"", u"SN-VARA", 2, 3, -1, 40, -40, 90},
    {11, kCredit1004, u"", u"SN-VARA", 2, 4, 1, 40, 40, -90},
    {5, kDebit1001, u"", u"SN-VARA", 2, 5, 1, 40, 40, 0},  // a journal: no invoice
    {0, 0, u"Kvarnix", u"C3", 5, 6, -1, 8, -8, 20},
    {0, 0, u"Kvarnix", u"A1", 3, 25, -2, 30, -60, 100},
    {0, 0, u"Torvane", u"A1", 3, 25, -3, 30, -90, 150},
    {0, 12, u"Torvane", u"B2", 4, 2, -2, 6, -12, 30},
    {0, 0, u"Afhending", u"A1", 3, 26, -4, 30, -120, 0},  // any other text: no totals
};

void InventoryTransactions(RecordImages& rows) {
  ExpectFirstRows(u"INTRANS", rows);
  for (const SalesTransaction& t : kTransactions) {
    rows.push_back(SampleRecord(SampleTable(u"INTRANS"))
                       .Integer(u"Origin", t.origin)
                       .Integer(u"HeadId", t.headId)
                       .Text(u"Text", t.text)
                       .Text(u"ItemCode", t.item)
                       .Text(u"Warehouse", u"AP")
                       .Text(u"Customer", kSalesCustomer)
                       .Date(u"JournalDate", 2019, t.month, t.day)
                       .Float(u"Quantity", t.quantity)
                       .Float(u"CostPrice", t.costPrice)
                       .Float(u"CostAmount", t.costAmount)
                       .Float(u"SalesAmount", t.salesAmount)
                       .Bytes());
  }
}

// Posted sales lines that the rebuild of the sales totals (438) sums, in their key order
// (head, sequence). Head 12 is not a posted head: the totals count head numbers as they are.
constexpr SamplePostedSalesLine kSalesPostedLines[] = {
    {11, 1, u"A1", 3, 31, 2, 100, 124, 5, 30, 52.5, 4},
    {11, 2, u"A1", 3, 15, 1, 50, 62, 0, 30, 50, 0},
    {11, 3, u"A1", 4, 1, 1, 60, 75, 0, 30, 60, 0},
    {12, 1, u"B2", 3, 20, 4, 40, 50, 0, 6, 10, 0},
    {12, 2, u"A1", 3, 20, 1, 25, 31, 0, 30, 25, 0},
    {13, 1, u"A1", 4, 10, -1, -50, -62, 0, 30, 50, 0},  // a credit line goes in as it is
};

// A sales line of the posted or the open lines (one record layout), keyed by head and sequence.
SampleRecord SalesLine(const char16_t* table, int32_t headId, int32_t sequence, int32_t salesType,
                       const char16_t* item, const char16_t* warehouse, double quantity) {
  SampleRecord row = ModifiedBeforeSteps(table);
  row.Integer(u"HeadId", headId).Integer(u"SequenceNumber", sequence);
  row.Integer(u"SalesType", salesType).Text(u"ItemCode", item).Text(u"Warehouse", warehouse);
  row.Float(u"Quantity", quantity);
  return row;
}

void PostedSalesLines(RecordImages& rows) {
  for (const SamplePostedSalesLine& l : kSalesPostedLines)
    rows.push_back(SamplePostedSalesLineRow(l));
}

// Sales-order heads 1 to 3; 410 keeps the lines that name them.
void SalesOrderHeads(RecordImages& rows) {
  ExpectFirstRows(u"SOHEAD", rows);
  for (int32_t order = 1; order <= 3; ++order) {
    rows.push_back(ModifiedBeforeSteps(u"SOHEAD")
                       .Integer(u"SalesType", 7)
                       .Integer(u"InvoiceNumber", order)
                       .Bytes());
  }
}

// Sales-order lines: 353 adds the quantities of the confirmed orders' lines (sales type 7) to
// their item-warehouse rows, also of lines that 410 deletes afterwards because their head
// (9001, 9005) is gone; the lines of heads 1 to 3 stay, also those written out of head order.
struct SalesOrderLine {
  int32_t headId, sequence, salesType;
  const char16_t* item;
  const char16_t* warehouse;
  double quantity;
};
constexpr SalesOrderLine kSalesOrderLines[] = {
    {3, 1, 7, u"A1", u"AP", 2},    {1, 1, 7, u"A1", u"AP", 3},    {1, 2, 7, u"A1", u"BR", 4},
    {2, 1, 1, u"B2", u"AP", 9},  // an invoice line, not a confirmed order
    {2, 2, 7, u"C3", u"AP", 6},  // no item-warehouse row
    {9001, 1, 7, u"A1", u"AP", 5}, {9001, 2, 1, u"B2", u"AP", 1}, {9001, 3, 7, u"A1", u"BR", 0.5},
    {9005, 1, 1, u"B2", u"AP", 2},
};

void SalesOrderLineRows(RecordImages& rows) {
  for (const SalesOrderLine& l : kSalesOrderLines) {
    rows.push_back(
        SalesLine(u"SOLINE", l.headId, l.sequence, l.salesType, l.item, l.warehouse, l.quantity)
            .Bytes());
  }
}

// Item-warehouse rows with an undispatched quantity stored before 353 adds to it.
void SalesItemWarehouses(RecordImages& rows) {
  const struct {
    const char16_t* item;
    const char16_t* warehouse;
    double undispatched;
  } stock[] = {{u"A1", u"AP", 5}, {u"A1", u"BR", 0}, {u"B2", u"AP", 1}};
  for (const auto& s : stock) {
    rows.push_back(ModifiedBeforeSteps(u"INITMWH")
                       .Text(u"ItemCode", s.item)
                       .Text(u"Warehouse", s.warehouse)
                       .Float(u"QuantityUndispatchedSalesOrder", s.undispatched)
                       .Bytes());
  }
}

// Serial numbers: 416 brings the invoice in line with the posted heads its links name (the
// SER- ones), 435 copies a warranty end to the links without one (the GAR- ones).
void SalesSerialNumbers(RecordImages& rows) {
  const struct {
    const char16_t* serial;
    int32_t invoice;
    int month, day;  // of the sale; 0: none
    int warrantyYear;
  } serials[] = {
      {u"SER-SOLD", 0, 0, 0, 0},
      {u"SER-SOLD-LATER", 1001, 2, 1, 0},
      {u"SER-OLDER-SALE", 1010, 3, 10, 0},
      {u"SER-RETURNED", 1001, 2, 1, 0},
      {u"SER-RETURN-BELOW", 1010, 3, 10, 0},
      {u"SER-RETURNED-THEN-SOLD", 1002, 2, 2, 0},
      {u"SER-OTHER-LINKS", 1001, 2, 1, 0},
      {u"GAR-END", 0, 0, 0, 2021},
      {u"GAR-NONE", 0, 0, 0, 0},
  };
  for (const auto& s : serials) {
    SampleRecord row(SampleTable(u"INSERIAL"));
    row.Text(u"ItemCode", u"SN-VARA").Text(u"SerialNumber", s.serial);
    row.Integer(u"InvoiceNumber", s.invoice);
    if (s.month != 0) row.Date(u"DateOfSale", 2019, s.month, s.day);
    if (s.warrantyYear != 0) row.Date(u"WarrantyEnd", s.warrantyYear, 12, 31);
    rows.push_back(row.Bytes());
  }
}

// Serial-number transactions, each named by its Description. 344 sets the status that the
// invoice behind a link to an inventory transaction calls for (1 out of stock for a debit or a
// reversed credit, 2 into stock otherwise), 0 on links elsewhere and on transactions that no
// numbered invoice made; 416 and 435 read the others.
struct SerialLink {
  const char16_t* description;
  const char16_t* item;
  const char16_t* serial;
  int32_t table, recordId, status;
  int warrantyYear;  // 0: none
};
constexpr SerialLink kSerialLinks[] = {
    // 344: the statuses. The serials are not registered, so 416 and 435 pass them over.
    {u"344 reversed credit in", u"SN-VARA", u"S344-1", kInventoryTransactions, kReversedCreditIn, 2,
     0},
    {u"344 reversal out", u"SN-VARA", u"S344-2", kInventoryTransactions, kReversalOut, 1, 0},
    {u"344 posted line", u"SN-VARA", u"S344-3", kPostedSalesLines, kDebit1001, 2, 0},
    {u"344 debit out", u"SN-VARA", u"S344-4", kInventoryTransactions, kDebitOut, 1, 0},
    {u"344 project credit out", u"SN-VARA", u"S344-5", kInventoryTransactions, kProjectCreditOut, 1,
     0},
    {u"344 journal", u"SN-VARA", u"S344-6", kInventoryTransactions, kJournal, 2, 0},
    {u"344 transaction missing", u"SN-VARA", u"S344-7", kInventoryTransactions, kMissingRecord, 1,
     0},
    // 416: oldest link first; the step walks them newest first.
    {u"416 sold", u"SN-VARA", u"SER-SOLD", kPostedSalesLines, kDebit1001, 0, 0},
    {u"416 sold later", u"SN-VARA", u"SER-SOLD-LATER", kPostedSalesLines, kDebit1010, 0, 0},
    {u"416 older sale", u"SN-VARA", u"SER-OLDER-SALE", kPostedSalesLines, kDebit1001, 0, 0},
    {u"416 credited", u"SN-VARA", u"SER-RETURNED", kPostedSalesLines, kCredit1004, 0, 0},
    {u"416 credit below", u"SN-VARA", u"SER-RETURN-BELOW", kPostedSalesLines, kCredit1004, 0, 0},
    {u"416 sale", u"SN-VARA", u"SER-RETURNED-THEN-SOLD", kPostedSalesLines, kDebit1001, 0, 0},
    {u"416 credit", u"SN-VARA", u"SER-RETURNED-THEN-SOLD", kPostedSalesLines, kCredit1004, 0, 0},
    {u"416 stock", u"SN-VARA", u"SER-OTHER-LINKS", kInventoryTransactions, kMissingRecord, 0, 0},
    {u"416 head missing", u"SN-VARA", u"SER-OTHER-LINKS", kPostedSalesLines, kMissingRecord, 0, 0},
    // 435: the serial's warranty end goes to links of the same item and serial without one.
    {u"435 without end", u"SN-VARA", u"GAR-END", 0, 0, 0, 0},
    {u"435 own end", u"SN-VARA", u"GAR-END", 0, 0, 0, 2020},
    {u"435 other item", u"SN-ANNAD", u"GAR-END", 0, 0, 0, 0},
    {u"435 serial without end", u"SN-VARA", u"GAR-NONE", 0, 0, 0, 0},
};

void SalesSerialLinks(RecordImages& rows) {
  for (const SerialLink& l : kSerialLinks) {
    SampleRecord row(SampleTable(u"INSERLTR"));
    row.Text(u"Description", l.description).Text(u"ItemCode", l.item);
    row.Text(u"SerialNumber", l.serial).Integer(u"LinkToTable", l.table);
    row.Integer(u"LinkToRecordId", l.recordId).Integer(u"IntransStatus", l.status);
    if (l.warrantyYear != 0) row.Date(u"WarrantyEnd", l.warrantyYear, 6, 30);
    rows.push_back(row.Bytes());
  }
}

}  // namespace

std::vector<uint8_t> SamplePostedSalesLineRow(const SamplePostedSalesLine& l) {
  return SalesLine(u"SOPLINE", l.headId, l.sequence, 1, l.item, u"AP", l.quantity)
      .Text(u"Customer", kSalesCustomer)
      .Text(u"SalesPerson", u"JON")
      .Date(u"InvoiceDate", 2019, l.month, l.day)
      .Float(u"NetAmount", l.netAmount)
      .Float(u"NetAmountWithTax", l.netAmountWithTax)
      .Float(u"Discount", l.discount)
      .Float(u"CostPrice", l.costPrice)
      .Float(u"UnitPrice", l.unitPrice)
      .Float(u"DiscountPercent", l.discountPercent)
      .Bytes();
}

void AppendSalesStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOPHEAD") SalesPostedHeads(rows);
  if (tableName == u"INTRANS") InventoryTransactions(rows);
  if (tableName == u"SOPLINE") PostedSalesLines(rows);
  if (tableName == u"SOHEAD") SalesOrderHeads(rows);
  if (tableName == u"SOLINE") SalesOrderLineRows(rows);
  if (tableName == u"INITMWH") SalesItemWarehouses(rows);
  if (tableName == u"INSERIAL") SalesSerialNumbers(rows);
  if (tableName == u"INSERLTR") SalesSerialLinks(rows);
}

// The users' mail settings of 416 belong to the settings rows; no installation table here.
void AppendSalesInstallationRows(const String&, RecordImages&) {}

}  // namespace brennic::sample
