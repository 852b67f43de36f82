/*
 * Keeps the budget heads and their lines consistent: yearly figures against twelve months, codes
 * against their registers, and lines against the head they belong to. A line must be told what its
 * four levels break on before its fields change, since a changed code is copied to the level that
 * breaks on its type. Year figures spread to the months and month figures add up to the year,
 * while names and margins are calculated from the codes and percentages. Posting a line checks
 * codes and empties the unused ones. A head owns a lines table and, when deleted, takes its
 * settings and lines along.
 */
#include "records/base_tables/budget_base_tables.h"

#include <cmath>
#include <iterator>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "foundation/amounts.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/password_helper.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/company_table_file.h"
#include "records/definitions/generated/gebase_records.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

constexpr int32_t kBreakOnList = 216;
constexpr int32_t kBudgetSettingsRecordType = 20487;
constexpr int32_t kBudgetSettingsItemId = 7;
constexpr int16_t kQuantityDecimals = 2, kPercentDecimals = 2;
// Spread remainders and year totals smaller than this count as zero.
constexpr double kZero = 0.0001;
constexpr int32_t kFloatSize = 8;

[[noreturn]] void RaiseOutOfRange(const char16_t* format, int32_t index, const TvqTable& table) {
  RaiseDatabaseError(format, {index, table.TableName()}, kErrRangeError);
}

// Adds the months in array order without rounding; callers round the result to the decimals of the
// field they store it in.
double Sum(const std::array<TvqField*, 12>& months) {
  double sum = 0;
  for (const TvqField* month : months) sum += month->GetAsFloat();
  return sum;
}

constexpr int32_t kErrCodeMissing = 10033;

// Code checks, descriptions and amount decimals come from the company database, so a line table on
// any other kind of database, or on none, raises here instead of failing on a null pointer later.
TvqDefaultDatabase& CompanyDatabase(const TvqTable& table) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  if (company == nullptr) throw Exception(u"The budget lines need a company database");
  return *company;
}

int16_t AmountDecimals(const TvqTable& table) {
  return static_cast<int16_t>(CompanyDatabase(table).CompanyDecimals());
}

String FieldText(TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetAsString();
}

// The register of each break-on type, 1 to 8: its existence check, the table the check
// positions and the field that describes a code.
struct CodeRegister {
  bool (TvqDefaultDatabase::*exists)(const String&, bool);
  TvqTable& (*table)(TvqDefaultDatabase&);
  const char16_t* description;
};
// The position is the break-on type less one, so type 3 uses entry 2, the customer register.
// Reordering the entries would check codes against the wrong register.
const CodeRegister kRegisters[] = {
    {&TvqDefaultDatabase::SalesPersonExists, &tables::GeSalesPersonTable, u"NameOnSalesOrders"},
    {&TvqDefaultDatabase::CustomerGroupExists, &tables::ARGroupTable, u"Description"},
    {&TvqDefaultDatabase::CustomerExists, &tables::ARCustomerTable, u"Name"},
    {&TvqDefaultDatabase::ItemGroupExists, &tables::InGroupTable, u"Description"},
    {&TvqDefaultDatabase::ItemCodeExists, &tables::InItemsTable, u"Description"},
    {&TvqDefaultDatabase::PjJobExists, &tables::PjJobTable, u"Name"},
    {&TvqDefaultDatabase::GeEmployeeExists, &tables::GeEmployeeTable, u"Name"},
    {&TvqDefaultDatabase::PjPhaseExists, &tables::PjPhaseTable, u"Description"},
};


// The text fields of the calculation, in the order they are defined.
struct CalcText {
  const char16_t* name;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
};
// DoCreateFields pairs these entries with its members by index, so both lists must keep the same
// order.
const CalcText kCalcTexts[] = {
    {u"SalesPersonName", 30, u"Sölum.nafn", 3018333},
    {u"CustomerGroupName", 30, u"Skuldunfl.heiti", 3018334},
    {u"CustomerName", 30, u"Skuldun.nafn", 3018335},
    {u"ItemCodeName", 30, u"Vöurheiti", 3018336},
    {u"ItemGroupName", 30, u"Vörufl.heiti", 3018337},
    {u"JobName", 30, u"Verk heiti", 3019446},
    {u"PhaseName", 30, u"Verkþ. heiti", 3019448},
    {u"EmployeeName", 30, u"Heiti starfsmanns", 3019447},
    {u"Owner", 30, u"Eigandi", 3019449},
    {u"Supervisor", 30, u"Umsjónarmaður", 3019450},
    {u"ItemAliasNumber", 20, u"Leitarnúmer", 3046048},
};


