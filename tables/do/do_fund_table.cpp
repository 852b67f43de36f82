/*
 * Keeps a donation fund consistent: it points fields at their lookup views, matches the two SoFA
 * classes as they change, and checks the fund before it is saved or deleted. Validate passes one
 * message collector through four groups of checks and raises only after the last. The SoFA check
 * also writes to the fields, which runs DoFieldChange and its pairing, so validating can change
 * the row.
 */
#include "tables/do/do_fund_table.h"

#include <array>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewFunds = 11012;
constexpr int32_t kViewFundGroups = 11019;
constexpr int32_t kViewAccounts = 8192;
constexpr int32_t kViewBankAccounts = 8201;
constexpr int32_t kViewCompanies = 12036;
constexpr int32_t kViewSoFAClasses = 10316;
constexpr int32_t kViewDim1 = 10242;
constexpr int32_t kViewDim2 = 10243;

// PERSISTENT: the SoFA classes kept together, income beside expenditure.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 10> kSoFAPairs{{
    {u"A1", u"B1"},
    {u"A1a", u"B1a"},
    {u"A1b", u"B1b"},
    {u"A1c", u"B1c"},
    {u"A2", u"B2"},
    {u"A3", u"B3"},
    {u"C1", u"C1"},
    {u"D1", u"D1"},
    {u"D2", u"D2"},
    {u"D3", u"D3"},
}};

// PERSISTENT: fund types and the subtypes each allows.
constexpr int32_t kUnrestricted = 1;
constexpr int32_t kRestricted = 2;

// Fund codes and SoFA codes are both compared through this collation, so a code counts as equal by
// the same rule in pairing and in validation.
bool SameCode(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

bool IsOneOf(const String& code, std::initializer_list<const char16_t*> codes) {
  for (const char16_t* c : codes) {
    if (SameCode(code, c)) return true;
  }
  return false;
}

// The partner of code: from the income column to the expenditure column, or back. Null when the
// code has no partner.
const char16_t* SoFAPartner(const String& code, bool fromIncome) {
  // With fromIncome true, A2 gives B2, but B2 gives null because it stands only in the expenditure
  // column. C1, D1, D2 and D3 stand in both columns and are their own partners.
  for (const auto& [income, expended] : kSoFAPairs) {
    if (SameCode(code, fromIncome ? income : expended)) return fromIncome ? expended : income;
  }
  return nullptr;
}

// The texts of one side's checks; the two sides differ only in their wording.
struct SoFASide {
  // The three texts belong to three outcomes, tested in this order: the class is unknown, it is
  // refused on either side, or it belongs to the other side.
  const char16_t* missing;
  int32_t missingId;
  const char16_t* notAllowed;
  int32_t notAllowedId;
  const char16_t* otherSide;
  int32_t otherSideId;
  // The list refers to an array it does not own. A SoFASide built in place from braces keeps that
  // array alive as long as itself, but a copy must not outlive the original.
  std::initializer_list<const char16_t*> otherSideCodes;
};

}  // namespace

TTableDoFund::TTableDoFund() : TBoundTable(u"DOFUNDS.DAT", u"COMPANY", IDTABLEDOFUNDS) {}

void TTableDoFund::DoCreateFields() {
  // The base goes first, because the view ids below are set on fields that must already exist.
  TBoundTable::DoCreateFields();
  DoFundObject* obj = Obj();
  obj->ParentFundCode()->Viewid = kViewFunds;
  obj->FundGroup()->Viewid = kViewFundGroups;
  for (TvqField* f : {obj->GLIncomeAccount(), obj->GLContraAccount(), obj->IncomeAccvqCompany(),
                      obj->TaxAccountvqCompany(), obj->TempBookingAccount(),
                      obj->HeadCompanyServiceAccount()}) {
    f->Viewid = kViewAccounts;
  }
  for (TvqField* f : {obj->GLBankAccount(), obj->GLBankAccountIncoming(), obj->BankAccvqCompany(),
                      obj->BankAccIncomingvqCompany()}) {
    f->Viewid = kViewBankAccounts;
  }
  obj->FundvqCompany()->Viewid = kViewCompanies;
  obj->SoFAClassCodeIncoming()->Viewid = kViewSoFAClasses;
  obj->SoFAClassCodeExpended()->Viewid = kViewSoFAClasses;
  obj->Dim1()->Viewid = kViewDim1;
  obj->Dim2()->Viewid = kViewDim2;
}

