#include "tables/or/grant_payment_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableORGrantPaymentHead::TTableORGrantPaymentHead()
    : TBoundTable(u"COMPANY", IDTABLEORGRANTPAYMENTHEAD) {}
TTableORGrantPostedPaymentHead::TTableORGrantPostedPaymentHead()
    : TBoundTable(u"COMPANY", IDTABLEORGRANTPOSTEDPAYMENTHEAD) {}
TTableORBankTransactionsRecords::TTableORBankTransactionsRecords()
    : TBoundTable(u"COMPANY", IDTABLEORBANKTRANSACTIONSRECORDS) {}

}  // namespace brennic
