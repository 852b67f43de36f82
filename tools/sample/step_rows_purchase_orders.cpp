// The purchase orders of the old company: an open order with a memo and a file link, whose line
// still on order (with its memo, page 101, and the sales line it was ordered for, GELINKS system
// 22) counts in the stock row's quantity on purchase orders while its delivered-part line (line
// flag 1) does not; the order's received part as a posted order; and a purchase proposition with
// two lines. No step converts them, and no confirmed sales order names their item, so 353 leaves
// the stock rows alone.
#include <cstring>
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kPoStamped = EncodeDate(2024, 2, 20) + 0.5;
constexpr int32_t kOrderNumber = 501;
constexpr int32_t kOnOrder = 0;     // PERSISTENT: DeliveryStatus of a line still on order
constexpr int32_t kDelivered = 2;   // PERSISTENT: DeliveryStatus of a delivered line
constexpr uint8_t kDeliveredPartLine = 1;  // PERSISTENT: the line flag in the line filler
constexpr int32_t kOrderFileLink = 573;    // below the document links, whose new ids follow 607
constexpr int32_t kSoLineToPoLine = 22;    // PERSISTENT: GELINKS system unit

SampleRecord PoStamped(const String& table, int32_t recordId = 0) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kPoStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kPoStamped)
      .Text(u"RecordModifier", u"Gunna");
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

// Writes a 32-bit value into the record's FixedFiller at offset (the filler's own layout).
void PutOrderFiller(const String& table, std::vector<uint8_t>& row, size_t offset, uint32_t value,
                    size_t bytes = 4) {
  const size_t at = static_cast<size_t>(SampleTable(table).Field(u"FixedFiller").offset) + offset;
  std::memcpy(row.data() + at, &value, bytes);
}

// Heads keep the next line's sequence number after their head type.
std::vector<uint8_t> PoHead(const String& table, int32_t recordId, int32_t lines, double costs) {
  std::vector<uint8_t> row = PoStamped(table, recordId)
                                 .Integer(u"LineCounter", lines)
                                 .Integer(u"PurchaseOrderNumber", kOrderNumber)
                                 .Date(u"PurchaseOrderDate", 2024, 2, 20)
                                 .Text(u"Vendor", Justified(kSampleMemoVendor))
                                 .Text(u"VName", u"Birgir med minnispunkt")
                                 .Text(u"Warehouse", kWarehouse)
                                 .Text(u"CurrencyCode", u"ISK")
                                 .Float(u"Exchange", 1)
                                 .Float(u"TotalCostAmount", costs)
                                 .Integer(u"Status", table == u"POPHEAD" ? 3 : 0)
                                 .Bytes();
  PutOrderFiller(table, row, 4, static_cast<uint32_t>(lines + 1));
  return row;
}

struct PoLineValues {
  int32_t headId, sequence;
  double quantity, delivered;
  int32_t status;
  bool deliveredPart;
};

// The filler keeps the line flag first and the line's fixed sequence number after the memo status.
std::vector<uint8_t> PoLine(const String& table, const PoLineValues& l) {
  std::vector<uint8_t> row = PoStamped(table)
                                 .Integer(u"HeadId", l.headId)
                                 .Integer(u"SequenceNumber", l.sequence)
                                 .Integer(u"PurchaseOrderNumber", kOrderNumber)
                                 .Date(u"PurchaseOrderDate", 2024, 2, 20)
                                 .Text(u"ItemCode", kSampleOrderedItem)
                                 .Text(u"ItemDescription", u"Pöntuð vara")
                                 .Text(u"Warehouse", kWarehouse)
                                 .Text(u"Vendor", Justified(kSampleMemoVendor))
                                 .Text(u"UnitCode", u"STK")
                                 .Float(u"CostPrice", 250)
                                 .Float(u"Quantity", l.quantity)
                                 .Float(u"QuantityDelivered", l.delivered)
                                 .Float(u"CostAmount", 250 * l.quantity)
                                 .Integer(u"FixedLineSeqNumber", l.sequence)
                                 .Integer(u"DeliveryStatus", l.status)
                                 .Float(u"PUnitQuantity", l.quantity)
                                 .Float(u"PUnitQuantityDelivered", l.delivered)
                                 .Bytes();
  if (l.deliveredPart) PutOrderFiller(table, row, 0, kDeliveredPartLine, 1);
  PutOrderFiller(table, row, 2, static_cast<uint32_t>(l.sequence));
  return row;
}

void Orders(const String& table, RecordImages& rows) {
  if (table == u"POHEAD") {
    rows.push_back(PoHead(table, kSampleOpenOrder, 2, 250 * kSampleOrderedQuantity));
  } else if (table == u"POPHEAD") {
    rows.push_back(PoHead(table, kSamplePostedOrder, 1, 500));
  } else if (table == u"POLINE") {
    rows.push_back(
        PoLine(table, {kSampleOpenOrder, 1, kSampleOrderedQuantity, 0, kOnOrder, false}));
    rows.push_back(PoLine(table, {kSampleOpenOrder, 2, 2, 2, kDelivered, true}));
  } else if (table == u"POPLINE") {
    rows.push_back(PoLine(table, {kSamplePostedOrder, 1, 2, 2, kDelivered, false}));
  }
}