void TTableDoFund::DoFieldChange(TvqField& field) {
  // Runs ahead of the filter below, so the base handles changes of all fields, including the
  // partner's change made from here.
  TBoundTable::DoFieldChange(field);
  DoFundObject* obj = Obj();
  const bool income = &field == obj->SoFAClassCodeIncoming();
  // While the flag is set, the partner's own change stops here. Otherwise each class would go on
  // setting the other.
  if (fPairingSoFAClasses || (!income && &field != obj->SoFAClassCodeExpended())) return;
  TvqField* partner = income ? obj->SoFAClassCodeExpended() : obj->SoFAClassCodeIncoming();
  const String code = field.GetAsString();
  // Emptying one class empties the other. A1 entered as incoming puts B1 in the expended field,
  // while a code without a partner gives null and leaves the other field as it is.
  const char16_t* partnerCode = code.empty() ? u"" : SoFAPartner(code, income);
  if (partnerCode == nullptr) return;
  // The flag is tied to the scope so that it does not stay set if setting the partner throws,
  // which would turn the pairing off for later changes.
  FlagScope pairing(fPairingSoFAClasses, true);
  partner->SetAsString(partnerCode);
}

void TTableDoFund::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  DoFundObject* obj = Obj();
  const String fundCode = obj->FundCode()->GetAsString();
  // Only a row with record id 0 is checked for a taken code, since a stored fund would be found
  // under its own code.
  if (fundCode.empty()) {
    messages.Fail(u"Please enter Fund code.", 3015763, obj->FundCode());
  } else if (obj->RecordId()->GetAsInteger() == 0 && company.DoFundExists(fundCode, false)) {
    messages.Fail(u"Fund with same Fund code already exists.", 3015764, obj->FundCode());
  }
  if (obj->Name()->GetAsString().empty()) {
    messages.Fail(u"Name is missing", 3015765, obj->Name());
  }
  // The messages are collected in the order of these calls. No group depends on the outcome of
  // another, and a failure in one does not stop the next.
  ValidateParent(company, messages);
  ValidateGroupAndType(company, messages);
  ValidateSoFAClasses(company, messages);
  ValidateAccountsAndDimensions(company, messages);
  messages.RaiseIfAnyOnLastField();
}

void TTableDoFund::ValidateParent(TvqDefaultDatabase& company, TValidationMessages& messages) {
  DoFundObject* obj = Obj();
  const String fundCode = obj->FundCode()->GetAsString();
  const String parent = obj->ParentFundCode()->GetAsString();
  // The two messages exclude each other. A new fund that names itself as parent gets the first
  // one, because its code is not yet in the table; a stored fund gets the second.
  if (!parent.empty() && !company.DoFundExists(parent, false)) {
    messages.Fail(u"Registered Parent fund does not exist in Fund code table", 3015766,
                  obj->ParentFundCode());
  } else if (SameCode(fundCode, parent)) {
    messages.Fail(u"Parent fund code cannot be same as Fund code.", 3015767,
                  obj->ParentFundCode());
  }
  // Asked whatever the result above. It covers circles over several funds, such as F1 placed under
  // F2 while F2 is already under F1.
  if (company.DoFundHasCircularParentFundReference(fundCode, parent)) {
    messages.Fail(u"Parent fund has a circular reference to itself.", 3015999,
                  obj->ParentFundCode());
  }
}

void TTableDoFund::ValidateGroupAndType(TvqDefaultDatabase& company,
                                        TValidationMessages& messages) {
  DoFundObject* obj = Obj();
  const String group = obj->FundGroup()->GetAsString();
  // The group is optional; only a code that is filled in has to exist.
  if (!group.empty() && !company.ORFundGroupExists(group, false)) {
    messages.Fail(u"Registered Fund group does not exist in Fund group table", 3015768,
                  obj->FundGroup());
  }
  const int32_t type = obj->FundType()->GetAsInteger();
  const int32_t subType = obj->FundSubType()->GetAsInteger();
  if (type == 0) {
    messages.Fail(u"Registered Fund group does not exist in Fund group table", 3015768,
                  obj->FundType());
  }
  // Type 1 takes subtypes 1 and 2, and type 2 takes 4 to 6, so subtype 3 is refused for both. Any
  // other type that is not 0 passes without a check of its subtype.
  if (type == kUnrestricted && subType != 1 && subType != 2) {
    messages.Fail(u"Unrestricted funds must either have subtype of Designated or General.",
                  3015770, obj->FundSubType());
  } else if (type == kRestricted && (subType < 4 || subType > 6)) {
    messages.Fail(
        u"Restricted funds must have subtype of Income, Endowment Expendable or Endowment "
        u"Permanent.",
        3015771, obj->FundSubType());
  }
}

