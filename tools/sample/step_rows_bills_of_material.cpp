// Production of the old sample company: a bill produced at sale (juice from sugar and bottles)
// with two option texts kept as memos, the fabrication of one sale of it (its sugar taken from
// two batches) with its origin-16 transactions, a BOM journal whose line produced the bill
// through a fabrication of its own and lists two final products, and a production plan of the
// juice. No step converts them: the table synchronisation must carry every byte, and the stored
// totals of the bill are stale (the sugar's cost rose after they were summed).
#include <cstdint>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Builds the rows of one small production case, table by table: each function appends the records
// of a single table, and kCompanyRows pairs it with that table's name for
// AppendBillOfMaterialStepRows. The functions read only constants and share no changing state, but
// their rows refer to each other. Record ids tie lines to heads, and fabrication numbers tie used
// items, transactions and the journal line together. The same quantities and costs recur in
// several tables, so a figure changed in one function has to be followed through the others.
const TDateTime kBomStamped = EncodeDate(2019, 6, 3) + 0.5;
constexpr int32_t kOrigin = 16;
constexpr int32_t kPartStep = 1000;

// Noon on 3 June 2019 is the stamp on each row built here. The heads of the bill, the journal and
// the plan pass a record id, because their lines repeat it as HeadId; the other rows leave it at
// 0.
SampleRecord BomStamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kBomStamped, u"Sigrun", recordId);
}

// The strings pair by number with the option texts of the bill head: Sykurmagn with OptionText1
// "12%", Geymsla with OptionText2 "Kalt".
void BomControlStrings(RecordImages& rows) {
  rows.push_back(ControlStringRow(u"IN-BOMHEADOPTIONFIELD1", u"Sykurmagn"));
  rows.push_back(ControlStringRow(u"IN-BOMHEADOPTIONFIELD2", u"Geymsla"));
}

void Items(RecordImages& rows) {
  // Class 4 marks the juice as the one item with a bill; the flag and the bill type 1 are derived
  // from it below. The box holds six of the juice, so its figures are six times the juice's: cost
  // 6 x 60 = 360, price 6 x 150 = 900. The sugar's cost of 200 is today's, against the 150 still
  // stored in the bill line.
  const struct {
    const char16_t* code;
    const char16_t* description;
    int32_t itemClass;
    double cost, price, volume;
    bool batches;
  } items[] = {{kSampleBomItem, u"Safi 1 l", 4, 60, 150, 1, false},
               {kSampleBomSugar, u"Sykur kg", 0, 200, 300, 0, true},
               {kSampleBomBottle, u"Flaska", 0, 20, 50, 0, false},
               {kSampleBomBox, u"Safi kassi 6 l", 0, 360, 900, 6, false}};
  for (const auto& item : items) {
    rows.push_back(BomStamped(u"INITEMS")
                       .Text(u"ItemCode", item.code)
                       .Text(u"Description", item.description)
                       .Integer(u"ItemClass", item.itemClass)
                       .Flag(u"BillOfMaterial", item.itemClass == 4)
                       .Integer(u"BillOfMaterialType", item.itemClass == 4 ? 1 : 0)
                       .Text(u"UnitCode", u"STK")
                       .Text(u"SalesTaxCode", kSampleItemTaxCode)
                       .Text(u"SalesLedgerCode", u"S001")
                       .Text(u"PurchaseLedgerCode", u"I001")
                       .Integer(u"CostMethod", 2)
                       .Float(u"UnitQuantity", 1)
                       .Float(u"UnitVolume", item.volume)
                       .Float(u"CostPrice", item.cost)
                       .Float(u"UnitPrice1", item.price)
                       .Flag(u"UseBatchStock", item.batches)
                       .Bytes());
  }
}

// What the fabrications leave in AP; 5 of the juice on back order.
void ItemWarehouses(RecordImages& rows) {
  // kMovements takes out 6 of sugar and 30 bottles, so the 4 and 70 left here imply 10 and 100
  // beforehand; no transaction here brings those in. The juice's 20 appears again as
  // QuantityInStock in the plan line.
  const struct {
    const char16_t* item;
    double quantity, backOrders;
  } stock[] = {{kSampleBomItem, 20, kSampleBomItemBackOrders},
               {kSampleBomSugar, 4, 0},
               {kSampleBomBottle, 70, 0},
               {kSampleBomBox, 0, 0}};
  for (const auto& s : stock) {
    rows.push_back(BomStamped(u"INITMWH")
                       .Text(u"ItemCode", s.item)
                       .Text(u"Warehouse", kWarehouse)
                       .Float(u"Quantity", s.quantity)
                       .Float(u"QuantityOnBackOrders", s.backOrders)
                       .Bytes());
  }
}

