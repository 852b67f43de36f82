// The rules of the ledger-code tables. Each refusal names the first field that failed in the
// run. In several texts a "%s" stands between two parts of the sentence: it takes a line feed,
// so that the text shows on two or three lines.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "tables/in/inventory_settings.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Compared with AccountType in the chart of accounts; the two VAT values below are compared with
// TaxType of a VAT code.
constexpr int32_t kPostingAccount = 0;
constexpr int32_t kOutputVat = 1;
constexpr int32_t kInputVat = 0;
const String kLineFeed = u"\n";

// What the rules ask of an account in the chart of accounts and of its VAT code.
struct TLedgerAccount {
  // The flags build on each other: without exists the rest keeps its defaults, and taxType and
  // percent are read only when taxCodeExists is true.
  bool exists = false;
  bool posting = false;
  bool hasTaxCode = false;
  bool taxCodeExists = false;
  // Matches neither kOutputVat nor kInputVat, so an account whose VAT code was not read cannot
  // pass as either type.
  int32_t taxType = -1;
  double percent = 0;
};

// Copies what the rules need out of the company's account and VAT code tables. The fields are read
// straight after the exists calls with no search in between, so those calls must come first and
// leave their table on the row found.
TLedgerAccount ReadAccount(TvqDefaultDatabase& company, const String& number) {
  TLedgerAccount account;
  account.exists = company.GLAccountExists(number, false);
  if (!account.exists) return account;
  TvqTable& accounts = tables::GLAccountTable(company);
  account.posting = accounts.vqFieldByName(u"AccountType")->GetAsInteger() == kPostingAccount;
  const String taxCode = accounts.vqFieldByName(u"TaxCode")->GetAsString();
  account.hasTaxCode = !OnlySpaces(taxCode);
  // A code that is entered but not found returns with hasTaxCode true and taxCodeExists false.
  // Callers use that pair to tell an unknown code from an account that has none.
  if (!account.hasTaxCode || !company.GeTaxCodeExists(taxCode)) return account;
  TvqTable& taxCodes = tables::GeTaxCodesTable(company);
  account.taxCodeExists = true;
  account.taxType = taxCodes.vqFieldByName(u"TaxType")->GetAsInteger();
  account.percent = taxCodes.vqFieldByName(u"Percent")->GetAsFloat();
  return account;
}

// True for type 1 at 0 percent; false for type 1 at 24 percent and for type 0 at 0 percent.
// Without a VAT code that was found the type is -1 and the answer is false, so callers deal with a
// missing code first.
bool IsZeroRatedOutput(const TLedgerAccount& account) {
  return account.taxType == kOutputVat && IsZeroAmount(account.percent);
}

// The texts of one account field: missing, not a posting account, and what its VAT code lacks.
struct TAccountTexts {
  // Each text travels with its own catalog number, so the two must be changed together.
  const char16_t* missing;
  int32_t missingId;
  const char16_t* notPosting;
  int32_t notPostingId;
};

// The first two checks of every account; false when the rest is not checked.
bool CheckAccountExistsAndPosts(TValidationMessages& messages, TvqField* field,
                                const TLedgerAccount& account, const TAccountTexts& texts,
                                const FormatArgs& args) {
  if (!account.exists) {
    messages.Fail(texts.missing, args, texts.missingId, field);
    return false;
  }
  // Reported, but the method still returns true: the account exists, so the caller goes on to its
  // VAT code and one run can collect both failures.
  if (!account.posting) {
    FormatArgs withBreak = args;
    // The line feed goes behind the caller's arguments, so those fill the earlier placeholders of
    // the text.
    withBreak.push_back(FormatArg(kLineFeed));
    messages.Fail(texts.notPosting, withBreak, texts.notPostingId, field);
  }
  return true;
}

// Does nothing while dimension 1 is not visible, since the field is then hidden as well. The
// caller passes the number of the blank text because the sales and purchase tables use different
// ones for the same words.
void CheckDepartment(TValidationMessages& messages, TvqDefaultDatabase& company, TvqField* dim1,
                     int32_t blankId) {
  if (!company.Dim1Visible()) return;
  const String department = dim1->GetAsString();
  if (OnlySpaces(department)) {
    messages.Fail(u"Deild verður að slá inn.", blankId, dim1);
  } else if (!company.Dim1Exists(RemoveChar(department, u' '), false)) {
    messages.Fail(u"Deild er ekki til.", 3006441, dim1);
  }
}

}  // namespace

