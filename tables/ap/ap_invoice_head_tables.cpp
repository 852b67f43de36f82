/*
 * Sets up the open and posted invoice heads as two tables that share a definition and differ in
 * data file, table id and line table.
 */
#include "tables/ap/ap_invoice_head_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

TTableAPInvoiceHead::TTableAPInvoiceHead() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  UseFileOf(IDTABLEAPINVOICEHEAD);
}

void TTableAPInvoiceHead::UseFileOf(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"APIHEAD");
  SetTableID(tableId);
}

const TableClassInfo* TTableAPInvoiceHead::DetailTableClass() const {
  // Found by its registered name, so the line table's header is not needed here.
  return FindTableClassByName(u"_TTableAPInvoiceLine");
}

void TTableAPInvoiceHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Binding needs the fields the base class has just made.
  BindRecordObject(*this, fObj);
}

// The base constructor has already chosen the open heads' file; this call replaces it and the
// table id.
TTableAPInvoicePostedHead::TTableAPInvoicePostedHead() { UseFileOf(IDTABLEAPPOSTEDINVOICEHEAD); }

const TableClassInfo* TTableAPInvoicePostedHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableAPInvoicePostedLine");
}

}  // namespace brennic
