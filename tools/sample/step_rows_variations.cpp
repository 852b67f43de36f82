// Item variations of the old sample company: the values of two variation heads (colour and
// size), a variation group over both, an item of that group with its stock row and variation
// stock, more batches of the journals' batch item, and a sales-order line of the variation item
// whose head is gone, with the back-order variation rows (type 2) it left. Step 410 deletes the
// line through a plain table, so no variation rule runs: its variation rows and the variation
// stock stay as they are.
#include <cstdint>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// A TDateTime counts whole days and holds the time of day as a fraction, so adding 0.5 makes this
// noon on 6 May 2019. Every row below carries this one stamp.
const TDateTime kVariationStamped = EncodeDate(2019, 5, 6) + 0.5;
constexpr char16_t kGroup[] = u"LITSTAERD";
// Goes into MasterTableId of the INVATRAN row, beside the order's head id and line number. The
// three together tie that row to its sales-order line.
constexpr int32_t kSalesHeads = 8960;
constexpr int32_t kBackorderType = 2;

// Record ids of the two INVAHEAD rows. The INVALINE rows repeat them in HeadId, so both tables
// must take them from here.
constexpr int32_t kVariationColourHead = 15731;
constexpr int32_t kSizeHead = 15732;
// The record id of the item's INITMWH row, which the INVAITWH rows store in ItemWareHouseRecordId.
constexpr int32_t kStockRow = kSampleVariationStockRow;

// Only rows that others here refer to by record id pass one: the two variation heads and the stock
// row. The rest leave it at 0.
SampleRecord VariationStamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kVariationStamped, u"Sigrun", recordId);
}

struct VariationValue {
  int32_t head;
  const char16_t* code;
  const char16_t* description;
};
// The order within a head decides the sequence numbers in INVALINE. BLUE and M are written out
// again in VariationStock, so a change of either code has to be made there too.
constexpr VariationValue kValues[] = {{kVariationColourHead, kSampleVariationColour, u"Raudur"},
                                      {kVariationColourHead, u"BLUE", u"Blar"},
                                      {kSizeHead, kSampleVariationSize, u"Stor"},
                                      {kSizeHead, u"M", u"Midlungs"}};

// The head isn't written here, so a code used under both heads would give two INVATEXT rows with
// the same code.
void VariationTexts(RecordImages& rows) {
  for (const VariationValue& v : kValues) {
    rows.push_back(VariationStamped(u"INVATEXT")
                       .Text(u"Code", v.code)
                       .Text(u"Description", v.description)
                       .Bytes());
  }
}

// Referred to in two ways: the lines use the record id, while the group uses the codes LITUR and
// STAERD.
void VariationHeads(RecordImages& rows) {
  rows.push_back(VariationStamped(u"INVAHEAD", kVariationColourHead)
                     .Text(u"Code", u"LITUR")
                     .Text(u"Description", u"Litur")
                     .Bytes());
  rows.push_back(VariationStamped(u"INVAHEAD", kSizeHead)
                     .Text(u"Code", u"STAERD")
                     .Text(u"Description", u"Staerd")
                     .Bytes());
}

void VariationLines(RecordImages& rows) {
  // One counter per head, raised before use, so colours get 1 and 2 and sizes start again at 1 and
  // 2. Any head other than kSizeHead counts in the first slot, so a third head would need a
  // counter of its own.
  int32_t sequence[2] = {0, 0};
  for (const VariationValue& v : kValues) {
    rows.push_back(VariationStamped(u"INVALINE")
                       .Integer(u"HeadId", v.head)
                       .Integer(u"SequenceNumber", ++sequence[v.head == kSizeHead ? 1 : 0])
                       .Text(u"HeadCode", v.code)
                       .Text(u"Description", v.description)
                       .Bytes());
  }
}

void VariationGroups(RecordImages& rows) {
  // SubGroup1 is colour and SubGroup2 is size. Here they name the heads; the stock and transaction
  // rows keep the same order but hold values, such as BLUE and M.
  rows.push_back(VariationStamped(u"INVAGR")
                     .Text(u"Code", kGroup)
                     .Text(u"Description", u"Litur og staerd")
                     .Text(u"SubGroup1", u"LITUR")
                     .Text(u"SubGroup2", u"STAERD")
                     .Bytes());
}

void VariationItems(RecordImages& rows) {
  rows.push_back(VariationStamped(u"INITEMS")
                     .Text(u"ItemCode", kSampleVariationItem)
                     .Text(u"Description", u"Peysa")
                     .Text(u"UnitCode", u"STK")
                     .Text(u"SalesTaxCode", kSampleItemTaxCode)
                     .Text(u"SalesLedgerCode", u"S001")
                     .Text(u"PurchaseLedgerCode", u"I001")
                     .Integer(u"CostMethod", 2)
                     .Float(u"UnitQuantity", 1)
                     .Text(u"Variation", kGroup)
                     .Bytes());
}

