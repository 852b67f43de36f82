/*
 * Ties the posted journal heads to their table id under COMPANY.
 */
#include "tables/or/member_journal_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableORPostedJournalHead::TTableORPostedJournalHead()
    : TBoundTable(u"COMPANY", IDTABLEORPOSTEDJOURNALHEAD) {}

}  // namespace brennic