// Month names begin with a capital of Latin-1 (Á of Ágúst), which the plain lower case leaves.
String LowerCaseLatin1(String text) {
  for (char16_t& c : text) {
    // Latin-1 small letters lie 0x20 above their capitals, so Á (0xC1) becomes á (0xE1). 0xD7 lies
    // among the capitals but is the multiplication sign, so it is left alone.
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
      c = static_cast<char16_t>(c + 0x20);
    }
  }
  return text;
}

}  // namespace

String BudgetMissingCodeText() { return FormatCatalogMessage(u"Ekki til", {}, 3018327); }

// Used both to define the monthly margin fields and to look them up, which keeps the two names
// equal.
String BudgetMonthMarginName(int32_t month) {
  return u"MarginRatio" + FromAnsi(IcelandicMonthName(month, false));
}

bool BudgetCodeExists(TvqDefaultDatabase& company, int32_t breakOn, const String& value) {
  // Keeps the index into the registers in range; a level that breaks on nothing also ends here, as
  // not existing.
  if (breakOn < kBreakOnSalesPerson || breakOn > kBreakOnPhase) return false;
  return (company.*kRegisters[breakOn - 1].exists)(value, false);
}

// The description is written only when the code exists; on false the caller's text is unchanged.
bool DescribeBudgetCode(TvqDefaultDatabase& company, int32_t breakOn, const String& value,
                        String& description) {
  if (!BudgetCodeExists(company, breakOn, value)) return false;
  // The check left its table on the code's row.
  const CodeRegister& codes = kRegisters[breakOn - 1];
  description = FieldText(codes.table(company), codes.description);
  return true;
}

// Adds fourteen amount fields: the margin of the basis year, the margin of the budget year and one
// for each month.
void AddBudgetMarginCalcFields(TvqTable& table) {
  table.AddLookupField(u"BasedOnMarginRatio",
                       FormatCatalogMessage(u"Byggt á framlegð", {}, 3018338), ftFloat,
                       kFloatSize, nullptr, false, 0, 0);
  table.AddLookupField(u"MarginRatioYear", FormatCatalogMessage(u"Ársframlegð", {}, 3018339),
                       ftFloat, kFloatSize, nullptr, false, 0, 0);
  for (int32_t month = 1; month <= 12; ++month) {
    const String name = FromAnsi(IcelandicMonthName(month, false));
    table.AddLookupField(BudgetMonthMarginName(month),
                         FormatCatalogMessage(u"Framlegð %s", {FormatArg(LowerCaseLatin1(name))},
                                              3018340),
                         ftFloat, kFloatSize, nullptr, false, 0, 0);
  }
}

// Turns a percentage into an amount: 25 percent of 2000 gives 500.
double BudgetMargin(const TvqField& percent, const TvqField& amount) {
  return percent.GetAsFloat() * amount.GetAsFloat() / 100;
}

// Weighs each month's percentage by its amount instead of averaging the percentages. With 10
// percent of 100 and 30 percent of 300 in a year of 400, the margin is 10 + 90 = 100, so the
// result is 25 and not 20.
double BudgetYearMarginPercent(const std::array<TvqField*, 12>& percents,
                               const std::array<TvqField*, 12>& amounts, double year) {
  double margin = 0;
  for (int i = 0; i < 12; ++i) margin += BudgetMargin(*percents[i], *amounts[i]);
  // A year total of practically zero gives 0 percent, which avoids the division.
  return std::fabs(year) >= kZero ? RoundToDecimals(kPercentDecimals, margin / year * 100) : 0;
}

// The codes must come in the order sales person, customer group, customer, item group, item,
// because the position picks both the register and the message. Raises for the first unknown code.
void CheckBudgetCodesExist(TvqDefaultDatabase& company, const std::array<TvqField*, 5>& codes) {
  struct Check {
    const char16_t* text;
    int32_t textId;
  };
  static const Check checks[] = {
      {u"Sölumaður \"%s\" ekki til.", 3018328},
      {u"Flokkur skuldunauta \"%s\" ekki til.", 3018329},
      {u"Skuldunautur \"%s\" ekki til.", 3018330},
      {u"Vöruflokkur \"%s\" ekki til", 3018331},
      {u"Vörunúmer \"%s\" ekki til.", 3018332},
  };
  for (int32_t i = 0; i < 5; ++i) {
    TvqField& code = *codes[i];
    const String value = code.GetAsString();
    // An empty code is allowed; only a filled one has to exist.
    if (value.empty() || BudgetCodeExists(company, i + 1, value)) continue;
    const String shown = code.GetDisplayTextForValue(code.GetAsVariant());
    RaiseDatabaseError(
        u"%s", {FormatCatalogMessage(checks[i].text, {FormatArg(shown)}, checks[i].textId)},
        kErrCodeMissing);
  }
}

