#include "records/logins/login_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableLoggedIn::TTableLoggedIn() : TBoundTable(u"SYSTEM", IDTABLELOGGEDIN) {}

TTableLoggedInHistoryHead::TTableLoggedInHistoryHead()
    : TBoundTable(u"SYSTEM", IDTABLELOGGEDINHISTORYHEAD) {}

TTableLoggedInHistoryLine::TTableLoggedInHistoryLine()
    : TBoundTable(u"SYSTEM", IDTABLELOGGEDINHISTORYLINE) {
  SetSeqNumberIndexNumber(0);
}

TTableAttempts::TTableAttempts() : TBoundTable(u"SYSTEM", IDTABLEATTEMPTS) {}

}  // namespace brennic