// Failures are collected in messages and raised together at the end, so a failed rule does not
// stop the ones after it. The warning list is not used; notices are shown directly.
void TTableInSalesLedgerCodes::Validate(StringList*) {
  InSalesLedgerCodesObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  if (obj->SalesLedgerCode()->GetAsString().empty()) {
    messages.Fail(u"Slá verður inn bókunarflokk.", 3011123, obj->SalesLedgerCode());
  }
  const String customerCode = obj->CustomerLedgerCode()->GetAsString();
  // An empty code and an unknown one get the same text; the empty test comes first and spares the
  // search.
  if (customerCode.empty() || !company.CustomerLedgerCodeExists(customerCode, false)) {
    messages.Fail(u"Innsleginn bókunarflokkur skuldunauta er ekki til.", 3011125,
                  obj->CustomerLedgerCode());
  }
  // The account may be left empty; the rules apply once something is entered.
  if (TvqField* withVat = obj->SalesAccountVSK(); !withVat->GetAsString().empty()) {
    const TLedgerAccount account = ReadAccount(company, withVat->GetAsString());
    const TAccountTexts texts = {
        u"Innsleginn bókhaldslykill fyrir sölutekjur með VSK er ekki til.", 3011126,
        u"Valinn bókhaldslykill fyrir sölutekjur með VSK verður%sað vera af tegundinni bókunarlykill.",
        3029020};
    if (CheckAccountExistsAndPosts(messages, withVat, account, texts, {})) {
      const String text =
          u"Valinn bókhaldslykill fyrir sölutekjur með VSK verður%sað vera tengdur VSK flokki sem "
          u"er útskattsflokkur.";
      // Also reached when the account has no VAT code at all, because taxCodeExists is false then
      // too. Sales with VAT therefore need an account with a code that is found.
      if (!account.taxCodeExists) {
        messages.Fail(text, {kLineFeed}, 3011127, withVat);
      } else {
        // The type and the percentage are tested independently: an input code at 0 percent fails
        // both, an output code at 24 percent passes both.
        if (account.taxType != kOutputVat) messages.Fail(text, {kLineFeed}, 3011128, withVat);
        if (!IsPositiveAmount(account.percent)) {
          // The percent sign is doubled because the text goes through the formatter, where a
          // single one starts a placeholder.
          messages.Fail(u"Valinn bókhaldslykill fyrir sölutekjur með VSK er%stengdur útskatts VSK "
                        u"flokki sem er með 0%% VSK prósentu.",
                        {kLineFeed}, 3011129, withVat);
        }
      }
    }
  }
  if (TvqField* noVat = obj->SalesAccountNoVSK(); !noVat->GetAsString().empty()) {
    const TLedgerAccount account = ReadAccount(company, noVat->GetAsString());
    const TAccountTexts texts = {
        u"Innsleginn bókhaldslykill fyrir sölutekjur án VSK er ekki til.", 3011130,
        u"Valinn bókhaldslykill fyrir sölutekjur án VSK verður%sað vera af tegundinni bókunarlykill.",
        3029021};
    // An account without a VAT code is accepted here, so the remaining checks run only when it has
    // one.
    if (CheckAccountExistsAndPosts(messages, noVat, account, texts, {}) && account.hasTaxCode) {
      if (!account.taxCodeExists) {
        messages.Fail(u"Valinn bókhaldslykill fyrir sölutekjur án VSK er%stengdur VSK flokki sem "
                      u"er ekki til.",
                      {kLineFeed}, 3011131, noVat);
      } else if (!IsZeroRatedOutput(account)) {
        // Two placeholders, hence two line feeds: the text shows on three lines.
        messages.Fail(u"Valinn bókhaldslykill fyrir sölutekjur án VSK verður annað hvort%sað vera "
                      u"tengdur VSK flokki sem er útskattsflokkur (og með 0%% VSK%sprósentu) eða "
                      u"tengjast ekki neinum VSK flokki.",
                      {kLineFeed, kLineFeed}, 3011132, noVat);
      }
    }
  }
  if (company.GetGeCtrlNumber(inventory::kInventoryHandling) == 1) {
    // Pairs each stock account with its notice and texts, so that one loop applies the same rules
    // to both.
    const struct {
      TvqField* field;
      const char16_t* notice;
      int32_t noticeId;
      TAccountTexts texts;
    } stockAccounts[] = {
        {obj->ConsumptionAccount(),
         u"Vinsamlegast athugið!  Vantar að velja bókhaldslykil fyrir vörunotkun.", 3019433,
         {u"Innsleginn bókhaldslykill fyrir vörunotkun er ekki til.", 3019434,
          u"Valinn bókhaldslykill fyrir vörunotkun verður%sað vera af tegundinni bókunarlykill.",
          3029022}},
        {obj->InventoryAccount(),
         u"Vinsamlegast athugið!  Vantar að velja bókhaldslykil fyrir birgðir.", 3019435,
         {u"Innsleginn bókhaldslykill fyrir birgðir er ekki til.", 3019436,
          u"Valinn bókhaldslykill fyrir birgðir verður%sað vera af tegundinni bókunarlykill.",
          3029023}},
    };
    for (const auto& stock : stockAccounts) {
      const String number = stock.field->GetAsString();
      if (OnlySpaces(number)) {
        // Shown at once and not added to messages, so a blank account does not refuse the record.
        // The notice appears even when another rule refuses it at the end of the run.
        ShowInformation(FormatCatalogMessage(stock.notice, {}, stock.noticeId));
        continue;
      }
      // The result is not needed, as no VAT rule follows for the stock accounts.
      CheckAccountExistsAndPosts(messages, stock.field, ReadAccount(company, number),
                                 stock.texts, {});
    }
  }
  CheckDepartment(messages, company, obj->SalesDim1(), 3011133);
  // Has to stay last: until here failures are only collected, and a rule placed after it would not
  // count.
  messages.RaiseIfAny();
}

