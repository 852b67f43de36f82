// The purchase invoice line's store and delete, which keep the VAT line in step.
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {

void TTableAPInvoiceLine::InternalPost() { BaseLineTable::InternalPost(); }

void TTableAPInvoiceLine::InternalDelete() { BaseLineTable::InternalDelete(); }

}  // namespace brennic