// The sugar is the only item with UseBatchStock, and these are the two batches its transactions
// name. Their dates are equal, so only the number tells them apart, and they expire well after the
// June 2019 movements.
void Batches(RecordImages& rows) {
  for (const char16_t* number : {kSampleBomSugarBatch1, kSampleBomSugarBatch2}) {
    rows.push_back(BomStamped(u"INBATCH")
                       .Text(u"ItemCode", kSampleBomSugar)
                       .Text(u"BatchNumber", number)
                       .Date(u"ProductionDate", 2019, 1, 15)
                       .Date(u"ExpiryDate", 2020, 1, 15)
                       .Bytes());
  }
}

// Cost 2 x 200 + 10 x 20 = 600 and sale 2 x 300 + 10 x 50 = 1,100 today; stored with the
// sugar at 150.
void BillHeads(RecordImages& rows) {
  // CostPrice 500 is 2 x 150 + 10 x 20, the sum of the stored bill lines. Raising it to 600 would
  // remove the stale total that this bill is meant to carry. LineCounter has to match the number
  // of rows in BillLines.
  rows.push_back(BomStamped(u"INBMHEAD", kSampleBomHead)
                     .Integer(u"LineCounter", 2)
                     .Text(u"Number", kSampleBomNumber)
                     .Text(u"Description", u"Safi")
                     .Text(u"ItemCode", kSampleBomItem)
                     .Integer(u"BOMType", 1)
                     .Flag(u"IsEnabled", true)
                     .Float(u"AmountProduced", kSampleBomAmountProduced)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"CostPrice", 500)
                     .Float(u"SaleAmount", 1100)
                     .Float(u"OptimalProducedQuantity", 2)
                     .Text(u"OptionText1", u"12%")
                     .Text(u"OptionText2", u"Kalt")
                     .Bytes());
}

// Both totals of the head come from these lines: amounts 2 x 300 + 10 x 50 = 1,100 and cost
// amounts 2 x 150 + 10 x 20 = 500.
void BillLines(RecordImages& rows) {
  const struct {
    const char16_t* item;
    double quantity, unitPrice, cost;
  } lines[] = {{kSampleBomSugar, 2, 300, 150}, {kSampleBomBottle, 10, 50, 20}};
  int32_t sequence = 0;
  for (const auto& l : lines) {
    rows.push_back(BomStamped(u"INBMLINE")
                       .Integer(u"HeadId", kSampleBomHead)
                       .Integer(u"SequenceNumber", ++sequence)
                       .Text(u"ItemCode", l.item)
                       .Text(u"Warehouse", kWarehouse)
                       .Float(u"Quantity", l.quantity)
                       .Float(u"UnitPrice1", l.unitPrice)
                       .Float(u"Amount", l.unitPrice * l.quantity)
                       .Float(u"CostPrice", l.cost)
                       .Float(u"CostAmount", l.cost * l.quantity)
                       .Text(u"UnitCode", u"STK")
                       .Bytes());
  }
}

// Both pages belong to the same table id and head record, so the numbers 1000 and 2000 are what
// keep the two texts apart.
void Memos(RecordImages& rows) {
  rows.push_back(OldMemoPage(IDTABLEINBOMHEAD, kSampleBomHead, 1000, "Sykur eftir smekk\r\n"));
  rows.push_back(OldMemoPage(IDTABLEINBOMHEAD, kSampleBomHead, 2000, "Geymist vid 4 gradur\r\n"));
}

// The cost is for the whole used quantity, not per unit: 2 of sugar at 200 give 400. Quantities
// are positive here, while the matching kMovements entries are negative.
struct FabricationRow {
  int32_t fabrication, sequence;
  const char16_t* item;
  double used, cost;
};
// The sale's fabrication of one run and the journal's of two.
constexpr FabricationRow kFabricationRows[] = {
    {kSampleSaleFabrication, 1, kSampleBomSugar, 2, 400},
    {kSampleSaleFabrication, 2, kSampleBomBottle, 10, 200},
    {kSampleJournalFabrication, 1, kSampleBomSugar, 4, 800},
    {kSampleJournalFabrication, 2, kSampleBomBottle, 20, 400},
};

