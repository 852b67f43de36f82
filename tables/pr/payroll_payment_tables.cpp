/*
 * Gives two payroll tables their data path and table id, and leaves the rest to TBoundTable.
 */
#include "tables/pr/payroll_payment_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTablePrDeduction::TTablePrDeduction() : TBoundTable(u"COMPANY", IDTABLEPRDEDUCTION) {}
TTablePrBankTransactionsRecords::TTablePrBankTransactionsRecords()
    : TBoundTable(u"COMPANY", IDTABLEPRBANKTRANSACTIONRECORDS) {}

}  // namespace brennic
