// The purchase invoice line converted into a journal line, a ledger transaction and a vendor
// ledger row.
#include "tables/ap/invoice_line_table.h"

namespace brennic {

void TTableAPInvoiceLine::AssignTo(GLJournalLineObject&) {}
void TTableAPInvoiceLine::AssignTo(GLTransObject&) {}
void TTableAPInvoiceLine::AssignTo(APTransObject&) {}

}  // namespace brennic
