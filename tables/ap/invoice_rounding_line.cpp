// The rounding-difference line of a purchase invoice head.
#include "tables/ap/invoice_head_table.h"

namespace brennic {

bool TTableAPInvoiceHead::NeedToCreateDifference(bool) { return false; }
void TTableAPInvoiceHead::CheckAndAddDifferenceIfNeeded() {}

}  // namespace brennic
