/*
 * Holds the rules of the chart of accounts and the name lookups of the department-account links.
 * Opening an account table assigns the lookup views and then hides the fields that the company's
 * switches or country leave out. Saving runs a list of rules that gathers its failures and raises
 * them together, and mostly leaves hidden dimensions and currency unchecked. Deleting has two
 * parts: CanDelete refuses with a text, and InternalDelete removes the dependent rows before the
 * account itself. Much of this goes through the company's default database, whose tables are
 * shared between a lookup and the reads that follow it.
 */
#include <functional>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers of the account fields' switches.
constexpr int32_t kGLSveitGFSView = 10336;
constexpr int32_t kGLSveitGFSSubView = 39;
constexpr int32_t kUseOracleLink = 25979;
constexpr int32_t kUseSubNames = 16395;
constexpr int32_t kProjectPostingInfo = 103;
constexpr int32_t kBudgetsByAccount = 1;   // GLBUDGET (AccountNumber, ...)
constexpr int32_t kMappingsByAccount = 1;  // GLACCMAP (VQAccountNumber)
constexpr int32_t kLinksByAccount = 2;     // GLDIMACC (AccountNumber)

// A rule value above its bound: the low byte, read unsigned, decides.
bool AboveBound(const TvqField* field, uint32_t bound) {
  // The mask makes -1 count as 255, which is above each bound used here, while 256 counts as 0 and
  // passes.
  return (static_cast<uint32_t>(field->GetAsInteger()) & 0xFFu) > bound;
}

// The rows of the account go through their own registered classes' rules.
TableClassFactory RegisteredClass(int32_t tableId) { return FindTableClassById(tableId)->create; }

// A field holding only spaces counts as not filled in, both for the rules that demand a value and
// for those that look a code up.
bool Given(const TvqField* field) { return !OnlySpaces(field->GetAsString()); }

// One check of Validate with the message it gives. The condition and the message value are
// callables, so the value is worked out only for a rule that has failed. The field is the one the
// message is reported on.
struct AccountRule {
  std::function<bool()> fails;
  const char16_t* text;
  int32_t id;                     // 0: the text is formatted directly
  std::function<String()> value;  // the "%s" of the text; null when it has none
  TvqField* field;
};

// A rule with an id hands text, arguments and id on separately, so the message can be found in the
// catalog; a rule with id 0 is formatted here and handed on as finished text. Calling an empty
// value function would throw, hence the test before the arguments are built.
void Report(TValidationMessages& messages, const AccountRule& rule) {
  const FormatArgs args = rule.value ? FormatArgs{rule.value()} : FormatArgs{};
  if (rule.id != 0) {
    messages.Fail(rule.text, args, rule.id, rule.field);
  } else {
    messages.FailFormatted(SafeFormat(rule.text, args), rule.field);
  }
}

}  // namespace

TTableGLAccount::TTableGLAccount() : TBoundTable(u"COMPANY", IDTABLEGLCHARTOFACCOUNTS) {
  SetBoolProp(tbpUseDefaultRec, true);
}

void TTableGLAccount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLAccountObject& row = *Obj();
  // Pairs each code field with the table its values are picked from. A new code field that needs a
  // lookup gets a line here; the loop below does the rest.
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.Number(), IDTABLEGLCHARTOFACCOUNTS},
      {row.ReverseAccount(), IDTABLEGLCHARTOFACCOUNTS},
      {row.OpeningAccount(), IDTABLEGLCHARTOFACCOUNTS},
      {row.SumReference(), IDTABLEGLCHARTOFACCOUNTS},
      {row.TaxCode(), IDTABLEGETAXCODES},
      {row.RSKCode(), IDTABLERSK104CODES},
      {row.Dim1(), IDTABLEGEDIMENSION1},
      {row.Dim2(), IDTABLEGEDIMENSION2},
      {row.Dim3(), IDTABLEGEDIMENSION3},
      {row.CurrencyCode(), IDTABLECURRENCYHEADS},
      {row.QuantityUnitCode(), IDTABLEINUNITS},
      {row.Reference(), IDTABLEGEREFERENCE},
      {row.RSK408Code(), IDTABLERSK408CODES},
      {row.AccountSymbol(), IDTABLEGLACCOUNTSYMBOL},
      {row.PjItemCode(), IDTABLEINITEMS},
      {row.PjPhaseId(), IDTABLEPJPHASES},
      {row.PjTaskId(), IDTABLEPJTASKS},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  // The code field gets its view and subview only where the company uses it; otherwise it is
  // hidden and keeps no view from here.
  if (DefaultDatabase(*this).GLSveitVisible()) {
    row.GLSveitGFSCode()->Viewid = kGLSveitGFSView;
    row.GLSveitGFSCode()->SubViewid = kGLSveitGFSSubView;
  } else {
    HideField(row.GLSveitGFSCode());
  }
}