// --- lines ---

TBaseTableGEBudgetLine::TBaseTableGEBudgetLine() {
  SetUpCompanyTable(*this, u"GEBUDGL.DAT", IDTABLEGEBUDGETLINE);
  SetSeqNumberIndexNumber(0);
}

// Defines the calculated fields under the names that DoCreateFields later looks up, so a renamed
// field has to change for both.
void TBaseTableGEBudgetLine::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const CalcText& text : kCalcTexts) {
    AddLookupField(text.name, FormatCatalogMessage(text.label, {}, text.labelId), ftString,
                   text.size, nullptr, false, 0, 0);
  }
  AddBudgetMarginCalcFields(*this);
}

void TBaseTableGEBudgetLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  // The record object has to be bound before the month arrays below are filled from it.
  BindRecordObject(*this, fObj);
  TvqField** const texts[] = {&fSalesPersonName, &fCustomerGroupName, &fCustomerName,
                              &fItemCodeName,    &fItemGroupName,     &fJobName,
                              &fPhaseName,       &fEmployeeName,      &fOwner,
                              &fSupervisor,      &fItemAliasNumber};
  // Catches an entry added to only one of the lists, but not two entries that have changed places.
  static_assert(std::size(texts) == std::size(kCalcTexts));
  for (size_t i = 0; i < std::size(texts); ++i) {
    *texts[i] = vqFieldByName(kCalcTexts[i].name, true);
  }
  fBasedOnMarginRatio = vqFieldByName(u"BasedOnMarginRatio", true);
  fMarginRatioYear = vqFieldByName(u"MarginRatioYear", true);
  for (int32_t month = 1; month <= 12; ++month) {
    fMarginRatio[month - 1] = vqFieldByName(BudgetMonthMarginName(month), true);
  }
  GEBudgetLineObject& o = *fObj;
  // January is index 0 and December index 11 in all the month arrays. The margins pair amounts and
  // percentages by index, and SpreadYear puts its remainder in the last one.
  fAmount = {o.AmountJan(), o.AmountFeb(), o.AmountMar(), o.AmountApr(),
             o.AmountMai(), o.AmountJun(), o.AmountJul(), o.AmountAgu(),
             o.AmountSep(), o.AmountOct(), o.AmountNov(), o.AmountDes()};
  fQuantity = {o.QuantityJan(), o.QuantityFeb(), o.QuantityMar(), o.QuantityApr(),
               o.QuantityMai(), o.QuantityJun(), o.QuantityJul(), o.QuantityAgu(),
               o.QuantitySep(), o.QuantityOct(), o.QuantityNov(), o.QuantityDes()};
  fMarginRatioPercent = {o.MarginRatioPercentJan(), o.MarginRatioPercentFeb(),
                         o.MarginRatioPercentMar(), o.MarginRatioPercentApr(),
                         o.MarginRatioPercentMai(), o.MarginRatioPercentJun(),
                         o.MarginRatioPercentJul(), o.MarginRatioPercentAgu(),
                         o.MarginRatioPercentSep(), o.MarginRatioPercentOct(),
                         o.MarginRatioPercentNov(), o.MarginRatioPercentDes()};
  o.Customer()->StringRJust = true;
}

// Levels are numbered from 1 to 4; any other index raises a range error.
int32_t TBaseTableGEBudgetLine::BreakOnType(int32_t index) const {
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for get property BreakOnType in table \"%s\"",
                    index, *this);
  }
  return fBreakOnType[index - 1];
}

// Records what a level breaks on and labels the level's column with the type's name. A call also
// lifts the block in DoFieldChange, which refuses changes until a type has been set.
void TBaseTableGEBudgetLine::SetBreakOnType(int32_t index, int32_t type) {
  fBreakOnTypeset = true;
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for set property BreakOnType in table \"%s\"",
                    index, *this);
  }
  fBreakOnType[index - 1] = type;
  // Before the fields exist there is no column to label, so only the type is stored.
  if (fObj == nullptr) return;
  TvqField* const levels[] = {fObj->BreakOn1(), fObj->BreakOn2(), fObj->BreakOn3(),
                              fObj->BreakOn4()};
  levels[index - 1]->SetDisplayLabel(ValueListText(kBreakOnList, type, false));
}

