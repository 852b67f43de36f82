#include "tables/fa/fixed_assets_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableFAAssets::TTableFAAssets() : TBoundTable(u"COMPANY", IDTABLEGLFAASSETS) {}

}  // namespace brennic
