#include "tables/ap/invoice_line_mapping_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableAPInvoiceLineMapping::TTableAPInvoiceLineMapping()
    : TBoundTable(u"COMPANY", IDTABLEAPINVOICELINEMAPPING) {}

}  // namespace brennic
