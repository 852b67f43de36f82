// Statement balances, the company's transaction keys and the key setup.
#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/validation_messages.h"

namespace brennic {

// --- statement balances ---

void TTableGLBankStatementBalance::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->AccountPeriod()->Viewid = IDTABLEGEACCOUNTPERIODS;
}

// A balance needs an existing account period, and an account can have one balance for each period.
void TTableGLBankStatementBalance::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLBankStatementBalanceObject& row = *Obj();
  TvqField* period = row.AccountPeriod();
  TValidationMessages messages(*this);
  if (OnlySpaces(period->GetAsString())) {
    messages.Fail(u"Slá verður inn bókhaldstímabil.", 3011248, period);
  } else if (!company.AccountPeriodExists(period->GetAsString(), false)) {
    messages.Fail(u"Innslegið bókhaldstímabil ekki til.", 3011249, period);
  }
  // The lookup also finds the row being edited, so the RecordIds are compared. Editing row 12 and
  // finding row 12 passes; finding row 15 means that the period is taken. The existence call comes
  // first because it puts the table on the row whose RecordId is read.
  if (company.GLBankStatementBalanceExists(row.BankAccount()->GetAsString(),
                                           period->GetAsString()) &&
      tables::GLBankStatementBalanceTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
          RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til færsla fyrir tiltekið bókhaldstímabil á völdum reikning", 3045750,
                  period);
  }
  // Raises the collected refusals together, so it must follow every check.
  messages.RaiseIfAny();
}

// --- the company's transaction keys ---

void TTableGLBankTransactionKey::DoCreateFields() { TBoundTable::DoCreateFields(); }

// --- key setup ---

void TTableGLBankTransactionKeySetup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLBankTransactionKeySetupObject& row = *Obj();
  row.TransactionKey()->Viewid = IDTABLEBANKTRANSACTIONKEY;
  row.ContraAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  // A dimension and its contra dimension choose from the same register, hence the shared view.
  row.Dim1()->Viewid = row.ContraDim1()->Viewid = IDTABLEGEDIMENSION1;
  row.Dim2()->Viewid = row.ContraDim2()->Viewid = IDTABLEGEDIMENSION2;
  row.Dim3()->Viewid = row.ContraDim3()->Viewid = IDTABLEGEDIMENSION3;
}

void TTableGLBankTransactionKeySetup::InternalOpen() {
  // The fields must be there before they can be hidden, so the base class opens the table first.
  TBoundTable::InternalOpen();
  GLBankTransactionKeySetupObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The row's own dimensions stay hidden in every company; the contra dimensions below follow the
  // company's settings.
  for (TvqField* field : {row.Dim1(), row.Dim2(), row.Dim3()}) HideField(field);
  if (!company.Dim1Visible()) HideField(row.ContraDim1());
  if (!company.Dim2Visible()) HideField(row.ContraDim2());
  if (!company.Dim3Visible()) HideField(row.ContraDim3());
}

// A setup row needs a key that exists and is not used by another setup row, and a contra account
// that exists. Messages are gathered, so one attempt can report several fields.
void TTableGLBankTransactionKeySetup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLBankTransactionKeySetupObject& row = *Obj();
  TValidationMessages messages(*this);
  const String key = row.TransactionKey()->GetAsString();
  if (OnlySpaces(key)) {
    messages.Fail(u"Nauðsynlegt að fylla út textalykil.", 3018233, row.TransactionKey());
  } else {
    // Finding the row itself is no duplicate, so just a different RecordId is refused. The
    // existence call has to stand to the left of the comparison, as it places the table on the row
    // that is compared.
    if (company.GLBankTransactionKeySetupExists(key, false) &&
        tables::GLBankTransactionKeySetupTable(company)
                .vqFieldByName(u"RecordId")
                ->GetAsInteger() != RecordId()->GetAsInteger()) {
      messages.Fail(u"Til er færsla fyrir textalykilinn %s", {key}, 3049228, row.TransactionKey());
    }
    // Checked apart from the duplicate test, so a key that is both taken and unknown gets both
    // messages.
    if (!company.BankTransactionKeyExists(key, false)) {
      messages.Fail(u"Textalykilinn %s er ekki til", {key}, 3049229, row.TransactionKey());
    }
  }
  const String account = row.ContraAccount()->GetAsString();
  // The contra account is required; the existence check is left out for a blank one, which would
  // otherwise be refused twice.
  if (OnlySpaces(account)) {
    messages.Fail(u"Nauðsynlegt að fylla út bókhaldslykil mótfærslu.", 3041470,
                  row.ContraAccount());
  } else if (!company.GLAccountExists(account, false)) {
    messages.Fail(u"Bókhaldslykillinn \"%s\" er ekki til.", {account}, 3041458,
                  row.ContraAccount());
  }
  const String dim1 = row.ContraDim1()->GetAsString();
  // The first contra dimension is required, but only where the company shows it. Elsewhere the
  // user could not fill in the hidden field, so it is neither demanded nor checked.
  if (company.Dim1Visible()) {
    if (OnlySpaces(dim1)) {
      messages.Fail(u"Nauðsynlegt að fylla út deild mótfærslu.", 3041471, row.ContraDim1());
    } else if (!company.Dim1Exists(dim1, false)) {
      messages.Fail(u"Deildin %s er ekki til.", {dim1}, 3037094, row.ContraDim1());
    }
  }
  const String dim2 = row.ContraDim2()->GetAsString();
  // Unlike the first, the second and third contra dimensions may be left blank; a value is checked
  // when the company uses the dimension.
  if (company.Dim2Visible() && !OnlySpaces(dim2) && !company.Dim2Exists(dim2, false)) {
    messages.Fail(u"Verkefnið %s er ekki til.", {dim2}, 3037095, row.ContraDim2());
  }
  const String dim3 = row.ContraDim3()->GetAsString();
  if (company.Dim3Visible() && !OnlySpaces(dim3) && !company.Dim3Exists(dim3, false)) {
    messages.Fail(u"Viðfangsefnið %s er ekki til.", {dim3}, 3037096, row.ContraDim3());
  }
  // Nothing has been refused until this call, so a new check belongs above it.
  messages.RaiseIfAny();
}

}  // namespace brennic
