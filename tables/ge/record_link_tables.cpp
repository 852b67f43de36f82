#include "tables/ge/record_link_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeLinksLookup::TTableGeLinksLookup() : TBoundTable(u"COMPANY", IDTABLEGELINKS) {}

}  // namespace brennic
