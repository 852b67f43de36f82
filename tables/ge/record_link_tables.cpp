/*
 * Constructs the person-link table from the COMPANY name and its table id.
 */
#include "tables/ge/record_link_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGePersonLink::TTableGePersonLink() : TBoundTable(u"COMPANY", IDTABLEGEPERSONLINK) {}

}  // namespace brennic
