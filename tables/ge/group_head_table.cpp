#include "tables/ge/group_head_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableGEGroupHead::TTableGEGroupHead() : TBoundTable(u"COMPANY", IDTABLEGEDATAHEADS) {}

}  // namespace brennic
