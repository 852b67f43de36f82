#include "tables/ge/ubl_message_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeUBLHead::TTableGeUBLHead() : TBoundTable(u"COMPANY", IDTABLEGEUBLHEAD) {}
TTableGeUBLLines::TTableGeUBLLines() : TBoundTable(u"COMPANY", IDTABLEGEUBLLINES) {}

}  // namespace brennic
