// The lines of the old company's goods receipts: under the hand-made receipt an item line booked
// to stock (its origin-26 transaction, and the stock row counting it on hand, in receipts and as
// booked), a cost line and an account line; under the posted receipt an item line with its
// origin-27 transaction and the serial number it received. Each line's fixed number differs from
// its SequenceNumber; the transactions name the line by its fixed number, as booking writes them.
// The serial's link to the posted line was stored with the transfer status "into stock" and without
// a warranty end: 344 clears the status (a link to a receipt line carries none) and 435 gives it
// the serial's warranty end. The items leave PurchaseUnitQuantity at zero, which the lines count as
// one unit. The price-change log holds the cost the posted receipt recorded for its item, seconds
// after the line was entered, besides an older change of the same level and a change of another
// level.
#include <cstdint>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kOpenFixedNumber = 55;    // the hand-made receipt's POJournalFixedNumber
constexpr int32_t kPostedFixedNumber = 54;  // the posted receipt's
// PERSISTENT: LineInputType, the transaction origins of receipt lines, LinkToTable of a posted
// receipt line and the transfer status "into stock".
constexpr int32_t kItemLine = 0, kCostLine = 1, kAccountLine = 2;
constexpr int32_t kOpenReceiptOrigin = 26, kPostedReceiptOrigin = 27;
constexpr int32_t kPostedReceiptLines = 9494;
constexpr int32_t kStatusIntoStock = 2;

void ReceiptItems(RecordImages& rows) {
  const struct {
    const char16_t* code;
    bool serial;
  } items[] = {{kSampleReceivedItem, false}, {kSampleReceivedSerialItem, true}};
  for (const auto& item : items) {
    rows.push_back(ReceiptStamped(u"INITEMS")
                       .Text(u"ItemCode", item.code)
                       .Text(u"Description", String(u"Vorumottaka ") + item.code)
                       .Text(u"UnitCode", u"STK")
                       .Text(u"SalesTaxCode", kSampleItemTaxCode)
                       .Text(u"SalesLedgerCode", u"S001")
                       .Text(u"PurchaseLedgerCode", u"I001")
                       .Integer(u"CostMethod", 2)
                       .Float(u"UnitQuantity", 1)
                       .Flag(u"UseSerialNumbers", item.serial)
                       .Bytes());
  }
}

// The booked open line is on hand, in receipts and booked; the posted line on hand only.
void ReceiptItemWarehouses(RecordImages& rows) {
  rows.push_back(ReceiptStamped(u"INITMWH")
                     .Text(u"ItemCode", kSampleReceivedItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"Quantity", kSampleBookedReceiptQuantity)
                     .Float(u"QuantityInPoJournals", kSampleBookedReceiptQuantity)
                     .Float(u"QuantityBookedInPoJournals", kSampleBookedReceiptQuantity)
                     .Bytes());
  rows.push_back(ReceiptStamped(u"INITMWH")
                     .Text(u"ItemCode", kSampleReceivedSerialItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"Quantity", 1)
                     .Bytes());
}

struct ReceiptLine {
  // The line's fixed number stays while its place (SequenceNumber) moves: every line here has
  // been moved, so that a look-up by the wrong number misses.
  int32_t headId, fixedNumber, sequence, lineFixedNumber, inputType;
  const char16_t* inputCode;
  double quantity, amount, costPrice;
  bool booked;
};
// The hand-made receipt in euros at 150 with the landed-cost rate 180.84; the posted one in ISK
// at the rate 1.25.
constexpr ReceiptLine kOpenLines[] = {
    {kSampleHandReceipt, kOpenFixedNumber, 1, kSampleBookedReceiptLineFixed, kItemLine,
     kSampleReceivedItem, kSampleBookedReceiptQuantity, 1000, 18084, true},
    {kSampleHandReceipt, kOpenFixedNumber, 2, 4, kCostLine, kSampleFreightCostType, 0, 20, 0,
     false},
    {kSampleHandReceipt, kOpenFixedNumber, 3, 5, kAccountLine, u"7110", 0, 5, 0, false},
};
constexpr ReceiptLine kPostedLine = {kSamplePostedReceipt,
                                     kPostedFixedNumber,
                                     kSamplePostedReceiptLine,
                                     kSamplePostedReceiptLineFixed,
                                     kItemLine,
                                     kSampleReceivedSerialItem,
                                     1,
                                     100,
                                     kSamplePostedLineCost,
                                     true};

