#include "tables/so/register_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableSORegister::TTableSORegister() : TBoundTable(u"COMPANY", IDTABLESOREGISTER) {}

TTableSOComputersInRegister::TTableSOComputersInRegister()
    : TBoundTable(u"COMPANY", IDTABLESOCOMPUTERSINREGISTER) {}

}  // namespace brennic
