/*
 * Answers what kind of item a code names, leaving all flags false when it names none.
 */
#include "tables/pj/item_rules.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "tables/pj/pj_codes.h"

namespace brennic {

ItemStanding ItemStandingOf(TvqDefaultDatabase& company, const String& itemCode) {
  ItemStanding standing;
  if (!company.ItemCodeExists(itemCode, false)) return standing;
  // The existence check has placed this table on the item's row, so it must run before the fields
  // are read.
  TvqTable& items = tables::InItemsTable(company);
  standing.found = true;
  standing.inactive = items.vqFieldByName(u"Inactive")->GetAsBoolean();
  standing.stockItem = items.vqFieldByName(u"ItemClass")->GetAsInteger() == pj::kStockItemClass;
  return standing;
}

}  // namespace brennic
