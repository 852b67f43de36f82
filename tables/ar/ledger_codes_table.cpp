/*
 * Sets up and checks the ledger codes of customers, which name the accounts and departments used
 * for posting. Two tables of member pointers drive the work: one lists the accounts with their
 * messages, the other pairs accounts with departments for the municipal mode. Creating fields,
 * opening and validating walk these same tables, so an entry added to one takes effect in each
 * method that uses it. Validate collects the failures and raises them at the end, with the
 * claim-service field last when that check fails.
 */
#include "tables/ar/ledger_codes_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "foundation/text_helpers.h"
#include "tables/ar/ar_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using Field = TvqField* (ARLedgerCodesObject::*)() const;

// The accounts in the order they are checked, with the texts for a missing account and for one
// that is not a posting account (its "%s" takes a line feed).
struct LedgerAccountRule {
  // An accessor of the record object, not a field: it is called on the current row as
  // (row.*rule.account)().
  Field account;
  const char16_t* missing;
  int32_t missingId;
  const char16_t* notPosting;
  int32_t notPostingId;
};
// Also used by DoCreateFields, which gives each of these accounts the chart of accounts as its
// view.
const LedgerAccountRule kAccounts[] = {
    {&ARLedgerCodesObject::LedgerAccount,
     u"Innsleginn bókhaldslykill fyrir safnreikning er ekki til.", 3029026,
     u"Valinn bókhaldslykill fyrir safnreikning verður%sað vera af tegundinni bókunarlykill.",
     3029027},
    {&ARLedgerCodesObject::InterestAccount,
     u"Innsleginn bókhaldslykill fyrir vaxtatekjur er ekki til.", 3029028,
     u"Valinn bókhaldslykill fyrir vaxtatekjur verður%sað vera af tegundinni bókunarlykill.",
     3029029},
    {&ARLedgerCodesObject::InterestTaxAccount,
     u"Innsleginn bókhaldslykill fyrir fjámagnstekjuskatt er ekki til.", 3029030,
     u"Valinn bókhaldslykill fyrir fjámagnstekjuskatt verður%sað vera af tegundinni "
     u"bókunarlykill.",
     3029031},
    {&ARLedgerCodesObject::BankAccount,
     u"Innsleginn bókhaldslykill fyrir bankareikning er ekki til.", 3029032,
     u"Valinn bókhaldslykill fyrir bankareikning verður%sað vera af tegundinni bókunarlykill.",
     3029033},
    {&ARLedgerCodesObject::BankServiceAccount,
     u"Innsleginn bókhaldslykill fyrir þjónustutekjur er ekki til.", 3029034,
     u"Valinn bókhaldslykill fyrir þjónustutekjur verður%sað vera af tegundinni bókunarlykill.",
     3029035},
    {&ARLedgerCodesObject::DiscountAccount,
     u"Innsleginn bókhaldslykill fyrir staðgreiðsluafslátt er ekki til.", 3029036,
     u"Valinn bókhaldslykill fyrir staðgreiðsluafslátt verður%sað vera af tegundinni "
     u"bókunarlykill.",
     3029037},
    {&ARLedgerCodesObject::FinanceChargeAccount,
     u"Innsleginn bókhaldslykill fyrir vanskilagjald er ekki til.", 3029038,
     u"Valinn bókhaldslykill fyrir vanskilagjald verður%sað vera af tegundinni bókunarlykill.",
     3029039},
    {&ARLedgerCodesObject::AfrAccount, u"Innsleginn bókhaldslykill fyrir afrúning er ekki til.",
     3029040,
     u"Valinn bókhaldslykill fyrir afrúning verður%sað vera af tegundinni bókunarlykill.",
     3029041},
    {&ARLedgerCodesObject::CommissionAccount,
     u"Innsleginn bókhaldslykill fyrir þóknunargjöld er ekki til.", 3029042,
     u"Valinn bókhaldslykill fyrir þóknunargjöld verður%sað vera af tegundinni bókunarlykill.",
     3029043},
};

// The accounts whose department the municipal mode requires, with that department's field.
const struct {
  // LedgerAccount is not paired here, as LedgerDim1 has its own check in Validate;
  // CommissionAccount has no pair either.
  Field account, dim;
} kMunicipalPairs[] = {
    {&ARLedgerCodesObject::InterestAccount, &ARLedgerCodesObject::InterestDim1},
    {&ARLedgerCodesObject::InterestTaxAccount, &ARLedgerCodesObject::InterestTaxDim1},
    {&ARLedgerCodesObject::BankAccount, &ARLedgerCodesObject::BankDim1},
    {&ARLedgerCodesObject::BankServiceAccount, &ARLedgerCodesObject::BankServiceDim1},
    {&ARLedgerCodesObject::DiscountAccount, &ARLedgerCodesObject::DiscountDim1},
    {&ARLedgerCodesObject::FinanceChargeAccount, &ARLedgerCodesObject::FinanceChargeDim1},
    {&ARLedgerCodesObject::AfrAccount, &ARLedgerCodesObject::AfrDim1},
};

// Values of BSSCondition: general terms forbid a claim id and special terms require one. Validate
// makes no claim-id check for other values.
constexpr int32_t kGeneralClaimTerms = 0, kSpecialClaimTerms = 1;

}  // namespace

TTableARLedgerCodes::TTableARLedgerCodes() : TBoundTable(u"COMPANY", IDTABLEARLEDGERCODES) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableARLedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARLedgerCodesObject& row = *Obj();
  for (const LedgerAccountRule& rule : kAccounts) {
    (row.*rule.account)()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  }
  row.LedgerDim1()->Viewid = IDTABLEGEDIMENSION1;
  // The views below belong to fields that InternalOpen hides outside the municipal mode, so they
  // are set only in that mode.
  if (!DefaultDatabase(*this).GLSveitVisible()) return;
  for (const auto& pair : kMunicipalPairs) (row.*pair.dim)()->Viewid = IDTABLEGEDIMENSION1;
  row.PaymentTerm()->Viewid = IDTABLEARPAYMENTTERMS;
  row.BSSID()->Viewid = IDTABLEARBANKSERVICEID;
}

