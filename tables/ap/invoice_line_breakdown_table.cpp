/*
 * Opens the breakdown table in the COMPANY database and, once the base class has built the fields,
 * sets the vendor number's right justification, the lookup views and the one hidden field.
 */
#include "tables/ap/invoice_line_breakdown_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "tables/ap/ap_codes.h"

namespace brennic {
namespace {


}  // namespace

TTableAPInvoiceLineBreakdown::TTableAPInvoiceLineBreakdown()
    : TBoundTable(u"COMPANY", IDTABLEAPINVOICELINEBREAKDOWN) {}

void TTableAPInvoiceLineBreakdown::DoCreateFields() {
  TBoundTable::DoCreateFields();
  APInvoiceLineBreakdownObject& row = *Obj();
  row.VendorNumber()->StringRJust = true;
  row.VendorNumber()->Viewid = IDTABLEAPVENDORS;
  row.VendorItemCode()->Viewid = ap::kViewVendorItems;
  HideField(row.NOT_USED());
}

}  // namespace brennic
