/*
 * Fills the stock tables that a test needs and reads single figures back from them. The
 * constructor sets the clock and turns warehouses on before a test body runs, and the builders
 * then pass field and value pairs to AddRow, which opens a table object for each row. The readers
 * open a table object of their own for each question, so they see what is stored and not what a
 * builder was given. No builder adjusts another table: a test must itself keep stock, movements
 * and batch stock in step.
 */
#include "companydb/trade/stock_fixture.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"

namespace brennic::test {

// The + 0.5 is half a day, so the clock stands at noon on 14 February 2024. A date of "today" in a
// test is therefore that day, whenever it runs.
StockTablesTest::StockTablesTest()
    : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INITMWH", u"INWHOUSE", u"INGROUPS",
                         u"INTRANS", u"INITBHWH", u"INBATCH", u"INBMHEAD", u"INBMLINE",
                         u"INVAITWH", u"INCPWH", u"INBARCOD", u"GESPERSN", u"INSERIAL", u"INSERLTR",
                         u"POJHEAD", u"POJLINE", u"POJTYPES", u"INITMVND", u"APVEND", u"ARCUST",
                         u"PJJOB", u"GLACCNTS", u"INVATRAN", u"INVAHEAD", u"INVALINE", u"WHLOCAT",
                         u"WHITMLOC", u"GENUMBER", u"USERS", u"GEDEFREC", u"GEMEMO",
                         u"INTOTALS", u"CURHEADS", u"GEPPERSN", u"POJLAPI", u"POPJLAPL", u"GELINKS",
                         u"INPRTRAN", u"PPOJLINE"}),
      clock(DateRecToDateTime(PackDateRec(2024, 2, 14)) + 0.5) {
  // The clock is handed over by address, so this member must outlive its use; the destructor takes
  // it back.
  SetClock(&clock);
  // Number setting 10 decides whether the warehouse table is consulted in totals. With 0 the rows
  // of every warehouse count, known or not.
  database->SetGeCtrlNumber(10, 1);  // IN-WAREHOUSES
}

// A destructor's body runs before the members are destroyed, so the clock is detached while it
// still exists. Without this a later test would read a dead object.
StockTablesTest::~StockTablesTest() { SetClock(nullptr); }

// The result of the insert is passed on because rows can refer to each other: a bill's lines store
// the value returned for their head as HeadId.
int32_t StockTablesTest::AddRow(int32_t tableId, FieldValues values) {
  std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
  return InsertRowInto(*table, values);
}

void StockTablesTest::Item(const String& code, int32_t itemClass, const String& group,
                           bool useBatchStock, double unitQuantity) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                          {u"ItemClass", Variant::Integer(itemClass)},
                          {u"Group", Variant::Str(group)},
                          {u"UseBatchStock", Variant::Boolean(useBatchStock)},
                          {u"UnitQuantity", Variant::Double(unitQuantity)}});
}

void StockTablesTest::Warehouse(const String& code, bool disableInTotalSum,
                                bool negativeInventoryAllowed) {
  AddRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(code)},
                              {u"DisableInTotalSum", Variant::Boolean(disableInTotalSum)},
                              {u"NegativeInventoryAllowed",
                               Variant::Boolean(negativeInventoryAllowed)}});
}

// The warehouse need not exist in the warehouse table. Tests use that to store stock under an
// unknown code.
int32_t StockTablesTest::Stock(const String& item, const String& warehouse, double quantity) {
  return AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(item)},
                                         {u"Warehouse", Variant::Str(warehouse)},
                                         {u"Quantity", Variant::Double(quantity)}});
}

// Writes the transaction and leaves the quantity of the Stock row alone. That row holds the stock
// after all movements: with 30 in stock and a later movement of 10, the stock before it was 20.
void StockTablesTest::Movement(const String& item, const String& warehouse, uint32_t date,
                               double quantity, const String& batch) {
  AddRow(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(item)},
                                 {u"Warehouse", Variant::Str(warehouse)},
                                 {u"JournalDate", Variant::Integer(static_cast<int32_t>(date))},
                                 {u"Quantity", Variant::Double(quantity)},
                                 {u"BatchNumber", Variant::Str(batch)}});
}

void StockTablesTest::Batch(const String& item, const String& number, uint32_t expiry,
                            bool closed) {
  AddRow(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(item)},
                                 {u"BatchNumber", Variant::Str(number)},
                                 {u"ExpiryDate", Variant::Integer(static_cast<int32_t>(expiry))},
                                 {u"Closed", Variant::Boolean(closed)}});
}

// The quantity is a part of the Stock row's, not an addition to it. With 20 in stock and batches
// of 7 and 5, 8 are in no batch.
void StockTablesTest::BatchStock(const String& item, const String& batch,
                                 const String& warehouse, double quantity) {
  AddRow(IDTABLEINITEMBATCHWAREHOUSE, {{u"ItemCode", Variant::Str(item)},
                                       {u"BatchNumber", Variant::Str(batch)},
                                       {u"Warehouse", Variant::Str(warehouse)},
                                       {u"Quantity", Variant::Double(quantity)}});
}

// A missing row gives -999999, so that a test can tell it from a row whose quantity is 0.
double StockTablesTest::RowValue(const String& item, const String& warehouse,
                                 const char16_t* field) {
  std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  // The index must be chosen before Findkey, since the key values are matched to its fields in
  // order: item, then warehouse.
  rows->SetIndexNumber(1);
  if (!rows->Findkey({Variant::Str(item), Variant::Str(warehouse)})) return -999999;
  return rows->vqFieldByName(field)->GetAsFloat();
}

String StockTablesTest::RowText(const String& item, const String& warehouse,
                                const char16_t* field) {
  std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  rows->SetIndexNumber(1);
  if (!rows->Findkey({Variant::Str(item), Variant::Str(warehouse)})) return u"(none)";
  return rows->vqFieldByName(field)->GetAsString();
}

double StockTablesTest::BatchStockValue(const String& item, const String& batch,
                                        const String& warehouse) {
  std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINITEMBATCHWAREHOUSE, u"COMPANY");
  rows->SetIndexNumber(1);
  // Three key parts here, with the batch between item and warehouse; another order would look for
  // a different row.
  if (!rows->Findkey({Variant::Str(item), Variant::Str(batch), Variant::Str(warehouse)})) {
    return -999999;
  }
  return rows->vqFieldByName(u"Quantity")->GetAsFloat();
}

}  // namespace brennic::test
