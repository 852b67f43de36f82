// The checks of one account of a journal line (the line's own, or its offset account behind the
// offset prefix): the account row, VAT, currency, dimensions, reference and the debit-credit
// proposal, as one ordered table of steps.
#include <cmath>
#include <iterator>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "platform/text.h"
#include "records/base/base_head_table.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/journal_line_validation.h"

namespace brennic {
namespace {

constexpr int32_t kAccountsByNumber = 1;
constexpr int32_t kCurrencyJournal = 2;  // head JournalMiscType
constexpr int32_t kPostingAccount = 0;   // AccountType
constexpr int32_t kMachineLine = 1;      // LineType of a line the program made
constexpr int32_t kExchangeDifferenceCode = 5;
constexpr int32_t kAnySubGroup = 11;
constexpr double kZeroAmount = 0.0001;
constexpr size_t kLongestIdNumber = 255;

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }
bool Flag(TvqField* field) { return field->GetAsBoolean(); }
int32_t Code(TvqField* field) { return field->GetAsInteger(); }

enum class Next { kGoOn, kStop };

// One run over one account; A is the run's account number.
class AccountChecks {
 public:
  AccountChecks(JournalLineValidation& v, const AccountRun& run, GLAccountObject& account)
      : v(v), run(run), acc(account), A(run.account) {}

  Next AccountOpen();
  Next CurrencyMarked();
  Next DirectPostingOnly();
  Next PostingAccount();
  Next Vat();
  Next Currency();
  Next Dimensions();
  Next References();
  Next DebitOnly();
  Next CreditOnly();

 private:
  void VatIceland();
  void VatElsewhere();
  void CurrencyAmounts(const String& currency);
  void Dimension1();
  // Dimensions 2 and 3 share their pattern: the texts differ.
  struct DimensionTexts;
  void Dimension(const DimensionTexts& texts, TvqField* value, int32_t rule, const String& own,
                 bool exists, bool closed);
  void FundBankAccount();
  bool HeadIsSystemJournal();

  JournalLineValidation& v;
  const AccountRun& run;
  GLAccountObject& acc;
  const String A;
};

using Step = Next (AccountChecks::*)();

// The order of the checks; a step that answers kStop ends the run.
constexpr Step kAccountSteps[] = {
    &AccountChecks::AccountOpen, &AccountChecks::CurrencyMarked,
    &AccountChecks::DirectPostingOnly, &AccountChecks::PostingAccount,
    &AccountChecks::Vat,         &AccountChecks::Currency,
    &AccountChecks::Dimensions,  &AccountChecks::References,
    &AccountChecks::DebitOnly,   &AccountChecks::CreditOnly,
};

Next AccountChecks::AccountOpen() {
  if (!Flag(acc.LedgerClosed())) return Next::kGoOn;
  v.Refuse(u"Lokað fyrir bókun á bókhaldslykil %s", {A}, 0, run.accountField);
  return Next::kStop;
}

Next AccountChecks::CurrencyMarked() {
  if (v.HeadInteger(u"JournalMiscType") == kCurrencyJournal && !Flag(acc.UseCurrency())) {
    v.Refuse(u"Bókhaldslykillinn %s er ekki gjaldmiðlamerktur", {A}, 0, run.accountField);
  }
  return Next::kGoOn;
}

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

void AccountChecks::VatIceland() {
  const String code = acc.TaxCode()->GetAsString();
  if (code.empty()) return;
  if (!v.company.TaxCodeExists(code, false)) {
    v.Refuse(u"VSK flokkur bókhaldslykilsins %s er ekki til", {A}, 0, run.accountField);
    return;
  }
  TvqTable& taxCodes = tables::GeTaxCodesTable(v.company);
  TvqField* from = taxCodes.vqFieldByName(u"ValidFromDate");
  TvqField* to = taxCodes.vqFieldByName(u"ValidToDate");
  const uint32_t date = v.line.JournalDate()->GetAsDate();
  if (from->GetAsDate() != 0 && from->GetAsDate() > date) {
    v.Warn(u"Gildir frá dagsetningin %s á VSK flokki er yngri en innslegin dagsetning",
           {from->GetAsString()}, 0);
  }
  if (to->GetAsDate() != 0 && to->GetAsDate() < date) {
    v.Warn(u"Gildir til dagsetningin %s á VSK flokki er eldri en innslegin dagsetning",
           {to->GetAsString()}, 0);
  }
}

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
  if (subGroup == kAnySubGroup) return;
  if (!vatChanges) v.Refuse(kNoChange, {A}, 0, v.line.TaxCode());
  // The tax-code row the lookup above left current.
  const int32_t taxType = tables::GeTaxCodesTable(v.company).vqFieldByName(u"TaxType")->GetAsInteger();
  if ((subGroup == 0 && taxType != 1) || (subGroup == 1 && taxType != 0)) {
    v.Refuse(u"Valin VSK flokkur er með aðra tegund (inn/út) en VSK flokkur valins bókhaldskykils %s",
             {A}, 0, v.line.Account());
  }
}

