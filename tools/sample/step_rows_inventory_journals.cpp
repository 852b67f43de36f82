// Inventory journals of the old sample company as the releases posted them: a stock movement
// (a serial line and a batch line), a transfer of two lines between the counted and uncounted
// warehouse with their incoming and outgoing transactions and serial links, and an open plating
// journal whose line keeps its out transaction and the WOP quantity of its stock row. No step
// converts them: the table synchronisation must carry every byte.
#include <cstdint>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Writes one small set of inventory journals across ten tables, with one function a table and a
// list at the end that ties table names to functions. The journal lines in kLines feed both the
// line rows and their transactions, while stock, serial links and the batch are written by hand to
// agree with them. A change to a quantity therefore has to be followed through all of these. Rows
// carry the same stamp, noon on 12 April 2019, as half a day is added to the date.
const TDateTime kJournalStamped = EncodeDate(2019, 4, 12) + 0.5;
constexpr char16_t kCounted[] = u"AP";
constexpr char16_t kUncounted[] = u"BR";
// Goes into LinkToTable of the serial links, where it says which table LinkToRecordId and
// LinkToLineId refer to.
constexpr int32_t kPostedJournalLines = 9229;
// Already padded on the left to 12 characters, so it is written without a call to RightJustified.
// The plating head and its out transaction must carry the same padded value.
constexpr char16_t kPlatingVendor[] = u"         801";
constexpr char16_t kPlatingVendorName[] = u"Birgir med hreyfingar";
// BulkCode of the plating head and Reference of its out transaction, which ties the two together
// by text.
constexpr char16_t kPlatingNumber[] = u"WOP-000001";
// Shared by the journal lines, their transactions and the INBATCH row, so the batch they name
// exists.
constexpr char16_t kBatch[] = u"L-2019-01";

// Only the two head tables, INPJHEAD and INPLATHE, pass a record id, because other rows refer to
// them by that number. The remaining rows are found through their own fields and leave it at 0.
SampleRecord JournalStamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kJournalStamped, u"Sigrun", recordId);
}

void JournalItems(RecordImages& rows) {
  // One item for each kind of tracking: by serial number, by batch and by neither. No item has
  // both flags set.
  const struct {
    const char16_t* code;
    bool serial, batch;
  } items[] = {{kSampleJournalSerialItem, true, false},
               {kSampleBatchItem, false, true},
               {kSamplePlatingItem, false, false}};
  for (const auto& item : items) {
    rows.push_back(JournalStamped(u"INITEMS")
                       .Text(u"ItemCode", item.code)
                       .Text(u"Description", String(u"Birgdabok ") + item.code)
                       .Text(u"UnitCode", u"STK")
                       .Text(u"SalesTaxCode", kSampleItemTaxCode)
                       .Text(u"SalesLedgerCode", u"S001")
                       .Text(u"PurchaseLedgerCode", u"I001")
                       .Integer(u"CostMethod", 2)
                       .Float(u"UnitQuantity", 1)
                       .Flag(u"UseSerialNumbers", item.serial)
                       .Flag(u"UseBatchStock", item.batch)
                       .Bytes());
  }
}

// What the journals leave: one of the two serial units moved to BR, 4 of 6 batch units in AP,
// and 4 of the plating item out at the vendor.
void JournalItemWarehouses(RecordImages& rows) {
  // These figures follow from kLines but are not computed from it. The serial item got 2 and moved
  // 1, which leaves 1 in AP and 1 in BR; the batch item got 6 and moved 2, which leaves 4 and 2.
  // The 4 in the last row's wop equals the quantity out on the plating line.
  const struct {
    const char16_t* item;
    const char16_t* warehouse;
    double quantity, wop;
  } stock[] = {{kSampleJournalSerialItem, kCounted, 1, 0},
               {kSampleJournalSerialItem, kUncounted, 1, 0},
               {kSampleBatchItem, kCounted, 4, 0},
               {kSampleBatchItem, kUncounted, 2, 0},
               {kSamplePlatingItem, kCounted, 6, 4}};
  for (const auto& s : stock) {
    rows.push_back(JournalStamped(u"INITMWH")
                       .Text(u"ItemCode", s.item)
                       .Text(u"Warehouse", s.warehouse)
                       .Float(u"Quantity", s.quantity)
                       .Float(u"QuantityWOP", s.wop)
                       .Bytes());
  }
}

