#include "tables/or/member_fee_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableORMemberFee::TTableORMemberFee() : TBoundTable(u"COMPANY", IDTABLEORMEMBERFEE) {}

}  // namespace brennic