// Follows the course of the sales rules, but asks for input VAT codes and treats a value of only
// spaces as blank, so such an account is skipped and not looked up.
void TTableINPurchaseLedgerCodes::Validate(StringList*) {
  INPurchaseLedgerCodesObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  if (OnlySpaces(obj->PurchaseLedgerCode()->GetAsString())) {
    messages.Fail(u"Slá verður inn bókunarflokk.", 3011134, obj->PurchaseLedgerCode());
  }
  const String vendorCode = obj->VendorLedgerCode()->GetAsString();
  // Blank and unknown have separate texts here, so the search runs only for a code that was
  // entered.
  if (OnlySpaces(vendorCode)) {
    messages.Fail(u"Slá verður inn bókunarflokk lánardrottna.", 3011135, obj->VendorLedgerCode());
  } else if (!company.VendorLedgerCodeExists(vendorCode, false)) {
    messages.Fail(u"Innsleginn bókunarflokkur lánardrottna er ekki til.", 3011136,
                  obj->VendorLedgerCode());
  }
  if (TvqField* withVat = obj->PurchaseAccountVSK(); !OnlySpaces(withVat->GetAsString())) {
    const TLedgerAccount account = ReadAccount(company, withVat->GetAsString());
    const TAccountTexts texts = {
        u"Innsleginn bókhaldslykill fyrir innkaup með VSK er ekki til.", 3011137,
        u"Valinn bókhaldslykill fyrir innkaup með VSK verður%sað vera af tegundinni bókunarlykill.",
        3029024};
    if (CheckAccountExistsAndPosts(messages, withVat, account, texts, {})) {
      const String text =
          u"Valinn bókhaldslykill fyrir innkaup með VSK verður%sað vera tengdur VSK flokki sem er "
          u"innskattsflokkur.";
      // As with sales, no code and an unknown code both end here. The percentage is not tested, so
      // an input code at 0 percent is accepted.
      if (!account.taxCodeExists) {
        messages.Fail(text, {kLineFeed}, 3011138, withVat);
      } else if (account.taxType != kInputVat) {
        messages.Fail(text, {kLineFeed}, 3011139, withVat);
      }
    }
  }
  if (TvqField* noVat = obj->PurchaseAccountNoVSK(); !OnlySpaces(noVat->GetAsString())) {
    const TLedgerAccount account = ReadAccount(company, noVat->GetAsString());
    const TAccountTexts texts = {
        u"Innsleginn bókhaldslykill fyrir innkaup án VSK er ekki til.", 3011141,
        u"Valinn bókhaldslykill fyrir innkaup án VSK verður%sað vera af tegundinni bókunarlykill.",
        3029025};
    if (CheckAccountExistsAndPosts(messages, noVat, account, texts, {}) && account.hasTaxCode) {
      if (!account.taxCodeExists) {
        messages.Fail(u"Valinn bókhaldslykill fyrir innkaup án VSK%ser tengdur VSK flokki sem er "
                      u"ekki til.",
                      {kLineFeed}, 3013016, noVat);
      } else {
        // Two separate tests: an output code at 24 percent fails both, an input code at 0 percent
        // passes, and an account without a code never gets here.
        if (account.taxType != kInputVat) {
          messages.Fail(u"Valinn bókhaldslykill fyrir innkaup án VSK verður%sað vera tengdur VSK "
                        u"flokki sem er innskattsflokkur.",
                        {kLineFeed}, 3013017, noVat);
        }
        if (IsPositiveAmount(account.percent)) {
          messages.Fail(u"Valinn bókhaldslykill fyrir innkaup án VSK verður að%svera tengdur "
                        u"innskatts VSK flokki sem er með 0%% VSK prósentu.",
                        {kLineFeed}, 3013018, noVat);
        }
      }
    }
  }
  CheckDepartment(messages, company, obj->PurchaseDim1(), 3011143);
  messages.RaiseIfAny();
}