// Hides each group of fields whose switch is off. It only ever hides: a group that is switched on
// is left as it stands, so a field hidden elsewhere, such as GLSveitGFSCode in DoCreateFields, is
// not brought back by this method.
void TTableGLAccount::HideSwitchedOffFields(TvqDefaultDatabase& company) {
  GLAccountObject& row = *Obj();
  auto hideUnless = [](bool shown, std::initializer_list<TvqField*> fields) {
    if (shown) return;
    for (TvqField* field : fields) HideField(field);
  };
  const TvqSupportedCountries country = company.SystemCountry();
  hideUnless(company.Dim1Visible(), {row.Dim1(), row.Dim1AllowPosting()});
  hideUnless(company.Dim2Visible(), {row.Dim2(), row.Dim2AllowPosting()});
  hideUnless(company.Dim3Visible(), {row.Dim3(), row.Dim3AllowPosting()});
  hideUnless(company.CurrencyVisible(),
             {row.UseCurrency(), row.CurrencyFixed(), row.CurrencyCode(), row.CurrencyAdjusted()});
  // This switch must be exactly 1, while the two below accept any value but 0. A stored 2 would
  // therefore hide these fields but show the others.
  hideUnless(company.GetGeCtrlNumber(kUseOracleLink) == 1,
             {row.UseOrriLink(), row.AccountSymbol(), row.OrriAccount()});
  hideUnless(company.GetGeCtrlNumber(kUseSubNames) != 0,
             {row.SubName(), row.TxtBSSubName(), row.TxtBDSubName()});
  hideUnless(company.GetGeCtrlNumber(kProjectPostingInfo) != 0,
             {row.PjProjectConnected(), row.PjItemCode(), row.PjPhaseId(), row.PjTaskId()});
  // The constant false hides these two fields for every company, whatever its settings.
  hideUnless(false, {row.QuantityUnitCode(), row.RSK408Code()});
  // The three country rules overlap. In Iceland RSKCode and TaxCode stay and GLJournalVATChanges
  // goes; in Sweden all three stay; in the USA all three go; elsewhere only RSKCode goes.
  hideUnless(country == _scIceland || country == _scSweden, {row.RSKCode()});
  hideUnless(country != _scIceland && country != _scUSA, {row.GLJournalVATChanges()});
  hideUnless(country != _scUSA, {row.TaxCode()});
}

void TTableGLAccount::InternalOpen() {
  TBoundTable::InternalOpen();
  // Runs after the base open because it needs the row's field objects, and on each open, so the
  // company's switches are read again every time.
  HideSwitchedOffFields(DefaultDatabase(*this));
}

// The base defaults come first, so the values set here win. They also fit Validate: a currency
// that is not fixed may be blank, the margin is not negative, and subgroup 1 lies within the bound
// of 11.
void TTableGLAccount::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  GLAccountObject& row = *Obj();
  row.CurrencyFixed()->SetAsBoolean(false);
  row.CurrencyCode()->SetAsString(String());
  row.CurrencyAdjusted()->SetAsBoolean(true);
  row.OnBalanceDetail()->SetAsBoolean(true);
  row.LeftMarginOnBD()->SetAsInteger(4);
  row.SubGroup()->SetAsInteger(1);
}

