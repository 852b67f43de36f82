/*
 * Builds the fields of the ledger transaction table, narrows the rows an opened table shows, and
 * fills the calculated fields of a row. One array of definitions drives the set-up:
 * DoCreateCalcFields adds a field for each entry, then DoCreateFields finds the fields by name and
 * keeps their pointers in fAdded, which the calculation reads. DoOnCalcFields splits the amount
 * into debit and credit, fetches the names, and leaves the account and municipal groups to two
 * helpers. Groups with no active field are skipped, which saves their lookups in other company
 * tables.
 */
#include "tables/gl/gl_transactions.h"

#include <span>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/gl/ledger_field_views.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

constexpr int32_t kCodeSize = 7;
constexpr int32_t kCaseCategoryLength = 2;
constexpr int32_t kGFSCodeGroup = 39;
// PERSISTENT: the table id of the funds' lookup view.
constexpr int32_t kViewFunds = 11012;
// Only these two SubGroup values feed IncomeAmount and ExpenditureAmount; an account with another
// value leaves both unwritten.
constexpr int32_t kIncomeSubGroup = 0, kExpenditureSubGroup = 1;

// Ties a calculated field to the member of GlTransAddedFields that holds its pointer, so that one
// entry serves both to create the field and to find it again.
struct AddedFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;  // null: the dimension-3 name caption
  int32_t messageId;
  TvqField* GlTransAddedFields::*slot;
};

using F = GlTransAddedFields;
// The name is the key between the two passes over this array, and slot is a pointer to member: an
// entry with the wrong member still compiles but puts its field in another one's place.
constexpr AddedFieldDef kCalculatedFields[] = {
    {u"AccountName", ftString, gl::kNameSize, u"Heiti bókhaldslykils", 3021250, &F::AccountName},
    {u"Dim1Name", ftString, gl::kNameSize, u"Heiti deildar", 3037439, &F::Dim1Name},
    {u"Dim2Name", ftString, gl::kNameSize, u"Heiti verkefnis", 3037440, &F::Dim2Name},
    {u"Dim3Name", ftString, gl::kNameSize, nullptr, 0, &F::Dim3Name},
    {u"ReferenceDescription", ftString, gl::kNameSize, u"Heiti tilvísunar", 3037438,
     &F::ReferenceDescription},
    {u"AccountGroup", ftInteger, 4, u"Flokkur", 3021251, &F::AccountGroup},
    {u"AccountType", ftInteger, 4, u"Tegund", 3021252, &F::AccountType},
    {u"AccountSubGroup", ftInteger, 4, u"Undirflokkur", 3021253, &F::AccountSubGroup},
    {u"DebetAmount", ftFloat, 8, u"Debet", 3021254, &F::DebetAmount},
    {u"CreditAmount", ftFloat, 8, u"Kredit", 3021255, &F::CreditAmount},
    {u"IncomeAmount", ftFloat, 8, u"Tekjur", 3024921, &F::IncomeAmount},
    {u"ExpenditureAmount", ftFloat, 8, u"Gjöld", 3024922, &F::ExpenditureAmount},
    {u"Malafl", ftString, kCodeSize, u"Málaflokkur", 3042476, &F::Malafl},
    {u"MalaflName", ftString, gl::kNameSize, u"Heiti málaflokks", 3042477, &F::MalaflName},
    {u"Stofnun", ftString, kCodeSize, u"Stofnun", 3042478, &F::Stofnun},
    {u"StofnunName", ftString, gl::kNameSize, u"Heiti stofnunar", 3042479, &F::StofnunName},
    {u"GFSCode", ftString, kCodeSize, u"GFS númer", 3042480, &F::GFSCode},
    {u"GFSCodeName", ftString, gl::kNameSize, u"GFS Heiti", 3042481, &F::GFSCodeName},
};

// The pointers are used without a null test, so this may run only after DoCreateFields has filled
// fAdded.
bool AnyActive(std::initializer_list<TvqField*> fields) {
  for (TvqField* field : fields) {
    if (field->Active()) return true;
  }
  return false;
}

}  // namespace

// Text that is blank or not a number gives 0, so a row with an empty DebCred counts as debit,
// while "1" with blanks around it still gives 1.
int32_t GlTransFlag(const TvqField& field) {
  return StrToIntDef(TrimChar(field.GetAsString(), u' '), 0);
}

