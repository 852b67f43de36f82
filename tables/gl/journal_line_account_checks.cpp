// The checks of one account of a journal line (the line's own, or its offset account behind the
// offset prefix), as one ordered table of steps: the account row, VAT, currency, dimensions and
// reference (journal_line_dimension_checks.cpp) and the debit-credit proposal.
#include "tables/gl/journal_line_account_checks.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/gl_codes.h"

namespace brennic::journal_line_accounts {
namespace {

constexpr int32_t kCurrencyJournal = 2;  // head JournalMiscType
constexpr int32_t kPostingAccount = 0;   // AccountType
constexpr int32_t kMachineLine = 1;      // LineType of a line the program made
constexpr int32_t kExchangeDifferenceCode = 5;
// An account with this sub group takes a line tax code of either type: VatElsewhere returns before
// the permission test and the type test.
constexpr int32_t kAnySubGroup = 11;
// The tolerance for comparing amounts and also exchange rates, so rates that differ by less than
// 0.0001 count as equal.
constexpr double kZeroAmount = 0.0001;

using Step = Next (AccountChecks::*)();

// The order of the checks; a step that answers kStop ends the run.
constexpr Step kAccountSteps[] = {
    &AccountChecks::AccountOpen,
    &AccountChecks::CurrencyMarked,
    &AccountChecks::DirectPostingOnly,
    &AccountChecks::PostingAccount,
    &AccountChecks::Vat,
    &AccountChecks::Currency,
    &AccountChecks::Dimensions,
    &AccountChecks::References,
    &AccountChecks::DebitOnly,
    &AccountChecks::CreditOnly,
};

}  // namespace

// A closed account ends the run at once, so its refusal is the only message the steps give for it.
Next AccountChecks::AccountOpen() {
  if (!Flag(acc.LedgerClosed())) return Next::kGoOn;
  v.Refuse(u"Lokað fyrir bókun á bókhaldslykil %s", {A}, 0, run.accountField);
  return Next::kStop;
}

// Only journals whose head has JournalMiscType 2 are tested. The refusal does not stop the run, so
// the later steps can add their own messages.
Next AccountChecks::CurrencyMarked() {
  if (v.HeadInteger(u"JournalMiscType") == kCurrencyJournal && !Flag(acc.UseCurrency())) {
    v.Refuse(u"Bókhaldslykillinn %s er ekki gjaldmiðlamerktur", {A}, 0, run.accountField);
  }
  return Next::kGoOn;
}

// The refusal needs all conditions together: the account is flagged DirectPosting, the head is
// neither a customer nor a donation journal, the line was not made by the program and the line's
// own type is GL. Head type and line type are separate values, so a GL line typed into a customer
// journal passes.
Next AccountChecks::DirectPostingOnly() {
  const int32_t headType = v.HeadInteger(u"JournalType");
  if (headType == kCustomerJournalType || headType == kDonationJournalType ||
      !Flag(acc.DirectPosting()) || Code(v.line.LineType()) == kMachineLine ||
      Code(v.line.JournalType()) != kGLJournalType) {
    return Next::kGoOn;
  }
  v.Refuse(u"Einungis bein bókun (vélræn bókun) leyfð á bókhaldslykilinn %s", {A}, 0,
           run.accountField);
  return Next::kStop;
}

Next AccountChecks::PostingAccount() {
  if (Code(acc.AccountType()) == kPostingAccount) return Next::kGoOn;
  v.Refuse(u"Bókhaldslykillinn %s verður að vera bókunarlykill", {A}, 0, run.accountField);
  // Stopping here keeps the VAT, currency, dimension and debit-credit steps from adding messages
  // about an account that cannot take postings anyway.
  return Next::kStop;
}

// --- VAT ---

Next AccountChecks::Vat() {
  if (v.company.SystemCountryIsIceLand()) {
    VatIceland();
  } else {
    VatElsewhere();
  }
  return Next::kGoOn;
}

// Tests the account's own tax code and never looks at the one on the line. A missing code is
// refused, while a date outside the code's validity only warns.
void AccountChecks::VatIceland() {
  const String code = acc.TaxCode()->GetAsString();
  if (code.empty()) return;
  // This lookup must come before the dates are read: it leaves the found row current in the
  // tax-code table, and the fields below are read from that row.
  if (!v.company.TaxCodeExists(code, false)) {
    v.Refuse(u"VSK flokkur bókhaldslykilsins %s er ekki til", {A}, 0, run.accountField);
    return;
  }
  TvqTable& taxCodes = tables::GeTaxCodesTable(v.company);
  TvqField* from = taxCodes.vqFieldByName(u"ValidFromDate");
  TvqField* to = taxCodes.vqFieldByName(u"ValidToDate");
  const uint32_t date = v.line.JournalDate()->GetAsDate();
  // A zero date means no limit on that side, and both limits are inclusive. With validity 1 March
  // to 31 March, lines dated on either of those days pass silently, and a line of 1 April gets the
  // second warning.
  if (from->GetAsDate() != 0 && from->GetAsDate() > date) {
    v.Warn(u"Gildir frá dagsetningin %s á VSK flokki er yngri en innslegin dagsetning",
           {from->GetAsString()}, 0);
  }
  if (to->GetAsDate() != 0 && to->GetAsDate() < date) {
    v.Warn(u"Gildir til dagsetningin %s á VSK flokki er eldri en innslegin dagsetning",
           {to->GetAsString()}, 0);
  }
}

// The account's own tax code decides when it has one, and the check then ends there. The line's
// code is examined only for an account without a code.
void AccountChecks::VatElsewhere() {
  constexpr const char16_t* kMissing = u"VSK flokkur bókhaldslykilsins %s er ekki til";
  constexpr const char16_t* kNoChange =
      u"Ekki leyfilegt að breyta um VSK flokk fyrir valinn bókhaldslykil %s";
  const String own = acc.TaxCode()->GetAsString();
  const bool vatChanges = Flag(acc.GLJournalVATChanges());
  if (!own.empty()) {
    if (!v.company.TaxCodeExists(own, false)) {
      v.Refuse(kMissing, {A}, 0, run.accountField);
    } else if (run.isOffset && !vatChanges) {
      v.Refuse(kNoChange, {A}, 0, v.line.TaxCode());
    }
    return;
  }
  const String T = v.Value(run.taxCode);
  if (T.empty()) return;
  if (!v.company.TaxCodeExists(T, false)) v.Refuse(kMissing, {A}, 0, v.line.Account());
  const int32_t subGroup = Code(acc.SubGroup());
  // The sub group limits the tax type only for two values: 0 accepts TaxType 1 alone, and 1
  // accepts TaxType 0 alone. An account of sub group 1 with a code of type 1 is refused, while sub
  // group 5 takes both types.
  if (subGroup == kAnySubGroup) return;
  if (!vatChanges) v.Refuse(kNoChange, {A}, 0, v.line.TaxCode());
  // The tax-code row the lookup above left current.
  const int32_t taxType =
      tables::GeTaxCodesTable(v.company).vqFieldByName(u"TaxType")->GetAsInteger();
  if ((subGroup == 0 && taxType != 1) || (subGroup == 1 && taxType != 0)) {
    v.Refuse(
        u"Valin VSK flokkur er með aðra tegund (inn/út) en VSK flokkur valins bókhaldskykils %s",
        {A}, 0, v.line.Account());
  }
}

// --- currency ---

Next AccountChecks::Currency() {
  if (!v.company.CurrencyVisible()) return Next::kGoOn;
  TvqField* field = v.line.CurrencyCode();
  const String currency = field->GetAsString();
  // An account without currency use still accepts the local currency; only another code is
  // refused.
  if (!Flag(acc.UseCurrency())) {
    if (!v.company.IsLocalCurrency(currency)) {
      v.Refuse(u"Bókhaldslykillinn %s leyfir ekki notkun gjaldmiðla", {A}, 0, field);
    }
  } else if (currency.empty()) {
    v.Refuse(u"Bókhaldslykillinn %s krefst skráningar á gjaldmiðli", {A}, 0, field);
  } else if (!v.company.CurrencyExists(currency, false)) {
    v.Refuse(u"Gjaldmiðill %s er ekki til í gjaldmiðlaskrá", {currency}, 0, field);
  } else {
    if (Flag(acc.CurrencyFixed()) && !SameText(acc.CurrencyCode()->GetAsString(), currency)) {
      v.Refuse(u"Gjaldmiðillinn %s ekki réttur miðað við bókunarlykilinn %s", {currency, A}, 0,
               field);
    }
    // Reached only with a currency that exists, so the rate lookups get a known code. A wrong
    // fixed currency has been refused by then, but the amounts are still tested.
    CurrencyAmounts(currency);
  }
  return Next::kGoOn;
}

namespace {

// The lineType parameter receives the line's JournalType, not its LineType. Customer and lottery
// lines use the buying rate and vendor lines the selling rate; for other lines the account's sub
// group decides. A sub group outside 0 to 11 gives 0, which the caller takes as no rate to compare
// with.
double ExpectedRate(TvqDefaultDatabase& company, int32_t lineType, int32_t subGroup,
                    const String& currency, uint32_t date) {
  switch (lineType) {
    case kCustomerJournalType:
    case kLotteryDrawJournalType:
    case kLotteryPrizeJournalType:
      return company.CurrencyRateBuy(currency, date);
    case kVendorJournalType:
      return company.CurrencyRateSell(currency, date);
    default:
      break;
  }
  if (subGroup == 0 || (subGroup >= 4 && subGroup <= 7))
    return company.CurrencyRateBuy(currency, date);
  if ((subGroup >= 1 && subGroup <= 3) || (subGroup >= 8 && subGroup <= 11)) {
    return company.CurrencyRateSell(currency, date);
  }
  return 0;
}

}  // namespace

// Makes two independent tests: amounts that do not agree are refused, while a rate that differs
// from the expected one only warns. Exchange-difference lines pass both.
void AccountChecks::CurrencyAmounts(const String& currency) {
  GLJournalLineObject& line = v.line;
  const bool exchangeDifference = Code(line.Code()) == kExchangeDifferenceCode;
  const bool receipts =
      v.HeadInteger(u"JournalType") == kCustomerJournalType && SameText(v.HeadText(u"Code"), u"RG");
  if (!receipts && v.HeadInteger(u"JournalMiscType") != kCurrencyJournal && !exchangeDifference) {
    const double amount = line.Amount()->GetAsFloat();
    const double curAmount = line.CurAmount()->GetAsFloat();
    constexpr const char16_t* kMismatch =
        u"Misræmi milli upphæðar annars vegar og gengi x erlend upphæð hins vegar";
    // A local-currency line whose two amounts agree still goes on to the test below, so it also
    // needs a fitting rate: 100 and 100 pass at rate 1 but are refused at rate 2.
    if (v.company.IsLocalCurrency(currency) && std::fabs(amount - curAmount) >= kZeroAmount) {
      v.Refuse(kMismatch, {}, 3012390, line.CurAmount());
    } else if (std::fabs(curAmount * line.Exchange()->GetAsFloat() - amount) >=
               std::pow(10.0, -v.company.CompanyDecimals())) {
      v.Refuse(kMismatch, {}, 3012390, line.CurAmount());
    }
  }
  const double rate = ExpectedRate(v.company, Code(line.JournalType()), Code(acc.SubGroup()),
                                   currency, line.JournalDate()->GetAsDate());
  if (rate != 0 && std::fabs(rate - line.Exchange()->GetAsFloat()) >= kZeroAmount &&
      !exchangeDifference) {
    v.Warn(u"Misræmi er á milli gengi gjaldmiðilsins %s og skráðs gengis í dagbók", {currency}, 0);
  }
}

// --- the debit-credit proposal ---

Next AccountChecks::DebitOnly() {
  // Only a negative amount breaks the debit rule; zero passes.
  if (Code(acc.DebCredProposal()) != 1 || v.line.Amount()->GetAsFloat() >= 0) return Next::kGoOn;
  v.Warn(u"Á bókhaldslyklinum %s er merkt við einungis leyft að bóka debet upphæð", {A}, 0);
  return Next::kStop;
}

Next AccountChecks::CreditOnly() {
  if (Code(acc.DebCredProposal()) == 2 && v.line.Amount()->GetAsFloat() > kZeroAmount) {
    v.Warn(u"Á bókhaldslyklinum %s er merkt við einungis leyft að bóka kredit upphæð", {A}, 0);
  }
  return Next::kGoOn;
}

// Refusals that answer kGoOn pile up, so one run can report several problems of the same account.
void RunAccountSteps(AccountChecks& checks) {
  for (Step step : kAccountSteps) {
    if ((checks.*step)() == Next::kStop) return;
  }
}

}  // namespace brennic::journal_line_accounts

namespace brennic {

void JournalLineValidation::RunAccountChecks(const AccountRun& run) {
  using namespace journal_line_accounts;
  TTableGLAccount& accounts = lines.Accounts();
  accounts.SetIndexNumber(gl::kAccountsByNumber);
  // An empty account number is refused without a search. The index set above makes the key an
  // account number.
  if (run.account.empty() || !accounts.Findkey({Variant::Str(run.account)})) {
    Refuse(u"Bókhaldslykill er ekki til", {}, 3000777, run.accountField);
    return;
  }
  // The steps read the account through a reference to the table's own object, not through a copy.
  AccountChecks checks(*this, run, *accounts.Obj());
  RunAccountSteps(checks);
}

}  // namespace brennic
