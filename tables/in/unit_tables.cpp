#include "tables/in/unit_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableInUnits::TTableInUnits() : TBoundTable(u"INUNITS.DAT", u"COMPANY", IDTABLEINUNITS) {}
TTableInWarehouse::TTableInWarehouse()
    : TBoundTable(u"INWHOUSE.DAT", u"COMPANY", IDTABLEINWAREHOUSE) {}

}  // namespace brennic
