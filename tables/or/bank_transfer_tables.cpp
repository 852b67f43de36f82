#include "tables/or/bank_transfer_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableORJournalBankTransLink::TTableORJournalBankTransLink()
    : TBoundTable(u"COMPANY", IDTABLEORJOURNALBANKTRANSLINK) {}

}  // namespace brennic
