/*
 * Sets up the head and line tables of input schemes and record breakdowns, which share one head
 * file. The head class filters on HeadType at open, and the breakdown class derives from it, runs
 * that same open and then swaps the filter for its own type. New breakdown rows are stamped with
 * the type the filter asks for.
 */
#include "tables/gl/input_scheme_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/ledger_field_views.h"

namespace brennic {
namespace {

constexpr int32_t kLinesBySequence = 0;

}  // namespace

TTableGLInputSchemeSHeads::TTableGLInputSchemeSHeads() {
  SetTableName(IdTableConsToFileName(IDTABLEGLINPUTSCHEMESHEADS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGLINPUTSCHEMESHEADS);
}

void TTableGLInputSchemeSHeads::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// The old filter is cleared first because opening a breakdown calls this twice, with 0 and then
// with 1; the second condition has to replace the first, as no row can meet both.
void TTableGLInputSchemeSHeads::ShowOnlyHeadType(int32_t headType) {
  ClearSystemFilter();
  SystemFilter(fObj->HeadType(), Variant::Integer(headType), Eq, false);
  SetSystemFiltered(true);
}

void TTableGLInputSchemeSHeads::InternalOpen() {
  BaseHeadTable::InternalOpen();
  ShowOnlyHeadType(kInputSchemeHeadType);
}

TTableGLRecordBreakdownHead::TTableGLRecordBreakdownHead() {
  SetDisplayName(FormatCatalogMessage(u"Færsluskiptingar", {}, 3053324));
}

void TTableGLRecordBreakdownHead::InternalOpen() {
  TTableGLInputSchemeSHeads::InternalOpen();
  ShowOnlyHeadType(kRecordBreakdownHeadType);
  InpSchemeSetupHeadObject& row = *Obj();
  // The breakdown uses the scheme's record as it is, so the columns that have no use for it are
  // hidden rather than left out.
  for (TvqField* field : {row.IsDisabled(), row.LinkedToVoucher(), row.IncVoucher(),
                          row.AutomaticPosting(), row.StampAllDatesToDay()}) {
    HideField(field);
  }
  row.Voucher()->SetDisplayLabel(FormatCatalogMessage(u"Litur", {}, 3053325));
  row.Voucher()->FieldOptions = foColorCombox;
}

void TTableGLRecordBreakdownHead::DoOnNewRecord() {
  TTableGLInputSchemeSHeads::DoOnNewRecord();
  // Without this type a new row would fall outside the table's own filter.
  Obj()->HeadType()->SetAsInteger(kRecordBreakdownHeadType);
}

TTableGLInputSchemeSLines::TTableGLInputSchemeSLines() {
  SetTableName(IdTableConsToFileName(IDTABLEGLINPUTSCHEMESLINES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGLINPUTSCHEMESLINES);
  SetSeqNumberIndexNumber(kLinesBySequence);
}

void TTableGLInputSchemeSLines::DoCreateFields() {
  BaseRawLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // The views depend on the company's settings, so they are set once the record's fields are
  // bound.
  SetDimensionViews(DefaultDatabase(*this), fObj->Dim1(), fObj->Dim2(), fObj->Dim3());
}

}  // namespace brennic
