#include "records/companies/company_group_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableCompanyGroupHead::TTableCompanyGroupHead()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPHEADS) {}

TTableCompanyGroupLine::TTableCompanyGroupLine()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPLINES) {
  SetSeqNumberIndexNumber(0);
}

TTableCompanyGroupLink::TTableCompanyGroupLink()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPLINKS) {}

TTableCompanyGroupCode::TTableCompanyGroupCode()
    : TBoundTable(u"SYSTEM", IDTABLECOMPANYGROUPCODES) {}

}  // namespace brennic
