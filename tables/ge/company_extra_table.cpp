#include "tables/ge/company_extra_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableGeCompanyExtra::TTableGeCompanyExtra() : TBoundTable(u"COMPANY", IDTABLEGECOMPANYEXTRA) {}

}  // namespace brennic
