// The step rows of one item sold from two warehouses, read through the sales line classes: open
// lines of confirmed order 2 and of other kinds beside them, which 353 counts into the stock
// rows' undispatched quantity, and posted lines of three invoices, which the rebuild of 438 sums
// into the sales totals. Every line has its extended row (its customer's item code and EDI order
// number), the customer's item code and the lines' sales ledger code are in their tables; the
// steps leave all of these as they are.
#include <cstdint>
#include <vector>

#include "platform/numbers.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr char16_t kUser[] = u"Gudrun";
constexpr char16_t kCustomerItemCode[] = u"VN-STADF";
constexpr char16_t kLedgerCode[] = u"SV1";
constexpr int32_t kConfirmedOrderHead = 2;  // a sales-order head of the sales step rows
constexpr int32_t kConfirmedOrder = 7, kBackOrder = 1, kQuotation = 2;  // PERSISTENT: SalesType

struct OrderLine {
  int32_t sequence, salesType;
  const char16_t* warehouse;
  double quantity;
};
// AP gains 4 + 1, BR 2.5; the back order and the quotation add nothing, and the line of the
// warehouse without a stock row makes none.
constexpr OrderLine kOrderLines[] = {
    {10, kConfirmedOrder, u"AP", 4}, {11, kConfirmedOrder, u"BR", 2.5},
    {12, kConfirmedOrder, u"AP", 1}, {13, kBackOrder, u"AP", 7},
    {14, kQuotation, u"BR", 3},      {15, kConfirmedOrder, u"GEYMSLA", 9},
};

struct PostedLine {
  int32_t headId, sequence;
  const char16_t* warehouse;
  const char16_t* customer;
  const char16_t* salesPerson;
  int month, day;
  double quantity, unitPrice, netAmount, discount, discountPercent, costPrice;
};
// Invoices 26111 and 26113 fall on one May row of AP (the later of them dated earlier), 26111's
// second line on the BR row; 26112 is another customer's and sales person's over the month's turn,
// its June line a return. 25 % VAT throughout.
constexpr PostedLine kPostedLines[] = {
    {26111, 1, u"AP", u"         500", u"JON", 5, 15, 2, 400, 800, 0, 0, 250},
    {26111, 2, u"BR", u"         500", u"JON", 5, 20, 1, 400, 380, 20, 5, 250},
    {26112, 1, u"AP", u"         600", u"GUDRUN", 5, 28, 3, 400, 1200, 0, 0, 260},
    {26112, 2, u"AP", u"         600", u"GUDRUN", 6, 2, -1, 400, -400, 0, 0, 260},
    {26113, 1, u"AP", u"         500", u"JON", 5, 10, 1, 420, 420, 0, 0, 250},
};

// The extended rows and memos of a line are kept under its fixed number, which stays when the
// lines are renumbered: here one its sequence no longer shows.
int32_t FixedNumberOf(int32_t sequence) { return 100 + sequence; }

std::vector<uint8_t> LineRow(const char16_t* table, SampleRecord& line, int32_t sequence) {
  std::vector<uint8_t> row = line.Bytes();
  PutLineFixedNumber(table, row, static_cast<uint32_t>(FixedNumberOf(sequence)));
  return row;
}

SampleRecord ConfirmedLine(const char16_t* table, int32_t headId, int32_t sequence,
                           int32_t salesType, const char16_t* warehouse, double quantity) {
  SampleRecord line = StampedRow(table, kBeforeEveryStep, kUser);
  line.Integer(u"HeadId", headId).Integer(u"SequenceNumber", sequence);
  line.Integer(u"SalesType", salesType).Text(u"ItemCode", kSampleConfirmedOrderItem);
  line.Text(u"Warehouse", warehouse).Text(u"SalesLedgerCode", kLedgerCode);
  line.Float(u"Quantity", quantity);
  return line;
}

void OrderLines(RecordImages& rows) {
  for (const OrderLine& l : kOrderLines) {
    SampleRecord line = ConfirmedLine(u"SOLINE", kConfirmedOrderHead, l.sequence, l.salesType,
                                      l.warehouse, l.quantity);
    line.Text(u"Customer", u"         500");
    rows.push_back(LineRow(u"SOLINE", line, l.sequence));
  }
}