void TTableARLedgerCodes::InternalOpen() {
  TBoundTable::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARLedgerCodesObject& row = *Obj();
  // LedgerDim1 follows the department setting, while the departments of the paired accounts follow
  // the municipal mode. The two are tested separately, here and in Validate.
  if (!company.Dim1Visible()) HideField(row.LedgerDim1());
  if (!company.GLSveitVisible()) {
    for (const auto& pair : kMunicipalPairs) HideField((row.*pair.dim)());
    for (TvqField* field : {row.PaymentTerm(), row.BSSCondition(), row.BSSID()}) {
      HideField(field);
    }
  }
  // For a company set to Denmark these three accounts are hidden as well, but their values are
  // still checked when present.
  if (company.SystemCountry() == _scDenmark) {
    for (TvqField* field :
         {row.InterestTaxAccount(), row.BankServiceAccount(), row.FinanceChargeAccount()}) {
      HideField(field);
    }
  }
  // Hidden in every mode, yet it stays in kAccounts, so a stored value must still be an existing
  // posting account.
  HideField(row.CommissionAccount());
}

void TTableARLedgerCodes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARLedgerCodesObject& row = *Obj();
  TValidationMessages messages(*this);
  if (ar::Empty(row.CustLedgerCode())) {
    messages.Fail(u"Slá verður inn númer bókunarflokks.", 3006171, row.CustLedgerCode());
  }
  if (ar::Empty(row.Description())) {
    messages.Fail(u"Slá verður inn lýsingu", 3037425, row.Description());
  }
  // Where departments are in use, one is required here: a blank gives its own message, and only a
  // filled one is looked up.
  if (company.Dim1Visible()) {
    const String dim = row.LedgerDim1()->GetAsString();
    if (OnlySpaces(dim)) {
      messages.Fail(u"Deild verður að slá inn.", 3006172, row.LedgerDim1());
    } else if (!company.Dim1Exists(dim, false)) {
      messages.Fail(u"Deild %s er ekki til.", {dim}, 3043543, row.LedgerDim1());
    }
  }
  for (const LedgerAccountRule& rule : kAccounts) {
    TvqField* account = (row.*rule.account)();
    // Every account is optional; a blank one gives no message.
    if (ar::Empty(account)) continue;
    if (!company.AccountExists(account->GetAsString(), false)) {
      messages.Fail(rule.missing, rule.missingId, account);
    } else if (tables::GLAccountTable(company).vqFieldByName(u"AccountType")->GetAsInteger() != 0) {
      messages.Fail(rule.notPosting, {String(u"\n")}, rule.notPostingId, account);
    }
  }
  // Remembers a claim-service failure, because it decides at the end which field the error is
  // raised on.
  bool claimTermsFailed = false;
  if (company.GLSveitVisible()) {
    for (const auto& pair : kMunicipalPairs) {
      // A department is demanded only beside a filled account. With DiscountAccount filled and
      // DiscountDim1 blank, message 3043541 is given; with both blank the pair is passed over, and
      // so is a department standing without an account.
      if (ar::Empty((row.*pair.account)())) continue;
      TvqField* dimField = (row.*pair.dim)();
      const String dim = dimField->GetAsString();
      if (OnlySpaces(dim)) {
        messages.Fail(u"Í sveitarfélagaútgáfu verður deild að fylgja með fjárhagsreikningi.",
                      3043541, dimField);
      } else if (!company.Dim1Exists(dim, false)) {
        messages.Fail(u"Deild %s er ekki til.", {dim}, 3043542, dimField);
      }
    }
    const String term = row.PaymentTerm()->GetAsString();
    // The payment term is optional and is looked up only when something other than blanks is
    // entered.
    if (!OnlySpaces(term) && !company.ARPaymentTermsExists(term, false)) {
      messages.Fail(u"Greiðsluskilmálinn %s er ekki til.", {term}, 3044574, row.PaymentTerm());
    }
    const String claimId = row.BSSID()->GetAsString();
    const int32_t claimTerms = row.BSSCondition()->GetAsInteger();
    // With terms 0 a claim id of "A1" fails, while a blank one passes and is not looked up.
    if (claimTerms == kGeneralClaimTerms && !OnlySpaces(claimId)) {
      messages.Fail(u"Auðkenni má ekki að nota við almenna skilmála innheimtukerfis.", 3014048,
                    row.BSSID());
      claimTermsFailed = true;
    } else if (claimTerms == kSpecialClaimTerms) {
      if (OnlySpaces(claimId)) {
        messages.Fail(u"Nauðsynlegt að fylla út auðkenni við sérstaka skilmála innheimtukerfis.",
                      3014049, row.BSSID());
        claimTermsFailed = true;
      }
      if (!company.ARBankServiceIDExists(claimId, false)) {
        messages.Fail(u"Auðkenni \"%s\" er ekki til.", {claimId}, 3014050, row.BSSID());
        claimTermsFailed = true;
      }
    }
  }
  // The claim-service checks come last, so their field is the last failing one.
  if (claimTermsFailed) {
    // Failures from the earlier checks are raised here too. If the description is blank and the
    // claim id is wrong, both are reported and the error is raised on BSSID, not on Description.
    messages.RaiseIfAnyOnLastField();
  } else {
    messages.RaiseIfAny();
  }
}

}  // namespace brennic
