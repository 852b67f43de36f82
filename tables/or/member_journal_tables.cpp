#include "tables/or/member_journal_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableORPostedJournalHead::TTableORPostedJournalHead()
    : TBoundTable(u"COMPANY", IDTABLEORPOSTEDJOURNALHEAD) {}

TTableORGrant::TTableORGrant() { SetUpCompanyTable(*this, IDTABLEORGRANT); }

bool TTableORGrant::CanDelete(String& errorText) {
  return DefaultDatabase(*this).ORGrant_CanDelete(vqFieldByName(u"FundCode")->GetAsString(),
                                                  vqFieldByName(u"Grant")->GetAsString(),
                                                  errorText);
}

}  // namespace brennic