void TTableInJobAccountingLedgerCodes::Validate(StringList*) {
  InJobLedgerCodesObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  if (obj->JobAccountingLedgerCode()->GetAsString().empty()) {
    messages.Fail(u"Slá verður inn bókunarflokk.", 3011123, obj->JobAccountingLedgerCode());
  }
  const String jobCode = obj->JobLedgerCode()->GetAsString();
  if (jobCode.empty()) {
    messages.Fail(u"Slá verður inn bókunarflokk verka.", 3041520, obj->JobLedgerCode());
  } else if (!company.PjLedgerCodeExists(jobCode, false)) {
    messages.Fail(u"Innsleginn bókunarflokkur verka er ekki til.", 3041521, obj->JobLedgerCode());
  }
  // One set of texts serves all four accounts; the quoted placeholder takes the text of the field
  // being checked.
  const TAccountTexts texts = {u"Innsleginn bókhaldslykill fyrir \"%s\" er ekki til.", 3041516,
                               u"Valinn bókhaldslykill fyrir \"%s\" er ekki bókunarlykill", 3041517};
  for (TvqField* field : {obj->ExpectedSalesAccount(), obj->WorkInProgressAccount(),
                          obj->CostPriceDebitAccount(), obj->CostPriceCreditAccount()}) {
    if (field->GetAsString().empty()) continue;
    const String shown = field->GetText(true);
    const TLedgerAccount account = ReadAccount(company, field->GetAsString());
    // The loop moves on to the next account when this one does not exist or has no VAT code. A
    // code that is present must be found and be an output code at 0 percent.
    if (!CheckAccountExistsAndPosts(messages, field, account, texts, {shown}) ||
        !account.hasTaxCode) {
      continue;
    }
    if (!account.taxCodeExists) {
      messages.Fail(u"Valinn bókhaldslykill fyrir \"%s\" er%stengdur VSK flokki sem er ekki til.",
                    {shown, kLineFeed}, 3041518, field);
    } else if (!IsZeroRatedOutput(account)) {
      messages.Fail(u"Valinn bókhaldslykill fyrir \"%s\" verður annað hvort%sað vera tengdur VSK "
                    u"flokki sem er útskattsflokkur (og með 0%% VSK%sprósentu) eða tengjast ekki "
                    u"neinum VSK flokki.",
                    {shown, kLineFeed, kLineFeed}, 3041519, field);
    }
  }
  // Uses the same empty test as the loop above, so an account skipped there counts as not filled
  // here.
  auto filled = [](TvqField* field) { return !field->GetAsString().empty(); };
  // True when exactly one of the two is filled: with an expected sales account and no
  // work-in-progress account, true differs from false and the rule fails. Both filled or both
  // empty pass.
  if (filled(obj->ExpectedSalesAccount()) != filled(obj->WorkInProgressAccount())) {
    // No field is passed, because the failure belongs to the pair and not to one of its accounts.
    messages.Fail(u"Verður að fylla út bæði eða hvorugt: Væntar sölutekjur og Verk í vinnslu.",
                  3041522, nullptr);
  }
  // The same both-or-neither rule for the debit and credit accounts of the cost price, judged
  // independently of the pair above.
  if (filled(obj->CostPriceDebitAccount()) != filled(obj->CostPriceCreditAccount())) {
    messages.Fail(u"Verður að fylla út bæði eða hvorugt: Debet og kredit bókun kostnaðarverðs.",
                  3041523, nullptr);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