// Collects the failures of all the rules below before raising, so the user sees them together. The
// base checks run first, on the same warning list.
void TTableGLAccount::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLAccountObject& row = *Obj();
  TValidationMessages messages(*this);
  TvqField* focus = nullptr;
  // A returned text means the number is refused; it is already formatted, so it is passed on
  // without a catalog id.
  const String selection = ValidateForSelection(*row.Number(), focus);
  if (!selection.empty()) messages.FailFormatted(selection, row.Number());

  const TvqSupportedCountries country = company.SystemCountry();
  // Rules on a dimension the company does not show are skipped. Otherwise a value left in a hidden
  // field could block saving with a message about something the user cannot see.
  const bool dim1 = company.Dim1Visible(), dim2 = company.Dim2Visible(),
             dim3 = company.Dim3Visible();
  // These three build the value part of a rule: the stored text, the display text, or the integer
  // as text. Each inner lambda copies the field pointer, because the parameter is gone by the time
  // the rule runs.
  auto text = [](TvqField* field) { return [field] { return field->GetAsString(); }; };
  auto shown = [](TvqField* field) { return [field] { return field->GetText(true); }; };
  auto number = [](TvqField* field) { return [field] { return IntToStr(field->GetAsInteger()); }; };
  // Builds a condition that is true when the field is filled in but the given company lookup does
  // not find its code. A blank field passes; whether a value is required is for other rules to
  // say. The field and the member pointer are copied since the condition outlives this call, while
  // the company is held by reference.
  auto unknown = [&](TvqField* field, bool (TvqDefaultDatabase::*exists)(const String&, bool)) {
    return [&company, field, exists] {
      return Given(field) && !(company.*exists)(field->GetAsString(), false);
    };
  };
  // Unlike the builders above, this one answers at once, so it is called inside a rule's own
  // lambda and sees the value at the time the rule runs.
  auto allows = [](TvqField* rule, std::initializer_list<int32_t> values) {
    const int32_t value = rule->GetAsInteger();
    for (int32_t v : values) {
      if (v == value) return true;
    }
    return false;
  };
  // The conditions capture this call's locals by reference and must not be kept beyond it.
  // Messages are reported in the order of this list, and no rule relies on an earlier one having
  // passed, so each repeats the tests it needs, such as Given.
  const std::vector<AccountRule> rules = {
      {[&] { return !Given(row.Number()); }, u"Slá verður inn bókhaldslykil.", 3006077, nullptr,
       row.Number()},
      {[&] {
         // The order of the tests matters: AccountExists does the lookup, and the record id is
         // then read from the company's shared account table, which is expected to stand on the
         // row found. A different id means another account has this number; the same id is the
         // account being edited, which may keep its number.
         return Given(row.Number()) && company.AccountExists(row.Number()->GetAsString(), false) &&
                tables::GLAccountTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
                    RecordId()->GetAsInteger();
       },
       u"Bókhaldslykillinn %s er til", 3037088, text(row.Number()), row.Number()},
      {[&] { return AboveBound(row.Group(), 1); }, u"%s flokkurinn er rangur", 0,
       shown(row.Group()), row.Group()},
      {[&] { return AboveBound(row.AccountType(), 1); }, u"%s tegundin er röng.", 0,
       shown(row.AccountType()), row.AccountType()},
      {[&] {
         // The field is hidden in the USA, so its code is not checked there.
         return country != _scUSA && Given(row.TaxCode()) &&
                !company.GeTaxCodeExists(row.TaxCode()->GetAsString());
       },
       u"VSK flokkurinn %s er ekki til.", 3037089, text(row.TaxCode()), row.TaxCode()},
      {[&] {
         // The builder returns a condition, so the trailing parentheses are needed to run it.
         // Without them the lambda would not yield the result of the lookup.
         return (country == _scIceland || country == _scSweden) &&
                unknown(row.RSKCode(), &TvqDefaultDatabase::RSK104Exists)();
       },
       u"RSK kódinn %s er ekki til.", 3037090, text(row.RSKCode()), row.RSKCode()},
      {unknown(row.ReverseAccount(), &TvqDefaultDatabase::AccountExists),
       u"Mótlykillinn %s er ekki til.", 3037091, text(row.ReverseAccount()), row.ReverseAccount()},
      {unknown(row.OpeningAccount(), &TvqDefaultDatabase::AccountExists),
       u"Áramótasaldólykillinn %s er ekki til.", 3037092, text(row.OpeningAccount()),
       row.OpeningAccount()},
      {[&] { return AboveBound(row.DebCredProposal(), 2); }, u"%s debet/kredit kódinn er rangur.",
       0, shown(row.DebCredProposal()), row.DebCredProposal()},
      {[&] {
         return company.CurrencyVisible() &&
                unknown(row.CurrencyCode(), &TvqDefaultDatabase::CurrencyExists)();
       },
       u"Gjaldmiðillinn %s er ekki til.", 3037093, text(row.CurrencyCode()), row.CurrencyCode()},
      {[&] {
         // Completes the currency check above, which lets a blank code pass: blank is an error
         // only when the account is set to a fixed currency.
         return company.CurrencyVisible() && !Given(row.CurrencyCode()) &&
                row.CurrencyFixed()->GetAsBoolean();
       },
       u"Þegar valið er að nota fastan gjaldmiðil verður að skrá gjaldmiðil.", 3013000, nullptr,
       row.CurrencyCode()},
      {[&] { return dim1 && AboveBound(row.Dim1AllowPosting(), 1); },
       u"Skilyrðið %s fyrir deild er rangt", 0, shown(row.Dim1AllowPosting()),
       row.Dim1AllowPosting()},
      {[&] { return dim2 && AboveBound(row.Dim2AllowPosting(), 3); },
       u"Skilyrðið %s fyrir verkefni er rangt.", 0, shown(row.Dim2AllowPosting()),
       row.Dim2AllowPosting()},
      {[&] { return dim3 && AboveBound(row.Dim3AllowPosting(), 3); },
       u"Skilyrðið %s fyrir viðfangsefni er rangt.", 0, shown(row.Dim3AllowPosting()),
       row.Dim3AllowPosting()},
      {[&] { return AboveBound(row.RefAllowPosting(), 6); },
       u"Skilyrðið %s fyrir tilvísun er rangt.", 0, shown(row.RefAllowPosting()),
       row.RefAllowPosting()},
      {[&] { return dim1 && unknown(row.Dim1(), &TvqDefaultDatabase::Dim1Exists)(); },
       u"Deildin %s er ekki til.", 3037094, text(row.Dim1()), row.Dim1()},
      {[&] {
         // The code is looked up only for rule values 1 and 2. With 2 and a blank field this rule
         // passes and the later one for a required value fails; with 0 or 3 neither of them looks
         // at the code. Dimension 1 differs: its code is checked whatever its rule value, and 1 is
         // the value that makes it required.
         return dim2 && allows(row.Dim2AllowPosting(), {1, 2}) &&
                unknown(row.Dim2(), &TvqDefaultDatabase::Dim2Exists)();
       },
       u"Verkefnið %s er ekki til.", 3037095, text(row.Dim2()), row.Dim2()},
      {[&] {
         return dim3 && allows(row.Dim3AllowPosting(), {1, 2}) &&
                unknown(row.Dim3(), &TvqDefaultDatabase::Dim3Exists)();
       },
       u"Viðfangsefnið %s er ekki til.", 3037096, text(row.Dim3()), row.Dim3()},
      {[&] {
         // The reference has no visibility switch, so this applies to every company. Its rule
         // value may go up to 6, but only 1 and 2 lead to a lookup, and only 2 requires a
         // reference.
         return allows(row.RefAllowPosting(), {1, 2}) &&
                unknown(row.Reference(), &TvqDefaultDatabase::ReferenceExists)();
       },
       u"Tilvísun %s er ekki til.", 3037097, text(row.Reference()), row.Reference()},
      {[&] { return dim1 && row.Dim1AllowPosting()->GetAsInteger() == 1 && !Given(row.Dim1()); },
       u"Deild verður að slá inn, því deild er skilyrt.", 3006094, nullptr, row.Dim1()},
      {[&] { return dim2 && row.Dim2AllowPosting()->GetAsInteger() == 2 && !Given(row.Dim2()); },
       u"Verkefni verður að slá inn, því verkefni er skilyrt.", 3006095, nullptr, row.Dim2()},
      {[&] { return dim3 && row.Dim3AllowPosting()->GetAsInteger() == 2 && !Given(row.Dim3()); },
       u"Viðfangsefni verður að slá inn, því viðfangsefni er skilyrt.", 3006096, nullptr,
       row.Dim3()},
      {[&] { return row.RefAllowPosting()->GetAsInteger() == 2 && !Given(row.Reference()); },
       u"Tilvísun verður að slá inn, því tilvísun er skilyrt.", 3006097, nullptr, row.Reference()},
      {[&] { return AboveBound(row.SubGroup(), 11); }, u"Undirflokkurinn %s er rangur.", 0,
       number(row.SubGroup()), row.SubGroup()},
      {[&] { return row.LineSpaceOnBS()->GetAsInteger() < 0; },
       u"Línubil í ársreikningi má ekki vera negatíft.", 3006099, nullptr, row.LineSpaceOnBS()},
      {[&] { return row.LeftMarginOnBS()->GetAsInteger() < 0; },
       u"Vinstri spássía í ársreikningi má ekki vera negatíf.", 3006100, nullptr,
       row.LeftMarginOnBS()},
      {[&] { return row.LineSpaceOnBD()->GetAsInteger() < 0; },
       u"Línubil í sundurliðun má ekki vera negatíft.", 3006101, nullptr, row.LineSpaceOnBD()},
      {[&] { return row.LeftMarginOnBD()->GetAsInteger() < 0; },
       u"Vinstri spássía í sundurliðun má ekki vera negatíf.", 3006102, nullptr,
       row.LeftMarginOnBD()},
      {[&] { return AboveBound(row.BSSumType(), 1); },
       u"Samtölutegundin %s í ársreikningi er röng.", 0, shown(row.BSSumType()), row.BSSumType()},
      {[&] { return AboveBound(row.BDSumType(), 1); }, u"Samtölutegundin %s í sundurliðun er röng.",
       0, shown(row.BDSumType()), row.BDSumType()},
  };
  // A failure does not stop the loop. A subgroup of 12 together with a negative line space gives
  // two messages in one attempt.
  for (const AccountRule& rule : rules) {
    if (rule.fails()) Report(messages, rule);
  }
  messages.RaiseIfAny();
}

