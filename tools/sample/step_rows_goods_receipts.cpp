// The goods receipts of the old company: an open receipt entered by hand (origin 0) in euros with
// its costs, bank and interest percentages and three cost invoices (one booked as a vendor
// invoice, one left out of the landed cost), an open receipt made from an e-document (origin 4)
// with a booked cost invoice, a posted receipt with its cost invoice, two received messages not
// yet made into receipts, the ledger accounts whose VAT the cost types take, and the counter the
// receipts' fixed numbers were drawn from. No step converts them.
#include <string>

#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kProcessedMessage = 1;   // PERSISTENT: MessageProcessStatus
constexpr int32_t kToGoodsReceipts = 2;    // PERSISTENT: MessageDestination
constexpr int32_t kFromEDocument = 4;      // PERSISTENT: POJournalOrigin
constexpr char16_t kFreightAccount[] = u"4310";  // VAT code "6", 24 % since 2015
constexpr char16_t kOfficeAccount[] = u"7110";   // no VAT

SampleRecord Head(const String& table, int32_t recordId, int32_t fixedNumber, const String& vendor,
                  const String& invoiceNumber, int day) {
  SampleRecord head = ReceiptStamped(table, recordId);
  head.Integer(u"POJournalFixedNumber", fixedNumber)
      .Text(u"Vendor", Justified(vendor))
      .Text(u"InvoiceNumber", invoiceNumber)
      .Date(u"InvoiceDate", 2024, 3, day)
      .Date(u"ReceivedDate", 2024, 3, day)
      .Date(u"DueDate", 2024, 4, day)
      .Flag(u"WithTax", true)
      .Flag(u"Negativ", true);
  return head;
}

// 1000 EUR of goods and 20 EUR of priced cost lines at 150; the costs in ISK.
void OpenHeads(RecordImages& rows) {
  rows.push_back(Head(u"POJHEAD", kSampleHandReceipt, 55, kSampleMemoVendor, u"VM-101", 4)
                     .Integer(u"POJournalCalcMethod", 1)
                     .Text(u"VendorName", u"Birgir med minnispunkt")
                     .Text(u"CurrencyCode", u"EUR")
                     .Float(u"Exchange", 150)
                     .Flag(u"InputWithTax", true)
                     .Float(u"InvoiceCurAmountInput", 1240)
                     .Float(u"InvoiceAmountInput", 186000)
                     .Float(u"LineAmount", 1020)
                     .Float(u"LineAmountWithTax", 1240)
                     .Float(u"TotalAmountItems", 1000)
                     .Float(u"LineAmountInCost", 20)
                     .Float(u"CustomsCost", 6000)
                     .Float(u"TotalMiscAmount", 1500)
                     .Float(u"PriceDrive", 2500)
                     .Float(u"PriceShipHandling", 1000)
                     .Float(u"PriceCargo", 500)
                     .Float(u"PercentBank", 0.5)
                     .Float(u"PercentInterests", 1.5)
                     .Float(u"CostPriceRate", kSampleHandReceiptCostPriceRate)
                     .Bytes());
  rows.push_back(Head(u"POJHEAD", kSampleEDocReceipt, 56, kSampleLedgerVendor, u"RAF-77", 6)
                     .Integer(u"POJournalOrigin", kFromEDocument)
                     .Integer(u"OriginRecordId", kSampleEDocReceiptMessage)
                     .Text(u"CurrencyCode", u"ISK")
                     .Float(u"Exchange", 1)
                     .Float(u"CostPriceRate", 1)
                     .Bytes());
}

void PostedHeads(RecordImages& rows) {
  rows.push_back(Head(u"PPOJHEAD", kSamplePostedReceipt, 54, kSampleMemoVendor, u"VM-099", 1)
                     .Integer(u"POJournalCalcMethod", 1)
                     .Text(u"CurrencyCode", u"ISK")
                     .Float(u"Exchange", 1)
                     .Float(u"InvoiceCurAmountInput", 496)
                     .Float(u"InvoiceAmountInput", 496)
                     .Float(u"LineAmount", 400)
                     .Float(u"LineAmountWithTax", 496)
                     .Float(u"TotalAmountItems", 400)
                     .Float(u"CostPriceRate", 1.25)
                     .Bytes());
}

struct CostInvoice {
  int32_t headId, sequence, fixedNumber, uniqId;
  const char16_t *type, *vendor, *number;
  int day;
  double amount, curAmount;
  const char16_t* currency;
  double exchange;
  bool inPriceCalc;
};