void Heads(RecordImages& rows) {
  // The kind is 0 for the movement and 1 for the transfer, the same values JournalTransactions
  // writes as TransactionCode. Only the transfer names a receiving warehouse.
  const struct {
    int32_t id, kind, bulkId;
    const char16_t* toWarehouse;
    const char16_t* description;
  } heads[] = {{kSampleMovementJournal, 0, 7, u"", u"Vorumottaka"},
               {kSampleTransferJournal, 1, 3, kUncounted, u"Flutt i BR"}};
  for (const auto& h : heads) {
    // LineCounter is 2 because each of the two heads has two entries in kLines. Adding a line
    // there means raising it here.
    rows.push_back(JournalStamped(u"INPJHEAD", h.id)
                       .Integer(u"LineCounter", 2)
                       .Integer(u"InventoryCode", h.kind)
                       .Text(u"Description", h.description)
                       .TimeStamp(u"CreatedDate", kJournalStamped)
                       .Flag(u"Checked", true)
                       .Flag(u"Posted", true)
                       .Date(u"PostedDate", 2019, 4, 12)
                       .Text(u"UserName", u"Sigrun")
                       .Text(u"Warehouse", kCounted)
                       .Text(u"ToWareHouse", h.toWarehouse)
                       .Integer(u"BulkId", h.bulkId)
                       .Bytes());
  }
}

// One journal line, used for both INPJLINE and INTRANS. The quantity is positive even for a
// transfer, since JournalTransactions sets the sign, and the cost is per unit. An empty batch
// marks a line without batch tracking.
struct JournalLine {
  int32_t head, sequence;
  const char16_t* item;
  double quantity, cost;
  const char16_t* toWarehouse;
  const char16_t* batch;
};
constexpr JournalLine kLines[] = {
    {kSampleMovementJournal, 1, kSampleJournalSerialItem, 2, 500, u"", u""},
    {kSampleMovementJournal, 2, kSampleBatchItem, 6, 30, u"", kBatch},
    {kSampleTransferJournal, 1, kSampleJournalSerialItem, 1, 500, kUncounted, u""},
    {kSampleTransferJournal, 2, kSampleBatchItem, 2, 30, kUncounted, kBatch},
};

void Lines(RecordImages& rows) {
  for (const JournalLine& l : kLines) {
    // Held in a variable, not written as one chain, because the expiry date is added only for some
    // lines before the bytes are taken.
    SampleRecord line = JournalStamped(u"INPJLINE");
    line.Integer(u"HeadId", l.head)
        .Integer(u"SequenceNumber", l.sequence)
        .Text(u"ItemCode", l.item)
        .Text(u"Warehouse", kCounted)
        .Text(u"ToWarehouse", l.toWarehouse)
        .Date(u"JournalDate", 2019, 4, 12)
        .Float(u"Qantity", l.quantity)
        .Float(u"Exchange", 1)
        .Float(u"CostPrice", l.cost)
        .Float(u"TotalCostPrice", l.quantity * l.cost)
        .Text(u"BatchNumber", l.batch)
        .Text(u"UnitCode", u"STK");
    // Batch lines alone get an expiry date, and it must equal the ExpiryDate that JournalBatches
    // writes for the same batch.
    if (*l.batch != u'\0') line.Date(u"BatchExpiryDate", 2020, 4, 1);
    rows.push_back(line.Bytes());
  }
}