// SequenceNumber runs on through the whole table, 1 to 4, while FabricationSequenceNumber starts
// again at 1 for each fabrication.
void FabricationRows(RecordImages& rows) {
  int32_t sequence = 0;
  for (const FabricationRow& f : kFabricationRows) {
    // Picks the cost total, origin and date of the row. The sale's rows point to its sales head on
    // 3 June, the journal's to the LineId of the journal line on 4 June.
    const bool sale = f.fabrication == kSampleSaleFabrication;
    // ValuePros is the item's share of its fabrication's cost in percent: sugar 400 / 600 gives
    // 66.67 and bottles 200 / 600 give 33.33, and the journal's doubled figures give the same. The
    // divisors 600 and 1200 are written out, so they must follow any change of the costs in
    // kFabricationRows.
    rows.push_back(
        BomStamped(u"INBMFITM")
            .Integer(u"SequenceNumber", ++sequence)
            .Integer(u"FabricationNumber", f.fabrication)
            .Integer(u"FabricationSequenceNumber", f.sequence)
            .Text(u"FabricationItemCode", kSampleBomItem)
            .Text(u"ItemCode", f.item)
            .Float(u"UsedQuantity", f.used)
            .Float(u"CostAmount", f.cost)
            .Float(u"ValuePros", f.cost / (sale ? 600 : 1200) * 100)
            .Text(u"Warehouse", kWarehouse)
            .Integer(u"SalesType", 0)
            .Integer(u"OriginHeadId", sale ? kSampleBomSaleHead : kSampleBomJournalLineId)
            .Integer(u"OriginSequenceNumber", 1)
            .Date(u"OriginSalesDate", 2019, 6, sale ? 3 : 4)
            .Text(u"UnitCode", u"STK")
            .Float(u"BOMQuantity", f.used)
            .Bytes());
  }
}

// Sequence 0 is the produced item coming in; other sequences are components going out, with
// quantity and cost both negative. Within a fabrication the costs cancel out: -300 - 100 - 200 +
// 600 = 0. The batch is empty for items without batch stock.
struct Movement {
  int32_t fabrication, sequence;
  const char16_t* item;
  double quantity, cost;
  const char16_t* batch;
};
// The sugar of the sale from both batches (1.5 + 0.5), the journal's from the second.
constexpr Movement kMovements[] = {
    {kSampleSaleFabrication, 1, kSampleBomSugar, -1.5, -300, kSampleBomSugarBatch1},
    {kSampleSaleFabrication, 1 + kPartStep, kSampleBomSugar, -0.5, -100, kSampleBomSugarBatch2},
    {kSampleSaleFabrication, 2, kSampleBomBottle, -10, -200, u""},
    {kSampleSaleFabrication, 0, kSampleBomItem, 10, 600, u""},
    {kSampleJournalFabrication, 1, kSampleBomSugar, -4, -800, kSampleBomSugarBatch2},
    {kSampleJournalFabrication, 2, kSampleBomBottle, -20, -400, u""},
    {kSampleJournalFabrication, 0, kSampleBomItem, kSampleJournalProduced, 1200, u""},
};

void Transactions(RecordImages& rows) {
  for (const Movement& m : kMovements) {
    // Only components get a sales amount, their cost with the sign turned: the first sugar row
    // stores 300 for a cost of -300, the produced juice 0.
    const bool component = m.sequence != 0;
    // Unlike the other rows, these set no creation or modification stamp. CostPrice divides two
    // values of the same sign, so it comes out positive: -300 / -1.5 = 200. A movement therefore
    // needs a quantity other than zero. The fabrication number is stored twice, as the integer
    // HeadId and as text.
    rows.push_back(SampleRecord(SampleTable(u"INTRANS"))
                       .Integer(u"Origin", kOrigin)
                       .Integer(u"HeadId", m.fabrication)
                       .Float(u"SequenceNumber", m.sequence)
                       .Text(u"ItemCode", m.item)
                       .Text(u"Warehouse", kWarehouse)
                       .Date(u"JournalDate", 2019, 6,
                             m.fabrication == kSampleSaleFabrication ? 3 : 4)
                       .Integer(u"TransactionCode", 2)
                       .Integer(u"JournalHType", 1)
                       .Float(u"Quantity", m.quantity)
                       .Float(u"CostPrice", m.cost / m.quantity)
                       .Float(u"CostAmount", m.cost)
                       .Float(u"SalesAmount", component ? -m.cost : 0)
                       .Text(u"BatchNumber", m.batch)
                       .Text(u"FabricationNumber", IntToStr(m.fabrication))
                       .Bytes());
  }
}

void JournalHeads(RecordImages& rows) {
  rows.push_back(BomStamped(u"INBOMJHE", kSampleBomJournalHead)
                     .Integer(u"LineCounter", 1)
                     .Text(u"BOMJournalCode", u"FRAML-06")
                     .Text(u"Description", u"Framleidsla i juni")
                     .Text(u"UserName", u"Sigrun")
                     .Bytes());
}