// --- currency ---

Next AccountChecks::Currency() {
  if (!v.company.CurrencyVisible()) return Next::kGoOn;
  TvqField* field = v.line.CurrencyCode();
  const String currency = field->GetAsString();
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
    CurrencyAmounts(currency);
  }
  return Next::kGoOn;
}

double ExpectedRate(TvqDefaultDatabase& company, int32_t lineType, int32_t subGroup,
                    const String& currency, uint32_t date) {
  switch (lineType) {
    case kCustomerJournalType: case kLotteryDrawJournalType: case kLotteryPrizeJournalType:
      return company.CurrencyRateBuy(currency, date);
    case kVendorJournalType:
      return company.CurrencyRateSell(currency, date);
    default:
      break;
  }
  if (subGroup == 0 || (subGroup >= 4 && subGroup <= 7)) return company.CurrencyRateBuy(currency, date);
  if ((subGroup >= 1 && subGroup <= 3) || (subGroup >= 8 && subGroup <= 11)) {
    return company.CurrencyRateSell(currency, date);
  }
  return 0;
}

void AccountChecks::CurrencyAmounts(const String& currency) {
  GLJournalLineObject& line = v.line;
  const bool exchangeDifference = Code(line.Code()) == kExchangeDifferenceCode;
  const bool receipts = v.HeadInteger(u"JournalType") == kCustomerJournalType &&
                        SameText(v.HeadText(u"Code"), u"RG");
  if (!receipts && v.HeadInteger(u"JournalMiscType") != kCurrencyJournal && !exchangeDifference) {
    const double amount = line.Amount()->GetAsFloat();
    const double curAmount = line.CurAmount()->GetAsFloat();
    constexpr const char16_t* kMismatch =
        u"Misræmi milli upphæðar annars vegar og gengi x erlend upphæð hins vegar";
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

// --- dimensions ---

struct AccountChecks::DimensionTexts {
  const char16_t* missing;
  const char16_t* closed;
  const char16_t* required;
  bool requiredNamesAccount;
  const char16_t* notTheAccounts;  // (value, A)
  const char16_t* mustBeEmpty;
  bool emptyNamesAccount;
};

Next AccountChecks::Dimensions() {
  TvqDefaultDatabase& company = v.company;
  if (company.Dim1Visible()) Dimension1();
  if (company.Dim2Visible()) {
    static constexpr DimensionTexts kProject = {
        u"Verkefnið %s er ekki til", u"Verkefnið %s er lokað og því má ekki bóka á það",
        u"Vantar að skrá verkefnið", false,
        u"Verkefnið %s er ekki það sama og bókunarlykillinn %s krefst",
        u"Vantar að skrá verkefnið %s", false};
    const String value = v.Value(run.dim2);
    const bool exists = !value.empty() && company.Dim2Exists(value, false);
    Dimension(kProject, run.dim2, Code(acc.Dim2AllowPosting()), acc.Dim2()->GetAsString(), exists,
              exists && Flag(tables::GEDim2Table(company).vqFieldByName(u"Closed")));
  }
  if (company.Dim3Visible()) {
    static constexpr DimensionTexts kFund = {
        u"Viðfangsefnið %s er ekki til", u"Viðfangsefnið %s er lokað og því má ekki bóka á það",
        u"Vantar að skrá viðfangsefni á bókhaldslykil %s", true,
        u"Viðfangsefnið %s er ekki það sama og bókunarlykill %s krefst",
        u"Viðfangsefni má ekki slá inn á bókhaldslykil %s, það verður að vera autt", true};
    const String value = v.Value(run.dim3);
    const bool exists = !value.empty() && company.Dim3Exists(value, false);
    Dimension(kFund, run.dim3, Code(acc.Dim3AllowPosting()), acc.Dim3()->GetAsString(), exists,
              exists && Flag(tables::GEDim3Table(company).vqFieldByName(u"Closed")));
    FundBankAccount();
  }
  return Next::kGoOn;
}

void AccountChecks::Dimension1() {
  TvqDefaultDatabase& company = v.company;
  TvqField* field = run.dim1;
  const String department = v.Value(field);
  if (department.empty()) {
    v.Refuse(u"Vantar að skrá deild", {}, 3000792, field);
    return;
  }
  if (company.Dimension1AndGLAccountsConnected()) {
    if (!company.GLDimAccountExists(department, A, false)) {
      v.Refuse(u"Ekki má bóka á valin bókhaldslykil %s í deildinni %s.", {A, department}, 0, field);
    }
  } else if (Code(acc.Dim1AllowPosting()) == 1 && !SameText(acc.Dim1()->GetAsString(), department)) {
    v.Refuse(u"Deildin %s er ekki sú sem að bókunarlykill %s krefst", {department, A}, 0, field);
  }
  if (!company.Dim1Exists(department, false)) {
    v.Refuse(u"Deildin %s er ekki til", {department}, 0, field);
  } else if (Flag(tables::GEDim1Table(company).vqFieldByName(u"Closed"))) {
    v.Refuse(u"Deildin %s er lokuð og því má ekki bóka á hana.", {department}, 0, field);
  }
}


void AccountChecks::Dimension(const DimensionTexts& texts, TvqField* field, int32_t rule,
                              const String& own, bool exists, bool closed) {
  const String value = v.Value(field);
  auto existsAndOpen = [&] {
    if (!exists) {
      v.Refuse(texts.missing, {value}, 0, field);
    } else if (closed) {
      v.Refuse(texts.closed, {value}, 0, field);
    }
  };
  switch (rule) {
    case 0:
      if (!value.empty()) existsAndOpen();
      break;
    case 1:
    case 2:
      if (value.empty()) {
        v.Refuse(texts.required, texts.requiredNamesAccount ? FormatArgs{A} : FormatArgs{}, 0,
                 field);
        break;
      }
      if (rule == 2 && !SameText(value, own)) v.Refuse(texts.notTheAccounts, {value, A}, 0, field);
      existsAndOpen();
      break;
    case 3:
      if (!value.empty()) {
        v.Refuse(texts.mustBeEmpty, {texts.emptyNamesAccount ? A : value}, 0, field);
      }
      break;
    default:
      break;
  }
}

void AccountChecks::FundBankAccount() {
  const String fund = v.Value(run.dim3);
  const String headBank = v.HeadText(u"BankAccount");
  if (fund.empty() || headBank.empty() || !v.company.Dim3Exists(fund, false)) return;
  const String fundBank =
      tables::GEDim3Table(v.company).vqFieldByName(u"GLBankAccount")->GetAsString();
  if (!SameText(fundBank, headBank)) {
    v.Warn(u"The bankaccount %s on fund %s differs from the bankaccount in the header %s",
           {fundBank, fund, headBank}, 3037116, true);
  }
}

// --- references ---

enum class RefTest { kEmpty, kNotTheAccounts, kUnknown, kGiven, kNoIdNumber, kNoJob };
enum class RefArgs { kAccount, kReference, kReferenceAndAccount, kNone };

struct ReferenceRule {
  int32_t codes[2];  // the RefAllowPosting codes the rule holds for (-1: none)
  RefTest test;
  const char16_t* text;
  RefArgs args;
};

constexpr ReferenceRule kReferenceRules[] = {
    {{1, 2}, RefTest::kEmpty, u"Vantar að skrá tilvísun á bókhaldslykil %s", RefArgs::kAccount},
    {{2, -1}, RefTest::kNotTheAccounts, u"Tilvísunin %s er ekki sú sama og bókunarlykill %s krefst",
     RefArgs::kReferenceAndAccount},
    {{1, 2}, RefTest::kUnknown, u"Tilvísunin %s er ekki til", RefArgs::kReference},
    {{3, -1}, RefTest::kGiven, u"Tilvísun má ekki slá inn á bókhaldslykil %s", RefArgs::kAccount},
    {{4, -1}, RefTest::kEmpty, u"Tilvísun verður að slá inn á bókhaldslykil %s", RefArgs::kAccount},
    {{5, -1}, RefTest::kEmpty, u"Tilvísunin má ekki vera tóm.", RefArgs::kNone},
    {{5, -1}, RefTest::kNoIdNumber, u"Tilvísunin %s verður að vera lögleg kennitala",
     RefArgs::kReference},
    {{6, -1}, RefTest::kNoJob, u"Tilvísunin %s er ekki til í verkaskrá", RefArgs::kReference},
};

bool AccountChecks::HeadIsSystemJournal() {
  if (v.lines.MasterTable() == nullptr && v.line.HeadId()->GetAsInteger() == 0) return false;
  BaseHeadTable* head = v.lines.MasterHead();
  GLJournalHeadObject view;
  for (const char16_t* name : {u"Code", u"Description"}) {
    view.SetPublishedField(view.PublishedFieldSlot(name), head->vqFieldByName(name));
  }
  return v.company.GLJournalIsSystemJournal(view);
}

Next AccountChecks::References() {
  if (HeadIsSystemJournal()) return Next::kGoOn;
  const int32_t code = Code(acc.RefAllowPosting());
  const String R = v.Value(run.reference);
  for (const ReferenceRule& rule : kReferenceRules) {
    if (rule.codes[0] != code && rule.codes[1] != code) continue;
    bool broken = false;
    switch (rule.test) {
      case RefTest::kEmpty: broken = R.empty(); break;
      case RefTest::kNotTheAccounts:
        broken = !R.empty() && !SameText(R, acc.Reference()->GetAsString());
        break;
      case RefTest::kUnknown: broken = !R.empty() && !v.company.ReferenceExists(R, false); break;
      case RefTest::kGiven: broken = !R.empty(); break;
      case RefTest::kNoIdNumber:
        broken = !R.empty() && !IsValidIdNumber(ToAnsi(R.substr(0, kLongestIdNumber)));
        break;
      case RefTest::kNoJob: broken = !v.company.PjJobExists(R, false); break;
    }
    if (!broken) continue;
    switch (rule.args) {
      case RefArgs::kAccount: v.Refuse(rule.text, {A}, 0, run.reference); break;
      case RefArgs::kReference: v.Refuse(rule.text, {R}, 0, run.reference); break;
      case RefArgs::kReferenceAndAccount: v.Refuse(rule.text, {R, A}, 0, run.reference); break;
      case RefArgs::kNone: v.Refuse(rule.text, {}, 0, run.reference, true); break;
    }
  }
  return Next::kGoOn;
}

// --- the debit-credit proposal ---

Next AccountChecks::DebitOnly() {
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

}  // namespace

void JournalLineValidation::RunAccountChecks(const AccountRun& run) {
  TTableGLAccount& accounts = lines.Accounts();
  accounts.SetIndexNumber(kAccountsByNumber);
  if (run.account.empty() || !accounts.Findkey({Variant::Str(run.account)})) {
    Refuse(u"Bókhaldslykill er ekki til", {}, 3000777, run.accountField);
    return;
  }
  AccountChecks checks(*this, run, *accounts.Obj());
  for (Step step : kAccountSteps) {
    if ((checks.*step)() == Next::kStop) return;
  }
}

}  // namespace brennic
