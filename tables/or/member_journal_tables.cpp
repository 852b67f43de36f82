#include "tables/or/member_journal_tables.h"

#include "db/table_ids.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableORPostedJournalHead::TTableORPostedJournalHead() {
  SetUpCompanyTable(*this, IDTABLEORPOSTEDJOURNALHEAD);
}

TTableORGrant::TTableORGrant() { SetUpCompanyTable(*this, IDTABLEORGRANT); }

}  // namespace brennic
