/*
 * Each table takes its file name and identity from a table id, and binds its record object once
 * the base class has built the fields, so Obj() is null until then. The head finds its line class
 * by registered name, so the string must match the name the line class is registered under.
 */
#include "tables/ap/posted_invoice_tables.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {
namespace {

void PlaceInCompany(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetCountryDependent(false);
  table.SetTableID(tableId);
}

}  // namespace

TTableAPInvoicePostedHead::TTableAPInvoicePostedHead() {
  PlaceInCompany(*this, IDTABLEAPPOSTEDINVOICEHEAD);
}

void TTableAPInvoicePostedHead::DoCreateFields() {
  // The base call comes first, because binding needs the fields it creates.
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

const TableClassInfo* TTableAPInvoicePostedHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableAPInvoicePostedLine");
}

TTableAPInvoicePostedLine::TTableAPInvoicePostedLine() {
  PlaceInCompany(*this, IDTABLEAPPOSTEDINVOICELINE);
}

void TTableAPInvoicePostedLine::DoCreateFields() {
  BaseRawLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
