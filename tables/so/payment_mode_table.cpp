/*
 * Sets up, fills and checks the rows that describe how a register may be paid. Fields get their
 * lookup views first, a new row starts active with an id drawn from the company database, and
 * field changes keep dependent values in step while the row is edited. Validation then tests each
 * reference against the company's own tables and gathers the failures into one refusal. Posting
 * goes to the base class unless the caller has asked for a row that stays in the buffer.
 */
#include "tables/so/payment_mode_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/ge/hidden_field.h"
#include "tables/so/so_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Values of PaymentType. The two cards may carry a card issuer type; kLoan is the one type that
// takes a payer.
constexpr int32_t kCreditCard = 2, kDebitCard = 3, kLoan = 10;

}  // namespace

TTableSORUPaymentMode::TTableSORUPaymentMode()
    : TBoundTable(u"COMPANY", IDTABLESORUPAYMENTMODE) {}

void TTableSORUPaymentMode::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SORUPaymentModeObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  row.Dim1()->Viewid = IDTABLEGEDIMENSION1;
  row.Dim2()->Viewid = IDTABLEGEDIMENSION2;
  row.Dim3()->Viewid = IDTABLEGEDIMENSION3;
  row.GLAccountNumber()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.RegisterId()->Viewid = IDTABLESOREGISTER;
  row.Payer()->Viewid = IDTABLEARCUSTOMERS;
  row.Payer()->StringRJust = true;
  // A dimension the company has switched off is hidden here and skipped in Validate, so the user
  // is not refused for a field that is not shown.
  if (!company.Dim1Visible()) HideFromDisplay(*row.Dim1());
  if (!company.Dim2Visible()) HideFromDisplay(*row.Dim2());
  if (!company.Dim3Visible()) HideFromDisplay(*row.Dim3());
}

void TTableSORUPaymentMode::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->Active()->SetAsBoolean(true);
}

void TTableSORUPaymentMode::DoAfterInsert() {
  TBoundTable::DoAfterInsert();
  Obj()->PaymentTypeId()->SetAsInteger(DefaultDatabase(*this).GetNextSORUPaymentTypeID());
}

// The changed field is recognised by its address, so the comparisons must use the field objects of
// this row.
void TTableSORUPaymentMode::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  SORUPaymentModeObject& row = *Obj();
  if (&field == row.ShowOnPaymentForm()) {
    // The place is touched only when it disagrees with the switch. Switching on with place 0 draws
    // the next free number, switching on with place 4 keeps 4, and switching off with place 4 sets
    // 0.
    const int32_t place = row.PaymentFormIndexNumber()->GetAsInteger();
    if (field.GetAsBoolean() && place == 0) {
      row.PaymentFormIndexNumber()->SetAsInteger(
          DefaultDatabase(*this).GetNextSORUPaymentTypeFormIndexNumber());
    } else if (!field.GetAsBoolean() && place != 0) {
      row.PaymentFormIndexNumber()->SetAsInteger(0);
    }
  } else if (&field == row.PaymentType()) {
    const int32_t type = field.GetAsInteger();
    // Going from credit card (2) to debit card (3) keeps the issuer; going from 2 to 10 clears it.
    // An issuer that is already 0 is not written again.
    if (type != kCreditCard && type != kDebitCard && row.CardIssuerType()->GetAsInteger() != 0) {
      row.CardIssuerType()->SetAsInteger(0);
    }
  }
}

void TTableSORUPaymentMode::Post() {
  // The flag is not reset here: it holds for later posts too, until the caller clears it.
  if (DoNotPostOnPost) return;
  TBoundTable::Post();
}

// Fail only records, so the checks all run and RaiseIfAny at the end refuses the row. Their order
// matters, because the last failure decides which field is named.
void TTableSORUPaymentMode::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  SORUPaymentModeObject& row = *Obj();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String registerId = row.RegisterId()->GetAsString();
  // The register is optional. TTableSORUPayment::Validate accepts a mode with a blank register at
  // any register.
  if (!OnlySpaces(registerId) && !company.SORegisterExists(registerId)) {
    messages.Fail(u"Kassi %s er ekki til", {FormatArg(registerId)}, 3031564, row.RegisterId());
  }
  const String account = row.GLAccountNumber()->GetAsString();
  if (!OnlySpaces(account) && !company.AccountExists(account, false)) {
    messages.Fail(u"Bókhaldslykillinn %s er ekki til", {FormatArg(account)}, 3031566,
                  row.GLAccountNumber());
  }
  // One row for each dimension lets a single loop check all three; exists is a member pointer
  // called on the company, table a plain function that gives the dimension's table.
  struct Dimension {
    bool on;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    TvqTable& (*table)(TvqDefaultDatabase&);
    const char16_t* missing;
    int32_t missingId;
    const char16_t* closed;
    int32_t closedId;
  };
  const Dimension dimensions[] = {
      {company.Dim1Visible(), row.Dim1(), &TvqDefaultDatabase::Dim1Exists, &tables::GEDim1Table,
       u"Innslegin deild er ekki til.", 3031568, u"Innslegin deild er lokuð fyrir bókun.",
       3031569},
      {company.Dim2Visible(), row.Dim2(), &TvqDefaultDatabase::Dim2Exists, &tables::GEDim2Table,
       u"Innslegið verkefni er ekki til.", 3031570, u"Innslegin verkefni er lokað fyrir bókun.",
       3031571},
      {company.Dim3Visible(), row.Dim3(), &TvqDefaultDatabase::Dim3Exists, &tables::GEDim3Table,
       u"Innslegin viðfangsefni er ekki til.", 3031572,
       u"Innslegin viðfangsefni er lokað fyrir bókun.", 3031573},
  };
  for (const Dimension& dim : dimensions) {
    const String value = dim.field->GetAsString();
    // A dimension is optional here: one that is blank or switched off passes unchecked.
    if (!dim.on || OnlySpaces(value)) continue;
    if (!(company.*dim.exists)(value, false)) {
      // The closed test takes a table and no key, so it reads the row the exists call has just
      // found. It must stay in the else branch, after that call.
      messages.Fail(dim.missing, dim.missingId, dim.field);
    } else if (so::Closed(dim.table(company))) {
      messages.Fail(dim.closed, dim.closedId, dim.field);
    }
  }
  TvqField* payer = row.Payer();
  // A payer belongs to loans alone. With type 2 a filled payer is refused; with type 10 the payer
  // must be an existing customer, and a blank one is put to the same test because it is not let
  // through beforehand.
  if (row.PaymentType()->GetAsInteger() != kLoan) {
    if (!OnlySpaces(payer->GetAsString())) {
      messages.Fail(u"%s - má ekki vera útfylltur á þessari tegund!",
                    {FormatArg(payer->DisplayLabel())}, 3037812, payer);
    }
  } else if (!company.CustomerExists(payer->GetAsString(), false)) {
    messages.Fail(u"%s %s er ekki til!",
                  {FormatArg(payer->DisplayLabel()), FormatArg(payer->GetText(true))}, 3037811,
                  payer);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
