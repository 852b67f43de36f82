#include "tables/ge/action_logg_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeActionLogg::TTableGeActionLogg() : TBoundTable(u"COMPANY", IDTABLEGEACTIVITYLOGG) {}

}  // namespace brennic
