/*
 * Ties each of the two tables to its table id under the COMPANY name.
 */
#include "tables/or/member_group_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableMEGroupDataLine::TTableMEGroupDataLine() : TBoundTable(u"COMPANY", IDTABLEMEGROUPDATALINE) {}
TTableMeNoDate::TTableMeNoDate() : TBoundTable(u"COMPANY", IDTABLEMENODATE) {}

}  // namespace brennic
