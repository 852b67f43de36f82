/*
 * Sets up the fields of three tables and checks the rows of two of them. The Validate methods run
 * the base checks, gather refusals for blank numbers and names, and raise them through
 * RaiseIfAnyOnLastField, so the order of the checks decides which field an error points at. The
 * third table only prepares its fields here.
 */
#include "tables/gl/municipal_tables.h"

#include "db/field/field.h"
#include "foundation/id_numbers.h"
#include "tables/gl/ledger_field_views.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views of the post codes and of the countries.
constexpr int32_t kViewPostCodes = 12032, kViewCountries = 12033;

}  // namespace

void TTableGLStofnun::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLStofnunObject& row = *Obj();
  row.ClosingDim1()->Viewid = kViewDim1;
  row.ClosingBalDim1()->Viewid = kViewDim1;
  row.ClosingAcc()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.ClosingBalAcc()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
}

void TTableGLStofnun::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  GLStofnunObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Number()->GetAsString())) {
    messages.Fail(u"Reiturinn númer stofnunar má ekki vera tómur", 3042482, row.Number());
  }
  // Not an else: with number and name both blank, both refusals are collected and the error points
  // at Name, the later check.
  if (OnlySpaces(row.Name()->GetAsString())) {
    messages.Fail(u"Reiturinn heiti stofnunar má ekki vera tómur", 3042483, row.Name());
  }
  const String idNumber = row.SSNumber()->GetAsString();
  // The id number is optional; a filled one must pass IsValidIdNumber, which is given the text in
  // its Ansi form.
  if (!OnlySpaces(idNumber) && !IsValidIdNumber(ToAnsi(idNumber))) {
    messages.Fail(u"Kennitalan: %s er ekki lögleg.", {idNumber}, 3040088, row.SSNumber());
  }
  messages.RaiseIfAnyOnLastField();
}

void TTableGLMalafl::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Stofnun()->Viewid = IDTABLEGLSTOFNUN;
}

void TTableGLMalafl::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  GLMalaflObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Number()->GetAsString())) {
    messages.Fail(u"Reiturinn númer málaflokks má ekki vera tómur", 3042484, row.Number());
  }
  if (OnlySpaces(row.Name()->GetAsString())) {
    messages.Fail(u"Reiturinn heiti málaflokks má ekki vera tómur", 3042485, row.Name());
  }
  messages.RaiseIfAnyOnLastField();
}

void TTableGlRsk2045::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLRS2045Object& row = *Obj();
  row.Shareholder()->StringRJust = true;
  row.ZipCode()->Viewid = kViewPostCodes;
  row.ErlLand()->Viewid = kViewCountries;
  for (TvqField* field : {row.RSKField80(), row.RSKField81(), row.RSKField84(), row.RSKField86()}) {
    // The bit is added to the state the field already has; plain assignment would drop its other
    // flags.
    field->SetSystemState(field->SystemState() | SystemStateBit(sfsNOTVisible));
  }
}

}  // namespace brennic
