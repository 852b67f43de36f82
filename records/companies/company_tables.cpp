#include "records/companies/company_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableCompany::TTableCompany() : TBoundTable(u"COMPANY.DAT", u"SYSTEM", IDTABLECOMPANY) {}

TTableMembershipCompany::TTableMembershipCompany()
    : TBoundTable(u"SYSTEM", IDTABLEMEMBERSHIPCOMPANY) {}

}  // namespace brennic