void Stock(const String& table, RecordImages& rows) {
  if (table == u"INITEMS") {
    rows.push_back(PoStamped(table)
                       .Text(u"ItemCode", kSampleOrderedItem)
                       .Text(u"Description", u"Pöntuð vara")
                       .Integer(u"ItemClass", 0)
                       .Text(u"UnitCode", u"STK")
                       .Text(u"PurchaseUnitCode", u"STK")
                       .Float(u"PurchaseUnitQuantity", 1)
                       .Float(u"UnitQuantity", 1)
                       .Float(u"CostPrice", 250)
                       .Float(u"MinInventOnHand", 5)
                       .Bytes());
  } else if (table == u"INITMWH") {
    rows.push_back(PoStamped(table)
                       .Text(u"ItemCode", kSampleOrderedItem)
                       .Text(u"Warehouse", kWarehouse)
                       .Float(u"Quantity", 1)
                       .Float(u"QuantityPoOrders", kSampleOrderedQuantity)
                       .Bytes());
  }
}

String LineKey(int32_t headId, int32_t sequence) {
  return FromUtf8(std::to_string(headId) + ";" + std::to_string(sequence));
}

void OrderSideRows(const String& table, RecordImages& rows) {
  if (table == u"GEMEMO") {
    rows.push_back(
        OldMemoPage(IDTABLEPOHEAD, kSampleOpenOrder, kHeadText1, "Afhenda fyrir hadegi\r\n"));
    rows.push_back(OldMemoPage(IDTABLEPOLINE, kSampleOpenOrder, 1, "Rautt lok\r\n", kLineMemoPage));
  } else if (table == u"GEFILELI") {
    rows.push_back(PoStamped(table, kOrderFileLink)
                       .Integer(u"TableId", IDTABLEPOHEAD)
                       .Integer(u"TableRecordId", kSampleOpenOrder)
                       .Integer(u"FileId", 1)
                       .Text(u"Filename", u"pontun 501.pdf")
                       .Bytes());
  } else if (table == u"GELINKS") {
    rows.push_back(PoStamped(table)
                       .Integer(u"SystemUnit", kSoLineToPoLine)
                       .Text(u"KeyFrom", kSampleOrderSalesLineKey)
                       .Text(u"KeyTo", LineKey(kSampleOpenOrder, 1))
                       .Integer(u"FromTag", kSampleOrderSalesOrderNumber)
                       .Bytes());
  }
}

// A proposition for the order's vendor with two lines of the ordered item: 4 pieces, and 3 boxes
// of 6.
void Propositions(const String& table, RecordImages& rows) {
  if (table == u"POPROHEA") {
    std::vector<uint8_t> row = PoStamped(table, kSampleProposition)
                                   .Integer(u"LineCounter", 2)
                                   .Text(u"Vendor", Justified(kSampleMemoVendor))
                                   .Text(u"VName", u"Birgir med minnispunkt")
                                   .Text(u"Warehouse", kWarehouse)
                                   .Text(u"Description", u"Tillaga febrúar")
                                   .Flag(u"FixedForVersion", true)
                                   .Flag(u"AddQuantityPOInput", true)
                                   .Bytes();
    PutOrderFiller(table, row, 4, 3);
    rows.push_back(row);
  } else if (table == u"POPROLIN") {
    const struct {
      int32_t sequence;
      double quantity, units;
      const char16_t* unit;
    } lines[] = {{1, 4, 4, u"STK"}, {2, 18, 3, u"KASSI"}};
    for (const auto& l : lines) {
      rows.push_back(PoStamped(table)
                         .Integer(u"HeadId", kSampleProposition)
                         .Integer(u"SequenceNumber", l.sequence)
                         .Text(u"ItemCode", kSampleOrderedItem)
                         .Text(u"Description", u"Pöntuð vara")
                         .Float(u"Quantity", l.quantity)
                         .Text(u"Warehouse", kWarehouse)
                         .Float(u"OnStock", 1)
                         .Float(u"MinOnStock", 5)
                         .Float(u"Inorder", kSampleOrderedQuantity)
                         .Float(u"PUnitQuantity", l.units)
                         .Text(u"UnitCode", l.unit)
                         .Text(u"Vendor", Justified(kSampleMemoVendor))
                         .Bytes());
    }
  }
}

}  // namespace

void AppendPurchaseOrderStepRows(const String& tableName, RecordImages& rows) {
  Orders(tableName, rows);
  Stock(tableName, rows);
  OrderSideRows(tableName, rows);
  Propositions(tableName, rows);
}

}  // namespace brennic::sample
