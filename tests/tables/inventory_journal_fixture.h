// Inventory journals over real files: a period 2024, warehouses A and B, a head of a kind open in
// a table of its class with a line table attached to it.
#pragma once

#include <memory>

#include "support/row_insert.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

class InventoryJournalTest : public PlannedTablesTest {
 protected:
  InventoryJournalTest();
  ~InventoryJournalTest() override;

  // The plain table of the file, open.
  std::unique_ptr<TvqTable> Plain(int32_t tableId);
  int32_t AddRow(int32_t tableId, FieldValues values) { return InsertRowInto(*Plain(tableId), values); }
  // A stock item with a stock row in A and B; more fields as given.
  void AddItem(const char16_t* code, FieldValues more = {});
  // A stock transaction of the item in the warehouse on 2024-03-01.
  void AddStock(const char16_t* item, const char16_t* warehouse, double quantity);
  // A stored head of the kind (posted: in the posted tables) with a line table attached.
  void OpenJournal(int32_t kind, bool posted = false, FieldValues more = {});
  // A new line in insert state for the item on 2024-03-04.
  InJournalLineObject& NewLine(const char16_t* item);
  int32_t Count(int32_t tableId);

  std::unique_ptr<TTableInJournalHead> heads;
  std::unique_ptr<TTableInJournalLine> lines;
};

}  // namespace brennic::test
