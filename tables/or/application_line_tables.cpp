#include "tables/or/application_line_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableORApplicationLineLookup::TTableORApplicationLineLookup()
    : TBoundTable(u"COMPANY", IDTABLEORAPPLICATIONLINE) {}

}  // namespace brennic