std::vector<uint8_t> ReceiptLineRow(const char16_t* table, const ReceiptLine& l) {
  SampleRecord line = ReceiptStamped(table);
  line.Integer(u"HeadId", l.headId)
      .Integer(u"SequenceNumber", l.sequence)
      .Integer(u"POJournalFixedNumber", l.fixedNumber)
      .Text(u"Vendor", Justified(kSampleMemoVendor))
      .Integer(u"LineInputType", l.inputType)
      .Text(u"InputCode", l.inputCode)
      .Date(u"InvoiceDate", 2024, 3, 4)
      .Float(u"AmountInput", l.amount)
      .Float(u"TotalAmountInput", l.amount)
      .Flag(u"BookedToIntrans", l.booked);
  if (l.inputType == kItemLine) {
    line.Text(u"Warehouse", kWarehouse)
        .Text(u"UnitCode", u"STK")
        .Float(u"Quantity", l.quantity)
        .Float(u"PUnitQuantity", l.quantity)
        .Float(u"VendorPriceInput", l.amount / l.quantity)
        .Float(u"VendorPrice", l.amount / l.quantity)
        .Float(u"CostPrice", l.costPrice)
        .Float(u"TotalCostAmount", l.quantity * l.costPrice)
        .Float(u"TaxPercent", 24);
  }
  std::vector<uint8_t> row = line.Bytes();
  PutLineFixedNumber(table, row, static_cast<uint32_t>(l.lineFixedNumber));
  return row;
}

void OpenLines(RecordImages& rows) {
  for (const ReceiptLine& l : kOpenLines) rows.push_back(ReceiptLineRow(u"POJLINE", l));
}

void ReceiptPostedLines(RecordImages& rows) {
  rows.push_back(ReceiptLineRow(u"PPOJLINE", kPostedLine));
}

std::vector<uint8_t> Transaction(int32_t origin, const ReceiptLine& l) {
  return ReceiptStamped(u"INTRANS")
      .Integer(u"Origin", origin)
      .Integer(u"HeadId", l.fixedNumber)
      .Float(u"SequenceNumber", l.lineFixedNumber)
      .Text(u"ItemCode", l.inputCode)
      .Text(u"Warehouse", kWarehouse)
      .Date(u"JournalDate", 2024, 3, 4)
      .Text(u"Vendor", Justified(kSampleMemoVendor))
      .Float(u"Quantity", l.quantity)
      .Float(u"CostPrice", l.costPrice)
      .Float(u"CostAmount", l.quantity * l.costPrice)
      .Float(u"Exchange", 1)
      .Text(u"UnitCode", u"STK")
      .Bytes();
}

void ReceiptTransactions(RecordImages& rows) {
  rows.push_back(Transaction(kOpenReceiptOrigin, kOpenLines[0]));
  rows.push_back(Transaction(kPostedReceiptOrigin, kPostedLine));
}

void SerialNumbers(RecordImages& rows) {
  rows.push_back(ReceiptStamped(u"INSERIAL")
                     .Text(u"ItemCode", kSampleReceivedSerialItem)
                     .Text(u"SerialNumber", kSampleReceivedSerial)
                     .Text(u"Description", u"Motttekin radvara")
                     .Date(u"WarrantyEnd", 2026, 3, 4)
                     .Bytes());
}

void SerialLinks(RecordImages& rows) {
  rows.push_back(ReceiptStamped(u"INSERLTR")
                     .Text(u"ItemCode", kSampleReceivedSerialItem)
                     .Text(u"SerialNumber", kSampleReceivedSerial)
                     .Date(u"Date", 2024, 3, 1)
                     .Text(u"Description", u"Vorumottaka 54")
                     .Integer(u"LinkToTable", kPostedReceiptLines)
                     .Integer(u"LinkToRecordId", kSamplePostedReceipt)
                     .Integer(u"LinkToLineId", kSamplePostedReceiptLine)
                     .Integer(u"IntransStatus", kStatusIntoStock)
                     .Bytes());
}

// PERSISTENT: Origin 3 is a goods-receipt journal.
constexpr int32_t kPriceChangeOfReceipt = 3;

void PriceChanges(RecordImages& rows) {
  const double entered = EncodeDate(2024, 3, 6) + 0.5;  // the posted line's RecordCreated
  const struct {
    int32_t priceType;
    double changed, costPrice, price;
  } changes[] = {
      {0, EncodeDate(2024, 3, 1) + 0.5, kSamplePostedLineEarlierCost, 150},
      {0, entered + 5.0 / 86400, kSamplePostedLineRecordedCost, 200},
      {1, entered - 1, 90, 180},
  };
  for (const auto& c : changes) {
    rows.push_back(ReceiptStamped(u"INPRTRAN")
                       .Integer(u"Origin", kPriceChangeOfReceipt)
                       .Integer(u"POJournalFixedNumber", kPostedFixedNumber)
                       .Text(u"ItemCode", kSampleReceivedSerialItem)
                       .TimeStamp(u"DateChanged", c.changed)
                       .Integer(u"PriceType", c.priceType)
                       .Float(u"CostPrice", c.costPrice)
                       .Float(u"Price", c.price)
                       .Bytes());
  }
}

constexpr TableRowsOf kReceiptCompanyRows[] = {
    {u"INITEMS", ReceiptItems},        {u"INITMWH", ReceiptItemWarehouses},
    {u"POJLINE", OpenLines},           {u"PPOJLINE", ReceiptPostedLines},
    {u"INTRANS", ReceiptTransactions}, {u"INSERIAL", SerialNumbers},
    {u"INSERLTR", SerialLinks},        {u"INPRTRAN", PriceChanges},
};

}  // namespace

void AppendGoodsReceiptLineStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kReceiptCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
