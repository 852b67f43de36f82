// The dimension and reference checks of one account of a journal line.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "foundation/id_numbers.h"
#include "platform/text.h"
#include "records/base/base_head_table.h"
#include "tables/gl/journal_line_account_checks.h"

namespace brennic::journal_line_accounts {

// --- dimensions ---

struct AccountChecks::DimensionTexts {
  // The texts one dimension uses in Dimension. The number of %s in a text has to fit the arguments
  // passed there.
  const char16_t* missing;
  const char16_t* closed;
  const char16_t* required;
  // True when the required text has a %s for the account; with false it is formatted without
  // arguments.
  bool requiredNamesAccount;
  const char16_t* notTheAccounts;  // (value, A)
  const char16_t* mustBeEmpty;
  // Chooses what fills the %s of mustBeEmpty: the account when true, the entered value when false.
  // One argument is passed either way.
  bool emptyNamesAccount;
};

// Checks the visible dimensions only. Refusals go through v.Refuse and do not change the result,
// so the caller's later checks still follow when this returns.
Next AccountChecks::Dimensions() {
  TvqDefaultDatabase& company = v.company;
  if (company.Dim1Visible()) Dimension1();
  if (company.Dim2Visible()) {
    static constexpr DimensionTexts kProject = {
        u"Verkefnið %s er ekki til",
        u"Verkefnið %s er lokað og því má ekki bóka á það",
        u"Vantar að skrá verkefnið",
        false,
        u"Verkefnið %s er ekki það sama og bókunarlykillinn %s krefst",
        u"Vantar að skrá verkefnið %s",
        false};
    const String value = v.Value(run.dim2);
    // An empty value is not looked up. Closed is read from the table row that the lookup found, so
    // it must come after the lookup and only when that succeeded.
    const bool exists = !value.empty() && company.Dim2Exists(value, false);
    Dimension(kProject, run.dim2, Code(acc.Dim2AllowPosting()), acc.Dim2()->GetAsString(), exists,
              exists && Flag(tables::GEDim2Table(company).vqFieldByName(u"Closed")));
  }
  if (company.Dim3Visible()) {
    static constexpr DimensionTexts kFund = {
        u"Viðfangsefnið %s er ekki til",
        u"Viðfangsefnið %s er lokað og því má ekki bóka á það",
        u"Vantar að skrá viðfangsefni á bókhaldslykil %s",
        true,
        u"Viðfangsefnið %s er ekki það sama og bókunarlykill %s krefst",
        u"Viðfangsefni má ekki slá inn á bókhaldslykil %s, það verður að vera autt",
        true};
    const String value = v.Value(run.dim3);
    const bool exists = !value.empty() && company.Dim3Exists(value, false);
    Dimension(kFund, run.dim3, Code(acc.Dim3AllowPosting()), acc.Dim3()->GetAsString(), exists,
              exists && Flag(tables::GEDim3Table(company).vqFieldByName(u"Closed")));
    // Runs after the fund's own checks and repeats the lookup, so it does not depend on them.
    FundBankAccount();
  }
  return Next::kGoOn;
}

// The department has no rule code that lets it be empty, which is why it does not go through
// Dimension.
void AccountChecks::Dimension1() {
  TvqDefaultDatabase& company = v.company;
  TvqField* field = run.dim1;
  const String department = v.Value(field);
  if (department.empty()) {
    v.Refuse(u"Vantar að skrá deild", {}, 3000792, field);
    return;
  }
  // Either the table of connected departments and accounts decides, or the account's own
  // department rule; the second is not consulted when the first is in use.
  if (company.Dimension1AndGLAccountsConnected()) {
    if (!company.GLDimAccountExists(department, A, false)) {
      v.Refuse(u"Ekki má bóka á valin bókhaldslykil %s í deildinni %s.", {A, department}, 0, field);
    }
  } else if (Code(acc.Dim1AllowPosting()) == 1 &&
             !SameText(acc.Dim1()->GetAsString(), department)) {
    v.Refuse(u"Deildin %s er ekki sú sem að bókunarlykill %s krefst", {department, A}, 0, field);
  }
  // Asked even after a refusal above, so a department can be refused both for not fitting the
  // account and for not existing.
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
  // Rule 0 leaves the value optional, 1 requires one, 2 requires the account's own and 3 forbids
  // any. Other codes check nothing.
  switch (rule) {
    case 0:
      if (!value.empty()) existsAndOpen();
      break;
    case 1:
    case 2:
      if (value.empty()) {
        v.Refuse(texts.required, texts.requiredNamesAccount ? FormatArgs{A} : FormatArgs{}, 0,
                 field);
        // Nothing more can be tested on an empty value, so the missing one is reported alone.
        break;
      }
      // With own value 100 and 200 entered, rule 2 refuses the difference and then still tests
      // whether 200 exists and is open.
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
  // Without both a fund and a bank account in the head there is nothing to compare. Dim3Exists
  // also brings the table to the fund's row, which is read next.
  if (fund.empty() || headBank.empty() || !v.company.Dim3Exists(fund, false)) return;
  const String fundBank =
      tables::GEDim3Table(v.company).vqFieldByName(u"GLBankAccount")->GetAsString();
  // A fund with no bank account counts as different and warns too; it is a warning and not a
  // refusal.
  if (!SameText(fundBank, headBank)) {
    v.Warn(u"The bankaccount %s on fund %s differs from the bankaccount in the header %s",
           {fundBank, fund, headBank}, 3037116, true);
  }
}

// --- references ---

namespace {

constexpr size_t kLongestIdNumber = 255;

enum class RefTest { kEmpty, kNotTheAccounts, kUnknown, kGiven, kNoIdNumber, kNoJob };
enum class RefArgs { kAccount, kReference, kReferenceAndAccount, kNone };

struct ReferenceRule {
  int32_t codes[2];  // the RefAllowPosting codes the rule holds for (-1: none)
  RefTest test;
  const char16_t* text;
  RefArgs args;
};

// Rows are tried from top to bottom, so their order is the order of the messages. A code found in
// no row, such as 0, leaves the reference unchecked.
constexpr ReferenceRule kReferenceRules[] = {
    {{1, 2}, RefTest::kEmpty, u"Vantar að skrá tilvísun á bókhaldslykil %s", RefArgs::kAccount},
    {{2, -1},
     RefTest::kNotTheAccounts,
     u"Tilvísunin %s er ekki sú sama og bókunarlykill %s krefst",
     RefArgs::kReferenceAndAccount},
    {{1, 2}, RefTest::kUnknown, u"Tilvísunin %s er ekki til", RefArgs::kReference},
    {{3, -1}, RefTest::kGiven, u"Tilvísun má ekki slá inn á bókhaldslykil %s", RefArgs::kAccount},
    {{4, -1}, RefTest::kEmpty, u"Tilvísun verður að slá inn á bókhaldslykil %s", RefArgs::kAccount},
    {{5, -1}, RefTest::kEmpty, u"Tilvísunin má ekki vera tóm.", RefArgs::kNone},
    {{5, -1},
     RefTest::kNoIdNumber,
     u"Tilvísunin %s verður að vera lögleg kennitala",
     RefArgs::kReference},
    {{6, -1}, RefTest::kNoJob, u"Tilvísunin %s er ekki til í verkaskrá", RefArgs::kReference},
};

}  // namespace

bool AccountChecks::HeadIsSystemJournal() {
  // A line with neither a master nor a head number has no head to ask, so it counts as an ordinary
  // journal.
  if (v.lines.MasterTable() == nullptr && v.line.HeadId()->GetAsInteger() == 0) return false;
  BaseHeadTable* head = v.lines.MasterHead();
  GLJournalHeadObject view;
  for (const char16_t* name : {u"Code", u"Description"}) {
    // The view borrows the head's own fields for Code and Description; only these two are filled
    // in for the question below.
    view.SetPublishedField(view.PublishedFieldSlot(name), head->vqFieldByName(name));
  }
  return v.company.GLJournalIsSystemJournal(view);
}

// Lines of system journals skip the reference rules. For others, each row holding the account's
// code is tested, and several can refuse the same reference.
Next AccountChecks::References() {
  if (HeadIsSystemJournal()) return Next::kGoOn;
  const int32_t code = Code(acc.RefAllowPosting());
  const String R = v.Value(run.reference);
  for (const ReferenceRule& rule : kReferenceRules) {
    if (rule.codes[0] != code && rule.codes[1] != code) continue;
    bool broken = false;
    switch (rule.test) {
      case RefTest::kEmpty:
        broken = R.empty();
        break;
      case RefTest::kNotTheAccounts:
        // An empty reference passes here because the kEmpty row for the same code has already
        // reported it.
        broken = !R.empty() && !SameText(R, acc.Reference()->GetAsString());
        break;
      case RefTest::kUnknown:
        broken = !R.empty() && !v.company.ReferenceExists(R, false);
        break;
      case RefTest::kGiven:
        broken = !R.empty();
        break;
      case RefTest::kNoIdNumber:
        broken = !R.empty() && !IsValidIdNumber(ToAnsi(R.substr(0, kLongestIdNumber)));
        break;
      case RefTest::kNoJob:
        // Here an empty reference is looked up as well, since code 6 has no kEmpty row to catch
        // it.
        broken = !v.company.PjJobExists(R, false);
        break;
    }
    // The loop goes on after a refusal: under code 2, a reference that is both unknown and not the
    // account's own meets two of them.
    if (!broken) continue;
    switch (rule.args) {
      case RefArgs::kAccount:
        v.Refuse(rule.text, {A}, 0, run.reference);
        break;
      case RefArgs::kReference:
        v.Refuse(rule.text, {R}, 0, run.reference);
        break;
      case RefArgs::kReferenceAndAccount:
        v.Refuse(rule.text, {R, A}, 0, run.reference);
        break;
      case RefArgs::kNone:
        v.Refuse(rule.text, {}, 0, run.reference, true);
        break;
    }
  }
  return Next::kGoOn;
}

}  // namespace brennic::journal_line_accounts
