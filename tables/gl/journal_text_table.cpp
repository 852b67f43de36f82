/*
 * Sets up the fields of the standard text rows and checks the content of a row. Validate runs the
 * base table's checks first, then gathers its own refusals in one TValidationMessages and raises
 * them together at the end, so several faults can be told in one go. Code and text are required;
 * the account and the dimensions may stay blank and are looked up in the company database only
 * when filled.
 */
#include "tables/gl/journal_text_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/gl/ledger_field_views.h"
#include "tables/validation_messages.h"

namespace brennic {

void TTableGLJournalText::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLJournalTextObject& row = *Obj();
  row.Text()->NoRTrim = true;
  row.Account()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.Reference()->Viewid = kViewReferences;
  SetDimensionViews(DefaultDatabase(*this), row.Dim1(), row.Dim2(), row.Dim3());
}

void TTableGLJournalText::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLJournalTextObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Code()->GetAsString())) {
    messages.Fail(u"Slá verður inn kóda.", 3006136, row.Code());
  }
  if (OnlySpaces(row.Text()->GetAsString())) {
    messages.Fail(u"Dagbókartexti er tómur", 3006140, row.Text());
  }
  const String account = row.Account()->GetAsString();
  if (!OnlySpaces(account)) {
    if (!company.GLAccountExists(account, false)) {
      // Reading AccountType here relies on the account table standing on the row GLAccountExists
      // has just found. Only type 0 takes postings, so an account of type 1 is refused although it
      // exists.
      messages.Fail(u"Innsleginn bókhaldslykill er ekki til.", 3006137, row.Account());
    } else if (tables::GLAccountTable(company).vqFieldByName(u"AccountType")->GetAsInteger() != 0) {
      messages.Fail(u"Bókhaldslykill %s er ekki bókunarlykill.", {account}, 3006138,
                    row.Account());
    }
  }
  const String dim1 = row.Dim1()->GetAsString();
  // A code left in a hidden first dimension is passed over, not looked up.
  if (!OnlySpaces(dim1) && company.Dim1Visible() && !company.Dim1Exists(dim1, false)) {
    messages.Fail(u"Innslegin deild er ekki til.", 3006139, row.Dim1());
  }
  const String dim2 = row.Dim2()->GetAsString();
  if (!OnlySpaces(dim2) && !company.Dim2Exists(dim2, false)) {
    messages.Fail(u"Innslegið verkefni er ekki til.", 3040144, row.Dim2());
  }
  const String dim3 = row.Dim3()->GetAsString();
  if (!OnlySpaces(dim3) && !company.Dim3Exists(dim3, false)) {
    messages.Fail(u"Innslegið viðfangsefni er ekki til.", 3040145, row.Dim3());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
