// Two posted prescription invoices of the old company whose head totals went stale: 258 rebuilds
// them from the lines. The lines carry warehouses, a payer share by percent and one by amount,
// and own shares as the line post works them out, so that storing a line again changes none of
// its bytes; the first item has a dispensing fee of its own, which a posted invoice never gains
// as a line. The lines' extended rows, a line memo, the first head's text and health-insurance
// information memos, the heads' misc rows, their customers and the sales person come through
// unchanged.
#include <cstdint>
#include <cstring>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kPrescriptionStamped = EncodeDate(2019, 11, 20) + 0.5;
constexpr char16_t kPrescriptionUser[] = u"Lyfja";
constexpr char16_t kSalesPerson[] = u"LYF";
constexpr char16_t kFeeItem[] = u"LYFGJALD";
constexpr int32_t kHotelStayFeeClass = 7;  // PERSISTENT: ItemClass whose fee is its own price
constexpr int32_t kPrescription = 8;       // PERSISTENT: SalesType
constexpr size_t kHeadNextLineAt = 4;      // in the head's FixedFiller, after its head type
constexpr size_t kLineFixedNumberAt = 2;   // in the line's FixedFiller, after flag and memo status

void PutFiller(const char16_t* table, std::vector<uint8_t>& row, size_t offset, uint32_t value) {
  const auto at = static_cast<size_t>(SampleTable(table).Field(u"FixedFiller").offset) + offset;
  std::memcpy(row.data() + at, &value, sizeof value);
}

struct PrescriptionHead {
  int32_t recordId, invoice;
  const char16_t* customer;
  const char16_t* currency;  // empty: the local currency as old releases left it
  double exchange;
  int32_t lines, lineIdentifier, nextLine;
  // What an older release left: totals that no longer are the lines' sums.
  double net, discount, tax, taxRoundOff, total, selfShare, payerShare, discountRoundOff;
};
constexpr PrescriptionHead kPrescriptionHeads[] = {
    {kSamplePrescriptionHeads[0], 2581, kSamplePrescriptionCustomers[0], u"", 0, 2, 2, 3, 999, 9,
     99, 0.5, 1098, 500, 598, 0.25},
    {kSamplePrescriptionHeads[1], 2582, kSamplePrescriptionCustomers[1], u"ISK", 1, 2, 5, 4, 200, 0,
     48.01, 0.006, 248.01, 248, 0, 0},
};

struct PrescriptionLine {
  int32_t headId, sequence, lineIdentifier;
  const char16_t* item;
  const char16_t* warehouse;
  double quantity, unitPrice, discount, net, taxPercent, tax, taxRoundOff, withTax;
  double payer;  // PayerPercentAmount
  bool payerByAmount;
  double selfShare;
};
// Each line's tax round-off stays below half a unit; two of them reach a unit together (0.007 on
// the first head), and on the second head the first alone does, the second with it.
constexpr PrescriptionLine kPrescriptionLines[] = {
    {kSamplePrescriptionHeads[0], 1, 1, kSamplePrescriptionFeeItem, u"AP", 2, 52.5, 5, 100, 24, 24,
     0.004, 124, 75, false, 31},
    {kSamplePrescriptionHeads[0], 2, 2, kSamplePrescriptionItem, u"AP", 1, 50, 0, 50, 24, 12, 0.003,
     62, 40, true, 22},
    {kSamplePrescriptionHeads[1], 1, 4, kSamplePrescriptionItem, u"BR", 4, 50, 0, 200, 24, 48,
     0.006, 248, 0, false, 248},
    {kSamplePrescriptionHeads[1], 3, 5, kSamplePrescriptionItem, u"AP", 2, 50, 0, 100, 11, 11,
     0.002, 111, 50, false, 55.5},
};

void PrescriptionCustomers(RecordImages& rows) {
  for (const PrescriptionHead& h : kPrescriptionHeads) {
    rows.push_back(StampedRow(u"ARCUST", kPrescriptionStamped, kPrescriptionUser)
                       .Text(u"Number", h.customer)
                       .Text(u"Name", u"Lyfjakaupandi")
                       .Text(u"SalesPerson", kSalesPerson)
                       .Bytes());
  }
}