bool TBaseTableGEBudgetLine::HasBreakOn(int32_t breakOnType) const {
  for (int32_t type : fBreakOnType) {
    if (type == breakOnType) return true;
  }
  return false;
}

// Gives null for a type without a code field, such as a level that breaks on nothing.
// DoFieldChange relies on this: null equals no changed field, so unused levels are passed over.
TvqField* TBaseTableGEBudgetLine::CodeOfType(int32_t type) const {
  switch (type) {
    case kBreakOnSalesPerson: return fObj->SalesPerson();
    case kBreakOnCustomerGroup: return fObj->CustomerGroup();
    case kBreakOnCustomer: return fObj->Customer();
    case kBreakOnItemGroup: return fObj->ItemGroup();
    case kBreakOnItem: return fObj->ItemCode();
    case kBreakOnProject: return fObj->JobNumber();
    case kBreakOnEmployee: return fObj->EmplNumber();
    case kBreakOnPhase: return fObj->Phase();
    default: return nullptr;
  }
}

String TBaseTableGEBudgetLine::BreakOnValue(int32_t breakOn) const {
  // Answers for the first five types only; project, employee, phase and unknown types give an
  // empty text.
  if (breakOn < kBreakOnSalesPerson || breakOn > kBreakOnItem) return String();
  return CodeOfType(breakOn)->GetAsString();
}

bool TBaseTableGEBudgetLine::DescribeCode(int32_t breakOn, const String& value,
                                          String& description) {
  return DescribeBudgetCode(CompanyDatabase(*this), breakOn, value, description);
}

// A level that breaks on nothing has an empty description, while a code that is not in its
// register gets the "not found" text.
String TBaseTableGEBudgetLine::ReturnDescriptionForBreakOn(int32_t breakOn, const String& value) {
  if (breakOn == kBreakOnNone) return String();
  String description;
  return DescribeCode(breakOn, value, description) ? description : BudgetMissingCodeText();
}

TvqField* TBaseTableGEBudgetLine::MonthField(const std::array<TvqField*, 12>& fields,
                                            int32_t month) const {
  // The check comes before the array access because month - 1 is used as an index without a bounds
  // test of its own.
  CheckMonthIndex(month, *fObj->AmountYear());
  return fields[month - 1];
}

double TBaseTableGEBudgetLine::Amount(int32_t month) const {
  return MonthField(fAmount, month)->GetAsFloat();
}

double TBaseTableGEBudgetLine::Quantity(int32_t month) const {
  return MonthField(fQuantity, month)->GetAsFloat();
}

double TBaseTableGEBudgetLine::MarginRatioPercent(int32_t month) const {
  return MonthField(fMarginRatioPercent, month)->GetAsFloat();
}

double TBaseTableGEBudgetLine::MarginRatio(int32_t month) const {
  return MonthField(fMarginRatio, month)->GetAsFloat();
}

// Fills the names, the item alias, the project's people and the margins for the current row. Names
// are looked up only for active fields, which spares a register search for columns not in use.
void TBaseTableGEBudgetLine::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  struct Name {
    TvqField* field;
    int32_t type;
  };
  const Name names[] = {{fSalesPersonName, kBreakOnSalesPerson},
                        {fCustomerGroupName, kBreakOnCustomerGroup},
                        {fCustomerName, kBreakOnCustomer},
                        {fItemGroupName, kBreakOnItemGroup},
                        {fJobName, kBreakOnProject},
                        {fPhaseName, kBreakOnPhase},
                        {fEmployeeName, kBreakOnEmployee}};
  for (const Name& name : names) {
    if (!name.field->Active()) continue;
    name.field->SetAsString(
        ReturnDescriptionForBreakOn(name.type, CodeOfType(name.type)->GetAsString()));
  }
  // The item's alias comes from the row its name was read from.
  if (fItemCodeName->Active() || fItemAliasNumber->Active()) {
    String description;
    // The existence check behind this call leaves the item table on the item's row, so the alias
    // below can be read without another search. It must be read before anything else moves that
    // table.
    const bool found = DescribeCode(kBreakOnItem, fObj->ItemCode()->GetAsString(), description);
    fItemCodeName->SetAsString(found ? description : BudgetMissingCodeText());
    if (found && fItemAliasNumber->Active()) {
      fItemAliasNumber->SetAsString(
          FieldText(tables::InItemsTable(CompanyDatabase(*this)), u"AliasItemCode"));
    }
  }
  // The owner and supervisor are written only when the line has a project that exists; both come
  // from the row the check found.
  const String job = fObj->JobNumber()->GetAsString();
  if ((fOwner->Active() || fSupervisor->Active()) && !job.empty()) {
    TvqDefaultDatabase& company = CompanyDatabase(*this);
    if (company.PjJobExists(job, false)) {
      TvqTable& projects = tables::PjJobTable(company);
      if (fOwner->Active()) fOwner->SetAsString(FieldText(projects, u"Owner"));
      if (fSupervisor->Active()) fSupervisor->SetAsString(FieldText(projects, u"Supervisor"));
    }
  }
  // The margin amounts are worked out from the percentages and amounts of the row, whether or not
  // their fields are active.
  fBasedOnMarginRatio->SetAsFloat(
      BudgetMargin(*fObj->BasedOnYearMarginRatioPercent(), *fObj->BasedOnYearAmount()));
  fMarginRatioYear->SetAsFloat(BudgetMargin(*fObj->MarginRatioPercentYear(), *fObj->AmountYear()));
  for (int i = 0; i < 12; ++i) {
    fMarginRatio[i]->SetAsFloat(BudgetMargin(*fMarginRatioPercent[i], *fAmount[i]));
  }
}