// Refuses when the account has ledger transactions or budget rows, and sets the error text only
// then. The base class has the last word, so its own reasons to refuse still count.
bool TTableGLAccount::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = Obj()->Number()->GetAsString();
  if (company.GLAccountHasTransactions(number)) {
    errorText = FormatCatalogMessage(u"Bókhaldslykill á sér hreyfingar og því má ekki fella hann!",
                                     {}, 3006106);
    return false;
  }
  // The key holds only the account number, the first part of the budget index, so a budget row of
  // the account counts whatever its other key values are.
  if (company.TableHasTransactions(&NewTable<TTableGLBudget>, kBudgetsByAccount,
                                   {Variant::Str(number)})) {
    errorText = FormatCatalogMessage(
        u"Bókhaldslykill er tengdur fjárhagsáætlun og því má ekki fella hann!", {}, 3017630);
    return false;
  }
  return TBoundTable::CanDelete(errorText);
}

void TTableGLAccount::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The number is copied before anything is deleted, because all three dependent tables are
  // searched by it and the row may no longer be readable afterwards.
  const std::vector<Variant> number{Variant::Str(Obj()->Number()->GetAsString())};
  // The dependent rows go before the account, all inside one transaction, so that a failure on the
  // way does not leave an account stripped of its rows or rows without an account.
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(RegisteredClass(IDTABLEGLBUDGET), kBudgetsByAccount, number);
    company.TableDeleteTransactions(RegisteredClass(IDTABLEGLACCOUNTMAPPING), kMappingsByAccount,
                                    number);
    company.TableDeleteTransactions(RegisteredClass(IDTABLEGLDIMACCOUNT), kLinksByAccount, number);
    TBoundTable::InternalDelete();
  });
}

// --- department-account links ---

void TTableGLDimAccount::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The two names are not stored with the link; DoLookupFields fills them. They must match the
  // names fetched in DoCreateFields.
  AddLookupField(u"DimName", FormatCatalogMessage(u"Nafn deildar", {}, 3044077), ftString, 41,
                 nullptr, false, 0, 0);
  AddLookupField(u"AccountName", FormatCatalogMessage(u"Nafn lykils", {}, 3044078), ftString, 41,
                 nullptr, false, 0, 0);
}

void TTableGLDimAccount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fDimName = vqFieldByName(u"DimName", true);
  fAccountName = vqFieldByName(u"AccountName", true);
}

void TTableGLDimAccount::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A missing or inactive field is skipped, which also saves the name lookup for it. The Dim code
  // is looked up as a dimension 1 code.
  if (fDimName != nullptr && fDimName->Active()) {
    fDimName->SetAsString(company.Dim1Name(Obj()->Dim()->GetAsString()));
  }
  if (fAccountName != nullptr && fAccountName->Active()) {
    fAccountName->SetAsString(company.AccountName(Obj()->AccountNumber()->GetAsString()));
  }
}

}  // namespace brennic