void SalesPersons(RecordImages& rows) {
  rows.push_back(StampedRow(u"GESPERSN", kPrescriptionStamped, kPrescriptionUser)
                     .Text(u"Number", kSalesPerson)
                     .Text(u"NameOnSalesOrders", u"Lyfjafraedingur")
                     .Bytes());
}

void PrescriptionItems(RecordImages& rows) {
  rows.push_back(StampedRow(u"INITEMS", kPrescriptionStamped, kPrescriptionUser)
                     .Text(u"ItemCode", kSamplePrescriptionFeeItem)
                     .Text(u"Description", u"Lyf med afgreidslugjaldi")
                     .Text(u"ExtraFeeItemCode", kFeeItem)
                     .Bytes());
  rows.push_back(StampedRow(u"INITEMS", kPrescriptionStamped, kPrescriptionUser)
                     .Text(u"ItemCode", kSamplePrescriptionItem)
                     .Text(u"Description", u"Lyf")
                     .Bytes());
  rows.push_back(StampedRow(u"INITEMS", kPrescriptionStamped, kPrescriptionUser)
                     .Text(u"ItemCode", kFeeItem)
                     .Text(u"Description", u"Afgreidslugjald")
                     .Integer(u"ItemClass", kHotelStayFeeClass)
                     .Float(u"UnitPrice1", 12)
                     .Bytes());
}

void PrescriptionHeads(RecordImages& rows) {
  for (const PrescriptionHead& h : kPrescriptionHeads) {
    std::vector<uint8_t> row =
        StampedRow(u"SOPHPRS", kPrescriptionStamped, kPrescriptionUser, h.recordId)
            .Integer(u"SalesType", kPrescription)
            .Integer(u"InvoiceNumber", h.invoice)
            .Date(u"InvoiceDate", 2019, 11, 20)
            .Text(u"Customer", h.customer)
            .Text(u"SalesPerson", kSalesPerson)
            .Text(u"CurrencyCode", h.currency)
            .Float(u"Exchange", h.exchange)
            .Integer(u"LineCounter", h.lines)
            .Integer(u"LineIdentifier", h.lineIdentifier)
            .Float(u"NetAmount", h.net)
            .Float(u"TotalDiscount", h.discount)
            .Float(u"TotalTax", h.tax)
            .Float(u"TaxRoundOff", h.taxRoundOff)
            .Float(u"TotalAmount", h.total)
            .Float(u"NetCurAmount", h.net)
            .Float(u"TotalCurDiscount", h.discount)
            .Float(u"TotalCurTaxAmount", h.tax)
            .Float(u"CurTaxRoundOff", h.taxRoundOff)
            .Float(u"TotalCurAmount", h.total)
            .Float(u"TotalSelfShare", h.selfShare)
            .Float(u"TotalPayerShare", h.payerShare)
            .Float(u"DiscountRoundOff", h.discountRoundOff)
            .Bytes();
    PutFiller(u"SOPHPRS", row, kHeadNextLineAt, static_cast<uint32_t>(h.nextLine));
    rows.push_back(std::move(row));
  }
}

const PrescriptionHead& PrescriptionHeadOf(const PrescriptionLine& l) {
  return l.headId == kPrescriptionHeads[0].recordId ? kPrescriptionHeads[0] : kPrescriptionHeads[1];
}