// Rounds the year, gives each month an equal rounded twelfth and lets December take the
// difference, so the months add up to the year. With two decimals, 100 gives 8.33 a month, which
// sums to 99.96; the missing 0.04 makes December 8.37.
void TBaseTableGEBudgetLine::SpreadYear(TvqField& year, const std::array<TvqField*, 12>& months,
                                        int16_t decimals) {
  year.SetAsFloat(RoundToDecimals(decimals, year.GetAsFloat()));
  const double month = RoundToDecimals(decimals, year.GetAsFloat() / 12);
  for (TvqField* field : months) field->SetAsFloat(month);
  // The remainder can be negative: with no decimals, 11 gives 1 a month, a sum of 12 and a
  // December of 0.
  const double remainder = year.GetAsFloat() - Sum(months);
  if (std::fabs(remainder) >= kZero) {
    TvqField& december = *months[11];
    december.SetAsFloat(december.GetAsFloat() + RoundToDecimals(decimals, remainder));
  }
}

// Derives the year's percentage from the months, so the month amounts and percentages and the year
// amount must be up to date before the call.
void TBaseTableGEBudgetLine::RecomputeYearMargin(int16_t /*decimals*/) {
  fObj->MarginRatioPercentYear()->SetAsFloat(BudgetYearMarginPercent(
      fMarginRatioPercent, fAmount, fObj->AmountYear()->GetAsFloat()));
}

// Keeps the dependent fields in step with the one that changed. A code that a level breaks on is
// copied to that level and nothing more is done; otherwise a year figure is spread over the
// months, or a month figure is added up into its year.
void TBaseTableGEBudgetLine::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // Without the types it cannot be known which level a code belongs to, so the change is refused.
  if (!fBreakOnTypeset) throw Exception(u"Eftir að stilla BreakONtype í TTableSOBudgetLine");
  TvqField* const levels[] = {fObj->BreakOn1(), fObj->BreakOn2(), fObj->BreakOn3(),
                              fObj->BreakOn4()};
  for (int level = 0; level < 4; ++level) {
    if (CodeOfType(fBreakOnType[level]) == &field) {
      levels[level]->SetAsString(field.GetAsString());
      return;
    }
  }
  auto isOneOf = [&field](const std::array<TvqField*, 12>& months) {
    for (const TvqField* month : months) {
      if (month == &field) return true;
    }
    return false;
  };
  if (&field == fObj->AmountYear()) {
    SpreadYear(field, fAmount, AmountDecimals(*this));
  } else if (&field == fObj->QuantityYear()) {
    SpreadYear(field, fQuantity, kQuantityDecimals);
  } else if (&field == fObj->MarginRatioPercentYear()) {
    field.SetAsFloat(RoundToDecimals(kPercentDecimals, field.GetAsFloat()));
    // All months get the same percentage, so unlike an amount the year's percentage is not divided
    // and leaves no remainder.
    for (TvqField* month : fMarginRatioPercent) month->SetAsFloat(field.GetAsFloat());
  } else if (isOneOf(fAmount)) {
    const int16_t decimals = AmountDecimals(*this);
    // The year amount is set before the margin is recomputed, because the margin percentage
    // divides by it.
    fObj->AmountYear()->SetAsFloat(RoundToDecimals(decimals, Sum(fAmount)));
    RecomputeYearMargin(decimals);
  } else if (isOneOf(fQuantity)) {
    fObj->QuantityYear()->SetAsFloat(RoundToDecimals(kQuantityDecimals, Sum(fQuantity)));
  } else if (isOneOf(fMarginRatioPercent)) {
    field.SetAsFloat(RoundToDecimals(kPercentDecimals, field.GetAsFloat()));
    RecomputeYearMargin(kPercentDecimals);
  }
}

