/*
 * Sets up the head and line tables of the open AP invoices: each constructor gives its table a
 * file, the COMPANY path and an id, and each DoCreateFields binds the record object once the base
 * class has made the fields.
 */
#include "tables/ap/open_invoice_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

TTableAPInvoiceHead::TTableAPInvoiceHead() {
  SetTableName(IdTableConsToFileName(IDTABLEAPINVOICEHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPINVOICEHEAD);
}

void TTableAPInvoiceHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

const TableClassInfo* TTableAPInvoiceHead::DetailTableClass() const {
  // This text equals what TTableAPInvoiceLine::ClassName returns; change the two together.
  return FindTableClassByName(u"_TTableAPInvoiceLine");
}

TTableAPInvoiceLine::TTableAPInvoiceLine() {
  SetTableName(IdTableConsToFileName(IDTABLEAPINVOICELINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPINVOICELINE);
}

void TTableAPInvoiceLine::DoCreateFields() {
  BaseRawLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