// Two runs produced 20 through the journal's fabrication; in production still.
void JournalLines(RecordImages& rows) {
  // Quantity counts runs of the bill, not bottles: two runs use 2 x 2 = 4 of sugar and 2 x 10 = 20
  // bottles, as the journal's fabrication rows show. The production date is the 4 June of those
  // rows and of its transactions.
  rows.push_back(BomStamped(u"INBOMJLI")
                     .Integer(u"HeadId", kSampleBomJournalHead)
                     .Integer(u"SequenceNumber", 1)
                     .Integer(u"LineId", kSampleBomJournalLineId)
                     .Text(u"BOMNumber", kSampleBomNumber)
                     .Float(u"Quantity", 2)
                     .Date(u"CreatedDate", 2019, 6, 3)
                     .Date(u"BOMProductionDate", 2019, 6, 4)
                     .Text(u"Text", u"Safi")
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"UnitQuantity", 2)
                     .Text(u"FabricationNumber", IntToStr(kSampleJournalFabrication))
                     .Bytes());
}

// 14 bottles made and bottled; the box not made yet.
void FinalProducts(RecordImages& rows) {
  // Together they account for the 20 produced: 14 bottles of 1 l and a box of 6 l. Finished
  // follows from the quantities, true for 14 of 14 and false for 0 of 1, while InProgress is set
  // on both.
  const struct {
    const char16_t* item;
    double quantity, produced;
  } products[] = {{kSampleBomItem, 14, 14}, {kSampleBomBox, 1, 0}};
  int32_t sequence = 0;
  for (const auto& p : products) {
    ++sequence;
    // These rows hang on the journal line through its LineId and carry no HeadId. SequenceNumber
    // and Id get the same running number.
    rows.push_back(BomStamped(u"INBOMJLF")
                       .Integer(u"LineId", kSampleBomJournalLineId)
                       .Integer(u"SequenceNumber", sequence)
                       .Integer(u"Id", sequence)
                       .Text(u"ItemCode", p.item)
                       .Float(u"Quantity", p.quantity)
                       .Float(u"ProducedQuantity", p.produced)
                       .Flag(u"Finished", p.produced >= p.quantity)
                       .Flag(u"InProgress", true)
                       .Bytes());
  }
}

// The period is the whole of June 2019, so it covers both fabrications.
void PlanHeads(RecordImages& rows) {
  rows.push_back(BomStamped(u"INBOMPPH", kSampleProductionPlanHead)
                     .Integer(u"LineCounter", 1)
                     .Text(u"ProductionPlan", u"PLAN-2019-06")
                     .Text(u"Description", u"Safi i juni")
                     .Date(u"PeriodFrom", 2019, 6, 1)
                     .Date(u"PeriodTo", 2019, 6, 30)
                     .Bytes());
}

// The 25 sold exceed the 20 in stock by 5. The line names the same bill as the journal line, by
// its number and not by its record id.
void PlanLines(RecordImages& rows) {
  rows.push_back(BomStamped(u"INBOMPPL")
                     .Integer(u"HeadId", kSampleProductionPlanHead)
                     .Integer(u"SequenceNumber", 1)
                     .Integer(u"LineId", kSampleProductionPlanLineId)
                     .Text(u"ItemCode", kSampleBomItem)
                     .Float(u"QuantityInStock", 20)
                     .Float(u"QuantitySold", 25)
                     .Float(u"PlanQuantity", kSamplePlanQuantity)
                     .Text(u"BOMNumber", kSampleBomNumber)
                     .Bytes());
}

// A function yields rows only if it is listed here. The table name is written again inside each
// function, where it selects the record's layout, so the two must agree.
constexpr TableRowsOf kCompanyRows[] = {
    {u"GECTRLS", BomControlStrings},
    {u"INITEMS", Items},
    {u"INITMWH", ItemWarehouses},
    {u"INBATCH", Batches},
    {u"INBMHEAD", BillHeads},
    {u"INBMLINE", BillLines},
    {u"GEMEMO", Memos},
    {u"INBMFITM", FabricationRows},
    {u"INTRANS", Transactions},
    {u"INBOMJHE", JournalHeads},
    {u"INBOMJLI", JournalLines},
    {u"INBOMJLF", FinalProducts},
    {u"INBOMPPH", PlanHeads},
    {u"INBOMPPL", PlanLines},
};

}  // namespace

// Handles one table per call. Since the row functions keep nothing between calls, tables may be
// asked for in any order, but asking twice with the same list would append the rows twice.
void AppendBillOfMaterialStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