// Fills the fields that journal and plating transactions share and returns the record still open,
// so that each caller adds its own fields before calling Bytes(). CostAmount takes the sign of the
// quantity: -4 at 250 gives -1000. The two sides of a transfer therefore cancel out, such as -500
// and 500 for the serial item.
SampleRecord JournalMovement(int32_t origin, int32_t head, double sequence, const char16_t* item,
                             const char16_t* warehouse, double quantity, double cost) {
  SampleRecord row = JournalStamped(u"INTRANS");
  row.Integer(u"Origin", origin)
      .Integer(u"HeadId", head)
      .Float(u"SequenceNumber", sequence)
      .Text(u"ItemCode", item)
      .Text(u"Warehouse", warehouse)
      .Float(u"Quantity", quantity)
      .Float(u"CostPrice", cost)
      .Float(u"CostAmount", quantity * cost)
      .Float(u"Exchange", 1)
      .Text(u"UnitCode", u"STK");
  return row;
}

// Origin 5: one row a movement line, two a transfer line (out at its own number, in at the next,
// which is also the next line's out number).
void JournalTransactions(RecordImages& rows) {
  for (const JournalLine& l : kLines) {
    const bool transfer = l.head == kSampleTransferJournal;
    const int32_t code = transfer ? 1 : 0;
    rows.push_back(JournalMovement(5, l.head, l.sequence, l.item, kCounted,
                                   transfer ? -l.quantity : l.quantity, l.cost)
                       .Integer(u"TransactionCode", code)
                       .Date(u"JournalDate", 2019, 4, 12)
                       .Text(u"BatchNumber", l.batch)
                       .Bytes());
    // A movement has no receiving side, so it ends after its single row in AP.
    if (!transfer) continue;
    rows.push_back(
        JournalMovement(5, l.head, l.sequence + 1, l.item, kUncounted, l.quantity, l.cost)
            .Integer(u"TransactionCode", code)
            .Date(u"JournalDate", 2019, 4, 12)
            .Text(u"BatchNumber", l.batch)
            .Bytes());
  }
}

// Origin 42: the open plating line's out transaction, kept under its LineId and sequence 0.
void PlatingTransaction(RecordImages& rows) {
  // HeadId holds the plating line's LineId here, not the id of the plating journal, so a lookup
  // has to go by Origin as well. Quantity, weight and packages are negative because the goods
  // leave; PlatingLines writes the same 4 units and weight 2 as positive numbers.
  rows.push_back(JournalMovement(42, kSamplePlatingLineId, 0, kSamplePlatingItem, kCounted, -4, 250)
                     .Date(u"JournalDate", 2019, 4, 10)
                     .Text(u"Vendor", kPlatingVendor)
                     .Float(u"NetWeight", -2)
                     .Float(u"NumberOfPackages", -4)
                     .Text(u"INPUnitCode", u"STK")
                     .Text(u"Text", kPlatingVendorName)
                     .Text(u"Reference", kPlatingNumber)
                     .Bytes());
}

// INTRANS has one entry in the list below, so both kinds of transaction are written through this
// function, the posted journals first.
void MovedTransactions(RecordImages& rows) {
  JournalTransactions(rows);
  PlatingTransaction(rows);
}

void JournalSerialNumbers(RecordImages& rows) {
  // Two numbers, to match the quantity of 2 on the movement's serial line.
  for (const char16_t* serial : {kSampleJournalSerial1, kSampleJournalSerial2}) {
    rows.push_back(JournalStamped(u"INSERIAL")
                       .Text(u"ItemCode", kSampleJournalSerialItem)
                       .Text(u"SerialNumber", serial)
                       .Text(u"Description", String(u"Radvara ") + serial)
                       .Bytes());
  }
}

// The serial line of the movement received both numbers; the transfer moved the second.
void JournalSerialLinks(RecordImages& rows) {
  // The number of links for a journal line equals its quantity: two for the movement line of 2,
  // one for the transfer line of 1. The second serial number has a link to each head, which
  // records its path from AP to BR.
  const struct {
    const char16_t* serial;
    int32_t head;
  } links[] = {{kSampleJournalSerial1, kSampleMovementJournal},
               {kSampleJournalSerial2, kSampleMovementJournal},
               {kSampleJournalSerial2, kSampleTransferJournal}};
  for (const auto& link : links) {
    // LinkToLineId can be a constant 1 because the serial item is the first line of both heads.
    rows.push_back(JournalStamped(u"INSERLTR")
                       .Text(u"ItemCode", kSampleJournalSerialItem)
                       .Text(u"SerialNumber", link.serial)
                       .Date(u"Date", 2019, 4, 12)
                       .Text(u"Description", u"Birgdabok")
                       .Integer(u"LinkToTable", kPostedJournalLines)
                       .Integer(u"LinkToRecordId", link.head)
                       .Integer(u"LinkToLineId", 1)
                       .Bytes());
  }
}