// 8 in AP, 5 red large and 3 blue medium; the orphan line's 2 red large on back order.
void VariationItemWarehouses(RecordImages& rows) {
  // These totals are written by hand and must equal the sums over VariationStock: 5 + 3 = 8 on
  // hand and 2 + 0 = 2 on back order.
  rows.push_back(VariationStamped(u"INITMWH", kStockRow)
                     .Text(u"ItemCode", kSampleVariationItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"Quantity", 8)
                     .Float(u"QuantityOnBackOrders", 2)
                     .Bytes());
}

void VariationStock(RecordImages& rows) {
  const struct {
    const char16_t* colour;
    const char16_t* size;
    double quantity, backOrders;
  } stock[] = {{kSampleVariationColour, kSampleVariationSize, 5, 2}, {u"BLUE", u"M", 3, 0}};
  for (const auto& s : stock) {
    // Item and warehouse aren't repeated here; the row reaches them through the stock row's record
    // id.
    rows.push_back(VariationStamped(u"INVAITWH")
                       .Integer(u"ItemWareHouseRecordId", kStockRow)
                       .Text(u"SubGroup1", s.colour)
                       .Text(u"SubGroup2", s.size)
                       .Float(u"Quantity", s.quantity)
                       .Float(u"QuantityOnBackOrders", s.backOrders)
                       .Bytes());
  }
}

void VariationSalesOrderLines(RecordImages& rows) {
  // Head id, line number 1 and quantity 2 must agree with the INVATRAN row below, which finds its
  // line by the first two.
  rows.push_back(VariationStamped(u"SOLINE")
                     .Integer(u"HeadId", kSampleOrphanOrderHead)
                     .Integer(u"SequenceNumber", 1)
                     .Integer(u"SalesType", 0)
                     .Text(u"ItemCode", kSampleVariationItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Float(u"Quantity", 2)
                     .Bytes());
}

void VariationTransactions(RecordImages& rows) {
  rows.push_back(VariationStamped(u"INVATRAN")
                     .Integer(u"MasterTableId", kSalesHeads)
                     .Integer(u"MasterTableRecId", kSampleOrphanOrderHead)
                     .Integer(u"MasterTableLineId", 1)
                     .Text(u"SubGroup1", kSampleVariationColour)
                     .Text(u"SubGroup2", kSampleVariationSize)
                     .Float(u"Quantity", 2)
                     .Text(u"ItemCode", kSampleVariationItem)
                     .Text(u"Warehouse", kWarehouse)
                     .Integer(u"TransType", kBackorderType)
                     .Bytes());
}

// The journals' batch L-2019-01 is the middle one: an older batch sold out and closed, and a
// newer one.
void VariationBatches(RecordImages& rows) {
  const struct {
    const char16_t* number;
    int productionMonth, expiryMonth;
    bool closed;
  } batches[] = {{u"L-2018-11", 11, 11, true}, {u"L-2019-03", 3, 9, false}};
  for (const auto& b : batches) {
    // The closed flag also picks the year, and expiry falls in the year after. L-2018-11 runs from
    // 1 November 2018 to 1 November 2019, L-2019-03 from 1 March 2019 to 1 September 2020. An open
    // batch from 2018 would need a year of its own.
    const int produced = b.closed ? 2018 : 2019;
    rows.push_back(VariationStamped(u"INBATCH")
                       .Text(u"ItemCode", kSampleBatchItem)
                       .Text(u"BatchNumber", b.number)
                       .Date(u"ProductionDate", produced, b.productionMonth, 1)
                       .Date(u"ExpiryDate", produced + 1, b.expiryMonth, 1)
                       .Flag(u"Closed", b.closed)
                       .Bytes());
  }
}

// Each name must be the table that the function beside it builds its rows for.
constexpr TableRowsOf kVariationCompanyRows[] = {
    {u"INVATEXT", VariationTexts},        {u"INVAHEAD", VariationHeads},
    {u"INVALINE", VariationLines},        {u"INVAGR", VariationGroups},
    {u"INITEMS", VariationItems},         {u"INITMWH", VariationItemWarehouses},
    {u"INVAITWH", VariationStock},        {u"SOLINE", VariationSalesOrderLines},
    {u"INVATRAN", VariationTransactions}, {u"INBATCH", VariationBatches},
};

}  // namespace

// Rows are asked for one table at a time, so no function can read an id from another's rows. Links
// between tables rest on the shared constants and matching literals above.
void AppendVariationStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kVariationCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
