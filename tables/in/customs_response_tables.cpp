/*
 * Places four customs answer tables in the company folder, ties the fields of each to its typed
 * record object and, for error lines, turns the stored code into a readable text and a form field
 * number. A head finds its line class by name in the table class registry, so that class has to be
 * registered before a head is asked for it.
 */
#include "tables/in/customs_response_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

template <class Table>
void PlaceInCompany(Table& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TTableCustarHead::TTableCustarHead() { PlaceInCompany(*this, IDTABLEPOCUSTARHEAD); }

// The text has to match the name the line class is registered under; a misspelling compiles and
// shows only at run time.
const TableClassInfo* TTableCustarHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableCustarLine");
}

void TTableCustarHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableCustarLine::TTableCustarLine() {
  PlaceInCompany(*this, IDTABLEPOCUSTARLINE);
  SetSeqNumberIndexNumber(0);
}

void TTableCustarLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableCUSERRHead::TTableCUSERRHead() { PlaceInCompany(*this, IDTABLEPOCUSERRHEAD); }

const TableClassInfo* TTableCUSERRHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableCUSERRLine");
}

void TTableCUSERRHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableCUSERRLine::TTableCUSERRLine() { PlaceInCompany(*this, IDTABLEPOCUSERRLINE); }

void TTableCUSERRLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableCUSERRLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"ERRORDESC_", u"Villulýsing", ftString, 100, nullptr, false, 0, 0);
  AddLookupField(u"REPORTFIELD_", FormatCatalogMessage(u"Svæði í skýrslu", {}, 3051962),
                 ftInteger, 4, nullptr, false, 0, 0);
}

String TTableCUSERRLine::ErrorDesc() const {
  return vqFieldByName(u"ERRORDESC_", true)->GetAsString();
}

int32_t TTableCUSERRLine::ReportField() const {
  return vqFieldByName(u"REPORTFIELD_", true)->GetAsInteger();
}

void TTableCUSERRLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  // Without a bound record there is no code to look up.
  if (fObj == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The reads below rely on this check having put the code table on the row of the code. For an
  // unknown code neither field is written here.
  if (!company.EDIVillukodiExists(fObj->ErrorCode()->GetAsString(), false)) return;
  TvqTable& codes = tables::EDIVillukodaTable(company);
  vqFieldByName(u"ERRORDESC_", true)->SetAsString(codes.vqFieldByName(u"Description")->GetAsString());
  const String field = codes.vqFieldByName(u"ReportField")->GetAsString();
  // The code table keeps the form field as text while REPORTFIELD_ is an integer, so blank text is
  // passed on as "0": "  " gives 0 and "12" gives 12.
  vqFieldByName(u"REPORTFIELD_", true)->SetAsString(OnlySpaces(field) ? String(u"0") : field);
}

}  // namespace brennic
