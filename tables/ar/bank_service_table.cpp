/*
 * Maintains the claim-service ids: ties their fields to the bank, account and department tables,
 * shows the ledger bank account in readable form and checks a row before it is stored. The account
 * field holds the record id of a ledger account, which both the display and the check turn into a
 * number for the lookup. The checks need a company database and are skipped without one.
 */
#include "tables/ar/bank_service_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: index 1 of the claim-service ids is ID.
constexpr int32_t kIdsById = 1;

// The record id is kept as text; a text that is not a number gives 0, which the callers then look
// up like any other id.
int32_t BankAccountRecordId(const ARBankServiceIDObject& row) {
  return StrToIntDef(row.BankAccount()->GetAsString(), 0);
}

// For messages only: the user is shown the field's formatted text, while the lookups use the
// stored value.
String DisplayTextOf(const TvqField& field) { return field.GetText(true); }

}  // namespace

void TTableARBankServiceID::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARBankServiceIDObject& row = *Obj();
  row.BankAccount()->Viewid = IDTABLEGLBANKACCOUNTS;
  row.RevenueDim1()->Viewid = IDTABLEGEDIMENSION1;
  row.BankNumber()->Viewid = IDTABLEBANKS;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The department is hidden when the company does not use the first dimension, and also when
  // there is no company to ask.
  if (company == nullptr || !company->Dim1Visible()) HideField(row.RevenueDim1());
}

void TTableARBankServiceID::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"BankAccountDisplayText", FormatCatalogMessage(u"Bankareikningur", {}, 3039838),
                 ftString, 41, nullptr, false, 0, 0);
}

// The ledger bank account as bank code, account group and account number: 0101-26-001234.
void TTableARBankServiceID::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqField* shown = vqFieldByName(u"BankAccountDisplayText", true);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const ARBankServiceIDObject& row = *Obj();
  // An empty account is left without display text; so is one whose ledger account is not found.
  if (!shown->Active() || company == nullptr || row.BankAccount()->GetAsString().empty()) return;
  if (!company->GLBankaccountExits(BankAccountRecordId(row), false)) return;
  // Reads the row that the successful existence check left current, so the two calls belong
  // together.
  TvqTable& accounts = tables::GLBankAccountTable(*company);
  // Pads a part with leading zeros to its fixed width: bank code 101, group 26 and account 1234
  // become 0101, 26 and 001234.
  const auto part = [&](const char16_t* name, int width) {
    return ZeroPadShort(ToAnsi(accounts.vqFieldByName(name)->GetAsString()), width);
  };
  shown->SetAsString(
      FromAnsi(part(u"BankCode", 4) + "-" + part(u"BankAccGroup", 2) + "-" + part(u"BankAccount", 6)));
}

// A fresh object of the file: this one may be the database's own, in the middle of the edit.
bool TTableARBankServiceID::IdTakenByAnother(const String& id) {
  auto ids = std::make_unique<TTableARBankServiceID>();
  ids->SetDatabase(Database());
  ids->SetBoolProp(tbpDoNotCalcFields, true);
  // The object only searches, so it is opened read-only and without calculated fields.
  ids->SetOpenMode(omREADONLY);
  ids->Open();
  ids->SetIndexNumber(kIdsById);
  // Finding the id is not enough, since a stored row finds itself. If record 7 is being edited and
  // the search returns record 7, the id is free; if it returns record 9, it is taken.
  return ids->Findkey({Variant::Str(id)}) &&
         ids->RecordId()->GetAsInteger() != RecordId()->GetAsInteger();
}

// Collects the failures of all the checks and raises them together at the end, so that the user
// sees them at once.
void TTableARBankServiceID::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  ARBankServiceIDObject& row = *Obj();
  TValidationMessages messages(*this);
  const String id = row.ID()->GetAsString();
  // A blank id is reported as missing and is not searched for, so one row does not give two
  // messages about the same field.
  if (OnlySpaces(id)) {
    messages.Fail(u"Slá verður inn auðkenni.", 3039839, row.ID());
  } else if (IdTakenByAnother(id)) {
    messages.Fail(u"Þegar er til færsla með auðkenninu %s.", {id}, 3039840, row.ID());
  }
  // The account, the bank and the department are optional: an empty one passes, a filled one must
  // exist.
  if (!row.BankAccount()->GetAsString().empty() &&
      !company->GLBankaccountExits(BankAccountRecordId(row), false)) {
    messages.Fail(u"Bankareikningur með auðkennið %s er ekki til.", {DisplayTextOf(*row.BankAccount())},
                  3039845, row.BankAccount());
  }
  if (!row.BankNumber()->GetAsString().empty() &&
      !company->BankExists(row.BankNumber()->GetAsString(), false)) {
    messages.Fail(u"Banki númer %s er ekki til.", {DisplayTextOf(*row.BankNumber())}, 3045894,
                  row.BankNumber());
  }
  // Checked only where the field is shown; a value in a hidden field could not be corrected by the
  // user.
  if (company->Dim1Visible() && !row.RevenueDim1()->GetAsString().empty() &&
      !company->Dim1Exists(row.RevenueDim1()->GetAsString(), false)) {
    messages.Fail(u"Deildin %s er ekki til.", {DisplayTextOf(*row.RevenueDim1())}, 3045895,
                  row.RevenueDim1());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