void JournalBatches(RecordImages& rows) {
  // Item and batch number together match the batch lines in kLines; the expiry date is repeated on
  // those lines.
  rows.push_back(JournalStamped(u"INBATCH")
                     .Text(u"ItemCode", kSampleBatchItem)
                     .Text(u"BatchNumber", kBatch)
                     .Text(u"Description", u"Lota januar 2019")
                     .Date(u"ProductionDate", 2019, 1, 15)
                     .Date(u"ExpiryDate", 2020, 4, 1)
                     .Bytes());
}

void PlatingHeads(RecordImages& rows) {
  // Nothing has come back from the vendor, so the differences equal what went out: weight 2 and
  // quantity 4. LineCounter is 1 for the single line that PlatingLines writes.
  rows.push_back(JournalStamped(u"INPLATHE", kSamplePlatingJournal)
                     .Integer(u"LineCounter", 1)
                     .Text(u"BulkCode", kPlatingNumber)
                     .Text(u"Description", u"Husun")
                     .Text(u"Vendor", kPlatingVendor)
                     .Text(u"VName", kPlatingVendorName)
                     .Float(u"WeightOut", 2)
                     .Float(u"WeightDiff", 2)
                     .Float(u"QuantityDiff", 4)
                     .Text(u"WarehouseOut", kCounted)
                     .Text(u"WarehouseIn", kCounted)
                     .Bytes());
}

void PlatingLines(RecordImages& rows) {
  // LineId is the number the out transaction is stored under, so the two must stay equal. The cost
  // also agrees on both sides: 4 units at 250 give TotalCostOut 1000 here and CostAmount -1000
  // there. The incoming item, warehouse and unit are filled in, but no incoming quantity is
  // written, and the differences still show the full 2 and 4.
  rows.push_back(JournalStamped(u"INPLATLI")
                     .Integer(u"HeadId", kSamplePlatingJournal)
                     .Integer(u"SequenceNumber", 1)
                     .Integer(u"LineId", kSamplePlatingLineId)
                     .Date(u"DateOut", 2019, 4, 10)
                     .Text(u"ItemCodeOut", kSamplePlatingItem)
                     .Text(u"WarehouseOut", kCounted)
                     .Float(u"WeightOut", 2)
                     .Float(u"QuantityOut", 4)
                     .Text(u"UnitCodeOut", u"STK")
                     .Float(u"BaseQuantityOut", 4)
                     .Float(u"TotalCostOut", 1000)
                     .Text(u"ItemCodeIn", kSamplePlatingItem)
                     .Text(u"WarehouseIn", kCounted)
                     .Text(u"UnitCodeIn", u"STK")
                     .Float(u"WeightDiff", 2)
                     .Float(u"QuantityDiff", 4)
                     .Float(u"CostPriceOut", 250)
                     .Float(u"CostPriceIn", 250)
                     .Bytes());
}

// Ties each table name to the function that writes its rows. A new function has no effect until it
// has an entry here.
constexpr TableRowsOf kJournalCompanyRows[] = {
    {u"INITEMS", JournalItems},
    {u"INITMWH", JournalItemWarehouses},
    {u"INPJHEAD", Heads},
    {u"INPJLINE", Lines},
    {u"INTRANS", MovedTransactions},
    {u"INSERIAL", JournalSerialNumbers},
    {u"INSERLTR", JournalSerialLinks},
    {u"INBATCH", JournalBatches},
    {u"INPLATHE", PlatingHeads},
    {u"INPLATLI", PlatingLines},
};

}  // namespace

void AppendInventoryJournalStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kJournalCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