void TTableDoFund::ValidateSoFAClasses(TvqDefaultDatabase& company,
                                       TValidationMessages& messages) {
  const SoFASide incoming{
      u"Registered SoFA class (Incoming) does not exist in SoFA classes table",
      3025570,
      u"Registered SoFA class (Incoming) is not allowed.%sPlease do not use SoFA classes "
      u"A,B,C,D,E and E1.",
      3025571,
      u"Registered SoFA class (Incoming) is not allowed.%sPlease note that SoFA classes "
      u"B1,B1a,B1b,B1c,B2 and B3 belong to Expence SoFA class",
      3025572,
      {u"B1", u"B1a", u"B1b", u"B1c", u"B2", u"B3"}};
  const SoFASide expended{
      u"Registered SoFA class (Expended) does not exist in SoFA classes table",
      3025573,
      u"Registered SoFA class (Expended) is not allowed.%sPlease do not use SoFA classes "
      u"A,B,C,D,E and E1.",
      3025574,
      u"Registered SoFA class (eXPENDED) is not allowed.%sPlease note that SoFA classes "
      u"A1,A1a,A1b,A1c,A2 and A3 belong to Income SoFA class",
      3025575,
      {u"A1", u"A1a", u"A1b", u"A1c", u"A2", u"A3"}};
  // Fills the %s in the texts and so breaks them over two lines. The text for an unknown class has
  // no %s and is used without it.
  const FormatArgs lineFeed{FormatArg(String(1, u'\n'))};
  // The pairs hold the addresses of the two local sides, so the texts are not copied and the lists
  // of codes stay valid throughout the loop.
  for (const auto& [field, side] : {std::pair{Obj()->SoFAClassCodeIncoming(), &incoming},
                                    std::pair{Obj()->SoFAClassCodeExpended(), &expended}}) {
    // The value is read inside the loop on purpose: the pass for the incoming class may have
    // paired the expended one, and the second pass must check the value that will be saved.
    const String given = field->GetAsString();
    if (given.empty()) continue;
    // An unknown class has no stored row to take the spelling from, so the steps below are skipped
    // for that field.
    if (!company.GeSOFAClassExists(given, false)) {
      messages.Fail(side->missing, side->missingId, field);
      continue;
    }
    // The stored spelling; like any other change of the field it pairs the partner.
    const String code = tables::GeSOFAClassTable(company).vqFieldByName(u"Code")->GetAsString();
    field->SetAsString(code);
    // B1 in the incoming field passes this list and fails on the next one, as a class of the other
    // side. C1 is in neither list and is accepted in both fields.
    if (IsOneOf(code, {u"A", u"B", u"C", u"D", u"E", u"E1"})) {
      messages.Fail(side->notAllowed, lineFeed, side->notAllowedId, field);
    } else if (IsOneOf(code, side->otherSideCodes)) {
      messages.Fail(side->otherSide, lineFeed, side->otherSideId, field);
    }
  }
}

void TTableDoFund::ValidateAccountsAndDimensions(TvqDefaultDatabase& company,
                                                 TValidationMessages& messages) {
  DoFundObject* obj = Obj();
  const String income = obj->GLIncomeAccount()->GetAsString();
  // Accounts are optional, so an empty one passes without a lookup; the same holds for the
  // accounts and dimensions below.
  if (!income.empty() && !company.GLAccountExists(income, false)) {
    messages.Fail(u"Registered Income account does not exist in Chart of accounts table",
                  3015772, obj->GLIncomeAccount());
  }
  const String contra = obj->GLContraAccount()->GetAsString();
  if (!contra.empty() && !company.GLAccountExists(contra, false)) {
    messages.Fail(u"Registered Contra account does not exist in Chart of accounts table",
                  3015773, obj->GLContraAccount());
  }
  const String bankAccount = obj->GLBankAccount()->GetAsString();
  int32_t bankRecordId = 0;
  // The bank account field holds a record id as text: "12" is looked up as 12. Text that is not a
  // number fails at once, and the lookup is not made.
  if (!bankAccount.empty() && !(TryStrToInt(bankAccount, bankRecordId) &&
                                company.GLBankaccountExits(bankRecordId, false))) {
    messages.Fail(u"Registered Bank account does not exist in Bank accounts table", 3016562,
                  obj->GLBankAccount());
  }
  const String dim1 = obj->Dim1()->GetAsString();
  // A code is looked up only while its dimension is visible. In a hidden dimension an unknown code
  // stays in the row and does not stop the save.
  if (company.Dim1Visible() && !dim1.empty() && !company.Dim1Exists(dim1, false)) {
    messages.Fail(u"Registered Department does not exist in Department table", 3015774,
                  obj->Dim1());
  }
  const String dim2 = obj->Dim2()->GetAsString();
  if (company.Dim2Visible() && !dim2.empty() && !company.Dim2Exists(dim2, false)) {
    messages.Fail(u"Registered Cost centre does not exist in Cost centre table", 3015775,
                  obj->Dim2());
  }
}

// Transactions are asked about first, so a fund that also has child funds reports only the
// transactions. The text is written only when the answer is false.
bool TTableDoFund::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String fundCode = Obj()->FundCode()->GetAsString();
  if (company.DoFundHasTransactions(fundCode)) {
    errorText = FormatCatalogMessage(u"The fund has transactions and cannot be deleted!", {},
                                     3015777);
    return false;
  }
  if (company.DoFundHasChildFund(fundCode)) {
    errorText = FormatCatalogMessage(u"The fund has child funds and cannot be deleted!", {},
                                     3016000);
    return false;
  }
  return true;
}

}  // namespace brennic