TTableGlTGrans::TTableGlTGrans() : TBoundTable(u"COMPANY", IDTABLEGLTRANSACTIONS) {
  ChangeLogSkipUpdate = true;
}

// While the database is being destroyed the balance table is left to it; a delete here as well
// would free the table twice.
TTableGlTGrans::~TTableGlTGrans() {
  TvqDatabase* database = Database();
  if (fBalances != nullptr && !(database != nullptr && database->Destroying())) delete fBalances;
}

TTableGLAccBalance& TTableGlTGrans::Balances() {
  Database()->OpenTable(fBalances);
  return *fBalances;
}

void TTableGlTGrans::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (const AddedFieldDef& def : kCalculatedFields) {
    // Dim3Name is the entry with a null label: its caption comes from the company at run time, so
    // it cannot stand in the constant array.
    const String label = def.label == nullptr ? company.Dim3NameCaption(false, false)
                                              : FormatCatalogMessage(def.label, {}, def.messageId);
    AddLookupField(def.name, label, def.type, def.size, nullptr, false, 0, 0);
  }
}

void TTableGlTGrans::DoCreateFields() {
  TBoundTable::DoCreateFields();
  for (const AddedFieldDef& def : kCalculatedFields) {
    // The base call above must come first, because the calculated fields have to exist before they
    // can be found by name.
    fAdded.*def.slot = vqFieldByName(def.name, true);
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLTransObject& row = *Obj();
  row.Voucher()->StringRJust = true;
  row.SubAccount()->StringRJust = true;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {{row.Account(), kViewAccounts},
               {row.Reference(), kViewReferences},
               {row.TaxCode(), kViewTaxCodes},
               {row.Dim1(), kViewDim1},
               {row.Dim2(), kViewDim2},
               {row.CurrencyCode(), kViewCurrencies},
               {row.Dim3(), company.Dim3isFundcode() ? kViewFunds : kViewDim3}};
  for (const auto& view : views) view.field->Viewid = view.view;
  HideField(row.Not_USED_FundCode());
  company.SetAmountDecimals(row.Amount(), true);
  for (TvqField* amount : {row.CurAmount(), row.InputAmount(), row.ABSAmount(), fAdded.DebetAmount,
                           fAdded.CreditAmount}) {
    company.SetAmountDecimals(amount, false);
  }
  company.SetExchangeDecimals(row.Exchange());
  // Adding up exchange rates or tax percentages gives no meaningful figure, so both fields are set
  // to have no sum.
  row.Exchange()->FieldOptions = foSumKindNone;
  row.TaxPercent()->FieldOptions = foSumKindNone;
  // The six municipal fields exist in every company but are hidden here when the feature is off;
  // DoOnCalcFields tests the same switch and then leaves them unfilled.
  if (!company.GLSveitVisible()) {
    for (TvqField* field : {fAdded.Malafl, fAdded.MalaflName, fAdded.Stofnun, fAdded.StofnunName,
                            fAdded.GFSCode, fAdded.GFSCodeName}) {
      HideField(field);
    }
  }
}

void TTableGlTGrans::InternalOpen() {
  TBoundTable::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Without departments the employee has none: the user flag need not be read.
  const String department =
      company.Dim1Visible() && company.UserGLOnlyEmployeeDim1Trans()
          ? company.EmployeeDim(TComboBox_DimensionType::_cbDim1, company.UserId)
          : String();
  // The clearing matters on a reopen: a department filter set by an earlier open would otherwise
  // stay in force.
  if (department.empty()) {
    ClearSystemFilter();
    return;
  }
  SystemFilter(Obj()->Dim1(), Variant::Str(department), Eq, false);
  SetSystemFiltered(true);
}

void TTableGlTGrans::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  CalcAccountFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLTransObject& row = *Obj();
  if (fAdded.DebetAmount->Active() || fAdded.CreditAmount->Active()) {
    const double amount = row.Amount()->GetAsFloat();
    // DebCred picks the column, not the sign of the amount. Credit postings are turned round for
    // display: -250 with DebCred 1 shows as credit 250, while a reversal of +250 with DebCred 1
    // shows as credit -250 and not as debit.
    const bool credit = GlTransFlag(*row.DebCred()) != 0;
    fAdded.DebetAmount->SetAsFloat(credit ? 0 : amount);
    fAdded.CreditAmount->SetAsFloat(credit ? -amount : 0);
  }
  const struct {
    TvqField* name;
    String (TvqDefaultDatabase::*lookup)(const String&);
    TvqField* code;
  } names[] = {
      {fAdded.Dim1Name, &TvqDefaultDatabase::Dim1Name, row.Dim1()},
      {fAdded.Dim2Name, &TvqDefaultDatabase::Dim2Name, row.Dim2()},
      {fAdded.Dim3Name, &TvqDefaultDatabase::Dim3Name, row.Dim3()},
      {fAdded.ReferenceDescription, &TvqDefaultDatabase::ReferenceDescription, row.Reference()}};
  // Each name costs a company lookup, so it is fetched only when its own field is active.
  for (const auto& name : names) {
    if (name.name->Active())
      name.name->SetAsString((company.*name.lookup)(name.code->GetAsString()));
  }
  if (company.GLSveitVisible()) CalcMunicipalFields();
}

