#include "tables/ge/car_system_items_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeCARSystemItemsOpen::TTableGeCARSystemItemsOpen()
    : TTableGeCARSystemItemsOpen(IDTABLEGECAROPENED) {}
TTableGeCARSystemItemsOpen::TTableGeCARSystemItemsOpen(int32_t tableId)
    : TBoundTable(u"COMPANY", tableId) {}
TTableGeCARSystemItemsProcessed::TTableGeCARSystemItemsProcessed()
    : TTableGeCARSystemItemsOpen(IDTABLEGECARPROCESSED) {}
TTableGeCARSystemItemsCompleted::TTableGeCARSystemItemsCompleted()
    : TTableGeCARSystemItemsOpen(IDTABLEGECARCLOSED) {}

}  // namespace brennic
