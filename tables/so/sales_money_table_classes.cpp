/*
 * Adds a registry entry for each of the two table classes, tying its class name and table id to
 * the NewTable instantiation that creates it.
 */
#include "tables/so/sales_money_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/so/deposit_table.h"
#include "tables/so/paper_table.h"

namespace brennic {

void RegisterSalesMoneyTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableSODeposits", IDTABLESODEPOSITS, &NewTable<TTableSODeposits>},
      {u"_TTableSOPapers", IDTABLESOPAPERS, &NewTable<TTableSOPapers>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