void TTableGlTGrans::CalcAccountFields() {
  if (!AnyActive({fAdded.AccountName, fAdded.AccountGroup, fAdded.AccountType,
                  fAdded.AccountSubGroup, fAdded.IncomeAmount, fAdded.ExpenditureAmount})) {
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // An unknown account ends the calculation before any of the six fields is written. For a known
  // one, the reads below rely on this call having placed the company's account table on that
  // account.
  if (!company.AccountExists(Obj()->Account()->GetAsString(), false)) return;
  TvqTable& accounts = tables::GLAccountTable(company);
  fAdded.AccountName->SetAsString(accounts.vqFieldByName(u"Name")->GetAsString());
  fAdded.AccountGroup->SetAsInteger(accounts.vqFieldByName(u"Group")->GetAsInteger());
  fAdded.AccountType->SetAsInteger(accounts.vqFieldByName(u"AccountType")->GetAsInteger());
  const int32_t subGroup = accounts.vqFieldByName(u"SubGroup")->GetAsInteger();
  fAdded.AccountSubGroup->SetAsInteger(subGroup);
  const double amount = Obj()->Amount()->GetAsFloat();
  // Income is normally posted as credit and so stored negative; the sign is turned to make it read
  // as positive. An amount of -500 on an income account gives IncomeAmount 500, and 500 on an
  // expenditure account stays 500.
  if (subGroup == kIncomeSubGroup) fAdded.IncomeAmount->SetAsFloat(-amount);
  if (subGroup == kExpenditureSubGroup) fAdded.ExpenditureAmount->SetAsFloat(amount);
}

void TTableGlTGrans::CalcMunicipalFields() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (AnyActive({fAdded.Malafl, fAdded.MalaflName, fAdded.Stofnun, fAdded.StofnunName})) {
    // The category is the first two characters of the department code: "0412" gives "04", and a
    // shorter code is taken whole.
    const String category = Obj()->Dim1()->GetAsString().substr(0, kCaseCategoryLength);
    fAdded.Malafl->SetAsString(category);
    String name, institution, institutionName;
    if (company.GLMalaflokkurExists(category, false)) {
      TvqTable& categories = tables::GLMalaflTable(company);
      name = categories.vqFieldByName(u"Name")->GetAsString();
      institution = categories.vqFieldByName(u"Stofnun")->GetAsString();
      institutionName = company.GLStofnunName(institution);
    }
    // These are written even when the category was not found, so that empty names replace whatever
    // the fields held.
    fAdded.MalaflName->SetAsString(name);
    fAdded.Stofnun->SetAsString(institution);
    fAdded.StofnunName->SetAsString(institutionName);
  }
  if (AnyActive({fAdded.GFSCode, fAdded.GFSCodeName})) {
    String code, codeName;
    // The GFS code belongs to the account, not to the posting, and its name is then looked up in
    // the general groups under group 39. An unknown account gives two empty texts.
    if (company.GLAccountExists(Obj()->Account()->GetAsString(), false)) {
      code = tables::GLAccountTable(company).vqFieldByName(u"GLSveitGFSCode")->GetAsString();
      codeName = company.GeGroupsName(kGFSCodeGroup, code);
    }
    fAdded.GFSCode->SetAsString(code);
    fAdded.GFSCodeName->SetAsString(codeName);
  }
}

}  // namespace brennic
