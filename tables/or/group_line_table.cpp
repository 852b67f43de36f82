#include "tables/or/group_line_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableORGroupline::TTableORGroupline() : TBoundTable(u"COMPANY", IDTABLEORGROUPLINE) {
  SetSeqNumberIndexNumber(0);
}

}  // namespace brennic
