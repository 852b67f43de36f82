#include "tables/ap/invoice_line_breakdown_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"

namespace brennic {
namespace {

constexpr int32_t kViewVendorItems = 9226;

}  // namespace

TTableAPInvoiceLineBreakdown::TTableAPInvoiceLineBreakdown()
    : TBoundTable(u"COMPANY", IDTABLEAPINVOICELINEBREAKDOWN) {}

void TTableAPInvoiceLineBreakdown::DoCreateFields() {
  TBoundTable::DoCreateFields();
  APInvoiceLineBreakdownObject& row = *Obj();
  row.VendorNumber()->StringRJust = true;
  row.VendorNumber()->Viewid = IDTABLEAPVENDORS;
  row.VendorItemCode()->Viewid = kViewVendorItems;
  HideField(row.NOT_USED());
}

}  // namespace brennic