// The codes are checked before the unused ones are cleared, so an unknown code stops the post even
// if no level breaks on its type. Project, employee and phase codes are not among those checked
// here.
void TBaseTableGEBudgetLine::Post() {
  CheckBudgetCodesExist(CompanyDatabase(*this),
                        {fObj->SalesPerson(), fObj->CustomerGroup(), fObj->Customer(),
                         fObj->ItemGroup(), fObj->ItemCode()});
  for (int32_t type = kBreakOnSalesPerson; type <= kBreakOnPhase; ++type) {
    // A code whose type no level breaks on is emptied, so a stored line carries only the codes its
    // levels use.
    if (!HasBreakOn(type)) CodeOfType(type)->Clear();
  }
  TvqTable::Post();
}

// --- heads ---

TBaseTableGEBudgetHead::TBaseTableGEBudgetHead() {
  SetUpCompanyTable(*this, u"GEBUDGH.DAT", IDTABLEGEBUDGETHEAD);
}

TBaseTableGEBudgetHead::~TBaseTableGEBudgetHead() {
  // While the database is being destroyed the lines table is left to it; deleting it here as well
  // would free it twice.
  if (fSlaveTable && !(Database() && Database()->Destroying())) delete fSlaveTable;
}

void TBaseTableGEBudgetHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TBaseTableGEBudgetHead::SetDatabase(TvqDatabase* value) {
  TvqTable::SetDatabase(value);
  // The lines table is created and opened once, with the first real database.
  // DeleteSettingsAndLines depends on it, so a head needs a database before it can be deleted.
  if (value == nullptr || fSlaveTable) return;
  fSlaveTable = new TBaseTableGEBudgetLine();
  fSlaveTable->SetDatabase(value);
  fSlaveTable->Open();
}

int32_t TBaseTableGEBudgetHead::BreakOn(int32_t index) const {
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for property BreakOn in table \"%s\"", index,
                    *this);
  }
  // Unlike a line, which keeps its types in memory, a head reads them from its own stored fields,
  // so the answer follows the current row.
  TvqField* const levels[] = {fObj->BreakOn1(), fObj->BreakOn2(), fObj->BreakOn3(),
                              fObj->BreakOn4()};
  return levels[index - 1]->GetAsInteger();
}

bool TBaseTableGEBudgetHead::HasBreakOn(int32_t type) const {
  for (int32_t index = 1; index <= 4; ++index) {
    if (BreakOn(index) == type) return true;
  }
  return false;
}

// Uses the id of the current head, so it has to run while the table still stands on that row.
void TBaseTableGEBudgetHead::DeleteSettingsAndLines() {
  const int32_t id = RecordId()->GetAsInteger();
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    // Settings may be stored under the current user and under the administrator, so both are
    // removed.
    for (const String& user : {company->UserId, AdminUserId()}) {
      company->DeleteDefaultRec(kBudgetSettingsRecordType, kBudgetSettingsItemId, user, id, 0);
    }
  }
  TBaseTableGEBudgetLine& lines = *fSlaveTable;
  lines.SetIndexNumber(0);
  // Limits the lines to this head's id; the loop below deletes whatever the table shows, so
  // without the range it would go on to other heads' lines.
  lines.SetRange({Variant::Integer(id)});
  // The range is cancelled on failure too, since the lines table lives on with the head and would
  // otherwise stay limited to this id.
  try {
    lines.First();
    while (!lines.Eof()) lines.Delete();
  } catch (...) {
    lines.CancelRange();
    throw;
  }
  lines.CancelRange();
}

// Each attempt of the row's delete (a retry too) takes the settings and the lines with it.
void TBaseTableGEBudgetHead::InternalDelete() {
  RunInTransaction(*Database(), [this] {
    // The dependent records go first, while the head's id can still be read from its row.
    DeleteSettingsAndLines();
    TvqTable::InternalDelete();
  });
}

}  // namespace brennic
