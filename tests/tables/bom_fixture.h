// Bills of material over real files: warehouses A and B, items stored plainly with their class,
// cost and price, stock rows with a transaction behind each, and bills with their lines.
#pragma once

#include <memory>

#include "support/collected_validation.h"
#include "support/row_insert.h"
#include "tables/in/bom_journal_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

class BomTest : public PlannedTablesTest {
 protected:
  BomTest();

  std::unique_ptr<TvqTable> Plain(int32_t tableId);
  int32_t AddRow(int32_t tableId, FieldValues values) { return InsertRowInto(*Plain(tableId), values); }
  // An item of the class (0 stock item, 1 service, 4 bill) with its cost and sales price.
  void AddItem(const char16_t* code, int32_t itemClass, double cost = 0, double price = 0, FieldValues more = {});
  // The item's stock row in the warehouse holding quantity, with a receipt of it on 2024-03-01.
  void AddStock(const char16_t* item, const char16_t* warehouse, double quantity);
  // A bill stored plainly; its record id.
  int32_t AddBill(const char16_t* number, const char16_t* item, int32_t type, double amountProduced = 1);
  void AddBillLine(int32_t headId, int32_t sequence, const char16_t* item, const char16_t* warehouse,
                   double quantity, FieldValues more = {});
  // A stored BOM journal head of code "FR" in heads, with lines attached to it as its line table.
  void OpenBomJournal(std::unique_ptr<TTableInBOMJournalHead>& heads, std::unique_ptr<TTableInBOMJournalLine>& lines);
  // The Quantity of the item's stock row in the warehouse; -999 without one.
  double Stock(const char16_t* item, const char16_t* warehouse);

  using Collected = CollectedValidation;
  Collected Collect(TvqTable& table) { return CollectValidation(*database, table); }
};

}  // namespace brennic::test