void PostedLines(RecordImages& rows) {
  for (const PostedLine& l : kPostedLines) {
    SampleRecord line = ConfirmedLine(u"SOPLINE", l.headId, l.sequence, 0, l.warehouse, l.quantity);
    line.Text(u"Customer", l.customer).Text(u"SalesPerson", l.salesPerson);
    line.Date(u"InvoiceDate", 2019, l.month, l.day);
    line.Float(u"UnitPrice", l.unitPrice).Float(u"NetAmount", l.netAmount);
    line.Float(u"NetAmountWithTax", l.netAmount * 1.25).Float(u"TaxPercent", 25);
    line.Float(u"Discount", l.discount).Float(u"DiscountPercent", l.discountPercent);
    line.Float(u"CostPrice", l.costPrice);
    rows.push_back(LineRow(u"SOPLINE", line, l.sequence));
  }
}

std::vector<uint8_t> ExtendedRow(const char16_t* table, int32_t headId, int32_t sequence) {
  return StampedRow(table, kBeforeEveryStep, kUser)
      .Integer(u"HeadId", headId)
      .Integer(u"SequenceNumber", FixedNumberOf(sequence))
      .Text(u"CustItemCode", kCustomerItemCode)
      .Text(u"EDIOrderNumber", u"EDI-" + IntToStr(headId))
      .Bytes();
}

void ExtendedOrderLines(RecordImages& rows) {
  for (const OrderLine& l : kOrderLines) {
    rows.push_back(ExtendedRow(u"SOLINEX", kConfirmedOrderHead, l.sequence));
  }
}

void ExtendedPostedLines(RecordImages& rows) {
  for (const PostedLine& l : kPostedLines) {
    rows.push_back(ExtendedRow(u"SOPLINEX", l.headId, l.sequence));
  }
}

// 1.5 undispatched in AP before 353, beside stock on hand and on purchase orders that stay.
void ConfirmedItemWarehouses(RecordImages& rows) {
  const struct {
    const char16_t* warehouse;
    double onHand, undispatched, onOrder;
  } stock[] = {{u"AP", 20, 1.5, 6}, {u"BR", 4, 0, 0}};
  for (const auto& s : stock) {
    rows.push_back(StampedRow(u"INITMWH", kBeforeEveryStep, kUser)
                       .Text(u"ItemCode", kSampleConfirmedOrderItem)
                       .Text(u"Warehouse", s.warehouse)
                       .Float(u"Quantity", s.onHand)
                       .Float(u"QuantityUndispatchedSalesOrder", s.undispatched)
                       .Float(u"QuantityPoOrders", s.onOrder)
                       .Bytes());
  }
}

void CustomerItemCodes(RecordImages& rows) {
  rows.push_back(StampedRow(u"ARINCODE", kBeforeEveryStep, kUser)
                     .Text(u"Customer", u"         500")
                     .Text(u"ItemCode", kSampleConfirmedOrderItem)
                     .Text(u"CustItemCode", kCustomerItemCode)
                     .Text(u"CustItemDescription", u"Staðfest vara")
                     .Bytes());
}

void SalesLedgerCodes(RecordImages& rows) {
  rows.push_back(StampedRow(u"INSLCODE", kBeforeEveryStep, kUser)
                     .Text(u"SalesLedgerCode", kLedgerCode)
                     .Text(u"Description", u"Sala vöru")
                     .Text(u"SalesAccountVSK", u"3100")
                     .Text(u"SalesAccountNoVSK", u"3110")
                     .Bytes());
}

constexpr TableRowsOf kConfirmedCompanyRows[] = {
    {u"SOLINE", OrderLines},
    {u"SOPLINE", PostedLines},
    {u"SOLINEX", ExtendedOrderLines},
    {u"SOPLINEX", ExtendedPostedLines},
    {u"INITMWH", ConfirmedItemWarehouses},
    {u"ARINCODE", CustomerItemCodes},
    {u"INSLCODE", SalesLedgerCodes},
};

}  // namespace

void AppendConfirmedOrderStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kConfirmedCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