void PrescriptionLines(RecordImages& rows) {
  for (const PrescriptionLine& l : kPrescriptionLines) {
    const PrescriptionHead& head = PrescriptionHeadOf(l);
    std::vector<uint8_t> row = StampedRow(u"SOPLPRS", kPrescriptionStamped, kPrescriptionUser)
                                   .Integer(u"HeadId", l.headId)
                                   .Integer(u"SequenceNumber", l.sequence)
                                   .Integer(u"LineIdentifier", l.lineIdentifier)
                                   .Integer(u"SalesType", kPrescription)
                                   .Integer(u"InvoiceNumber", head.invoice)
                                   .Date(u"InvoiceDate", 2019, 11, 20)
                                   .Text(u"Customer", head.customer)
                                   .Text(u"SalesPerson", kSalesPerson)
                                   .Text(u"ItemCode", l.item)
                                   .Text(u"Warehouse", l.warehouse)
                                   .Text(u"CurrencyCode", u"ISK")
                                   .Float(u"Exchange", 1)
                                   .Flag(u"IsPrescription", true)
                                   .Float(u"Quantity", l.quantity)
                                   .Float(u"QuantityDelivered", l.quantity)
                                   .Float(u"UnitPrice", l.unitPrice)
                                   .Float(u"Discount", l.discount)
                                   .Float(u"CurDiscount", l.discount)
                                   .Float(u"NetAmount", l.net)
                                   .Float(u"NetCurAmount", l.net)
                                   .Float(u"TaxPercent", l.taxPercent)
                                   .Float(u"Tax", l.tax)
                                   .Float(u"CurTaxAmount", l.tax)
                                   .Float(u"TaxRoundOff", l.taxRoundOff)
                                   .Float(u"CurTaxRoundOff", l.taxRoundOff)
                                   .Float(u"NetAmountWithTax", l.withTax)
                                   .Float(u"PayerPercentAmount", l.payer)
                                   .Flag(u"PayerShareAmountUsed", l.payerByAmount)
                                   .Float(u"SelfAmountShare", l.selfShare)
                                   .Bytes();
    PutFiller(u"SOPLPRS", row, kLineFixedNumberAt, static_cast<uint32_t>(l.sequence));
    rows.push_back(std::move(row));
  }
}

// Under the line's key (head id, fixed number); no health-insurance share of their own.
void ExtendedLines(RecordImages& rows) {
  for (const PrescriptionLine& l : kPrescriptionLines) {
    rows.push_back(StampedRow(u"SOLINEX", kPrescriptionStamped, kPrescriptionUser)
                       .Integer(u"HeadId", l.headId)
                       .Integer(u"SequenceNumber", l.sequence)
                       .Text(u"CustItemCode", u"VN-" + String(l.item))
                       .Text(u"TheriakDoctor", u"LAEKNIR1")
                       .Bytes());
  }
}

void MiscRows(RecordImages& rows) {
  for (const PrescriptionHead& h : kPrescriptionHeads) {
    rows.push_back(StampedRow(u"SOHMISC", kPrescriptionStamped, kPrescriptionUser)
                       .Integer(u"TableId", IDTABLESOPOSTEDHEADPRESCRIPTION)
                       .Integer(u"HeadRecordId", h.recordId)
                       .Integer(u"SequenceNumber", 2)
                       .Date(u"Date1", 2019, 11, 20)
                       .Bytes());
  }
}

void PrescriptionMemos(RecordImages& rows) {
  const PrescriptionLine& first = kPrescriptionLines[0];
  rows.push_back(OldMemoPage(IDTABLESOPOSTEDLINEPRESCRIPTION, first.headId, first.lineIdentifier,
                             "Taka med mat\r\n", kLineMemoPage));
  rows.push_back(OldMemoPage(IDTABLESOPOSTEDHEADPRESCRIPTION, kPrescriptionHeads[0].recordId,
                             kHeadText1, "Afgreitt i apoteki\r\n"));
  rows.push_back(OldMemoPage(IDTABLESOPOSTEDHEADPRESCRIPTION, kPrescriptionHeads[0].recordId,
                             kSampleHeadSIInformationMemo, SampleInvoiceSIInformation()));
}

constexpr TableRowsOf kPrescriptionCompanyRows[] = {
    {u"ARCUST", PrescriptionCustomers},
    {u"GESPERSN", SalesPersons},
    {u"INITEMS", PrescriptionItems},
    {u"SOPHPRS", PrescriptionHeads},
    {u"SOPLPRS", PrescriptionLines},
    {u"SOLINEX", ExtendedLines},
    {u"SOHMISC", MiscRows},
    {u"GEMEMO", PrescriptionMemos},
};

}  // namespace

void AppendPrescriptionStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kPrescriptionCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