// Of the hand-made receipt 12400 + 3100 at 24 % enter its landed cost (12500 without VAT); the
// office costs of 5000 are left out.
constexpr CostInvoice kCostInvoices[] = {
    {kSampleHandReceipt, 1, 55, kSampleBookedCostInvoice, kSampleFreightCostType,
     kSampleLedgerVendor, u"F-501", 4, 12400, 12400, u"ISK", 1, true},
    {kSampleHandReceipt, 2, 55, kSampleBookedCostInvoice + 1, kSampleUnpricedCostType,
     kSampleLedgerVendor, u"F-502", 4, 5000, 5000, u"ISK", 1, false},
    {kSampleHandReceipt, 3, 55, kSampleBookedCostInvoice + 2, kSampleFreightCostType,
     kSampleMemoVendor, u"VM-102", 5, 3100, 20, u"EUR", 155, true},
    {kSampleEDocReceipt, 1, 56, kSampleEDocCostInvoice, kSampleFreightCostType,
     kSampleLedgerVendor, u"F-510", 6, 620, 620, u"ISK", 1, true},
};
constexpr CostInvoice kPostedCostInvoice = {
    kSamplePostedReceipt, 1, 54, kSampleBookedCostInvoice - 1, kSampleFreightCostType,
    kSampleLedgerVendor, u"F-490", 1, 124, 124, u"ISK", 1, true};

std::vector<uint8_t> CostInvoiceRow(const String& table, const CostInvoice& c) {
  return ReceiptStamped(table)
      .Integer(u"HeadId", c.headId)
      .Integer(u"SequenceNumber", c.sequence)
      .Integer(u"UniqId", c.uniqId)
      .Integer(u"POJournalFixedNumber", c.fixedNumber)
      .Text(u"POType", c.type)
      .Text(u"Vendor", Justified(c.vendor))
      .Text(u"InvoiceNumber", c.number)
      .Date(u"InvoiceDate", 2024, 3, c.day)
      .Date(u"DueDate", 2024, 4, c.day)
      .Float(u"Amount", c.amount)
      .Float(u"CurAmount", c.curAmount)
      .Text(u"CurrencyCode", c.currency)
      .Float(u"Exchange", c.exchange)
      .Flag(u"IncludeInPriceCalc", c.inPriceCalc)
      .Bytes();
}

// The booking links (system unit 6) of the cost invoices booked as the posted vendor invoices
// 7303 and 7304.
void BookingLinks(RecordImages& rows) {
  const struct {
    int32_t uniqId;
    const char16_t* vendorInvoice;
  } links[] = {{kSampleBookedCostInvoice, u"7303"}, {kSampleEDocCostInvoice, u"7304"}};
  for (const auto& link : links) {
    rows.push_back(ReceiptStamped(u"GELINKS")
                       .Integer(u"SystemUnit", 6)
                       .Text(u"KeyFrom", IntToStr(link.uniqId))
                       .Text(u"KeyTo", link.vendorInvoice)
                       .Bytes());
  }
}

void LedgerAccounts(RecordImages& rows) {
  rows.push_back(ReceiptStamped(u"GLACCNTS")
                     .Text(u"Number", kFreightAccount)
                     .Text(u"Name", u"Flutningskostnaður")
                     .Text(u"TaxCode", u"6")
                     .Bytes());
  rows.push_back(ReceiptStamped(u"GLACCNTS")
                     .Text(u"Number", kOfficeAccount)
                     .Text(u"Name", u"Skrifstofukostnaður")
                     .Bytes());
}

}  // namespace

void AppendGoodsReceiptStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"POJHEAD") {
    OpenHeads(rows);
  } else if (tableName == u"PPOJHEAD") {
    PostedHeads(rows);
  } else if (tableName == u"POJLAPI") {
    for (const CostInvoice& c : kCostInvoices) rows.push_back(CostInvoiceRow(tableName, c));
  } else if (tableName == u"POPJLAPL") {
    rows.push_back(CostInvoiceRow(tableName, kPostedCostInvoice));
  } else if (tableName == u"GELINKS") {
    BookingLinks(rows);
  } else if (tableName == u"GLACCNTS") {
    LedgerAccounts(rows);
  } else if (tableName == u"GEUBLHE") {
    rows.push_back(ReceiptStamped(u"GEUBLHE", kSampleEDocReceiptMessage)
                       .Text(u"MessageId", u"UBL-RAF-77")
                       .Integer(u"MessageProcessStatus", kProcessedMessage)
                       .Integer(u"MessageDestination", kToGoodsReceipts)
                       .Bytes());
    for (const int32_t message : {kSampleReceivedInvoiceMessage, kSampleReceivedCreditMessage}) {
      rows.push_back(ReceiptStamped(u"GEUBLHE", message)
                         .Text(u"MessageId", u"UBL-" + IntToStr(message))
                         .Bytes());
    }
  } else if (tableName == u"GECTRLN") {
    rows.push_back(ControlNumberRow(u"POJOURNALFIXEDNUMBER", kSampleLastReceiptNumber));
  }
}

}  // namespace brennic::sample
