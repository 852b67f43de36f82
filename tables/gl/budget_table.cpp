#include <array>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int kMonths = 12;
constexpr int32_t kSubGroupList = 3;  // the value list of an account's sub-group
constexpr int32_t kAccountsById = 0;

struct CalcFieldDef {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
};
// Quarters 1 to 4, the two halves and the year, in this order.
constexpr CalcFieldDef kTotals[] = {
    {u"Quarter1", u"1 fjórðungur", 3020265},
    {u"Quarter2", u"2 fjórðungur", 3020266},
    {u"Quarter3", u"3 fjórðungur", 3020267},
    {u"Quarter4", u"4 fjórðungur", 3020268},
    {u"Month1_6", u"1-6 mán.", 3020269},
    {u"Month7_12", u"7-12 mán.", 3020270},
    {u"Year", u"Ár", 3020271},
};

String Label(const CalcFieldDef& def) { return FormatCatalogMessage(def.label, {}, def.labelId); }

TvqField* BudgetField(const TvqTable& table, int month) {
  const String number = IntToStr(month);
  return table.vqFieldByName(u"Budget" + (month < 10 ? u"0" + number : number));
}

// The calendar month at each position of the year: fiscal order when the period starts after
// it ends in the calendar (from fromMonth on, then January on), calendar order otherwise.
std::array<int, kMonths> MonthOrder(int fromMonth, int toMonth) {
  std::array<int, kMonths> order{};
  const bool fiscal = fromMonth > toMonth;
  for (int k = 0; k < kMonths; ++k) {
    order[static_cast<size_t>(k)] = fiscal ? (fromMonth - 1 + k) % kMonths + 1 : k + 1;
  }
  return order;
}

}  // namespace

double TTableGLBudget::getBudget(int month) const {
  CheckPeriodIndex(month, *Obj()->Budget00());
  return BudgetField(*this, month)->GetAsFloat();
}

void TTableGLBudget::InternalOpen() {
  TBoundTable::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fFromDate = fToDate = 0;
  if (company.GetDefaultAccountPeriod().empty()) return;
  TvqTable& periods = tables::GeAccountPeriodTable(company);
  fFromDate = periods.vqFieldByName(u"FromDate")->GetAsDate();
  fToDate = periods.vqFieldByName(u"ToDate")->GetAsDate();
}

void TTableGLBudget::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const CalcFieldDef& total : kTotals) {
    AddLookupField(total.name, Label(total), ftFloat, 8, nullptr, false, 0, 0);
  }
  AddLookupField(u"GlAccountName", Label({u"", u"Heiti", 3020751}), ftString, 41, nullptr, false, 0,
                 0);
  AddLookupField(u"GlAccountSubGroup", Label({u"", u"Undirflokkur", 3020752}), ftString, 25,
                 nullptr, false, 0, 0);
}

void TTableGLBudget::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLBudgetObject& row = *Obj();
  row.AccountNumber()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.AccountPeriod()->Viewid = IDTABLEGEACCOUNTPERIODS;
  // The totals and names are always in use.
  for (const CalcFieldDef& total : kTotals) vqFieldByName(total.name, true)->SetActive(true);
  vqFieldByName(u"GlAccountName", true)->SetActive(true);
  vqFieldByName(u"GlAccountSubGroup", true)->SetActive(true);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.Dim1Visible() && !company.Dim2Visible() && !company.Dim3Visible()) {
    HideField(row.RecordType());
    HideField(row.Dim());
  }
}

void TTableGLBudget::DoLookupFields() {
  TBoundTable::DoLookupFields();
  const std::array<int, kMonths> order =
      MonthOrder(DateRecParts(fFromDate).Month, DateRecParts(fToDate).Month);
  std::array<double, 4> quarters{};
  for (int k = 0; k < kMonths; ++k) {
    quarters[static_cast<size_t>(k / 3)] +=
        BudgetField(*this, order[static_cast<size_t>(k)])->GetAsFloat();
  }
  const double firstHalf = quarters[0] + quarters[1];
  const double secondHalf = quarters[2] + quarters[3];
  const double values[] = {quarters[0], quarters[1], quarters[2],           quarters[3],
                           firstHalf,   secondHalf,  firstHalf + secondHalf};
  for (size_t i = 0; i < std::size(kTotals); ++i) {
    vqFieldByName(kTotals[i].name, true)->SetAsFloat(values[i]);
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  String name, subGroup;
  if (company.AccountExists(Obj()->AccountNumber()->GetAsString(), false)) {
    TvqTable& accounts = tables::GLAccountTable(company);
    name = accounts.vqFieldByName(u"Name")->GetAsString();
    const int32_t group = accounts.vqFieldByName(u"SubGroup")->GetAsInteger();
    String text;
    EnumValueText(kSubGroupList, group, false, text, true);
    subGroup = IntToStr(group) + u" - " + text;
  }
  vqFieldByName(u"GlAccountName", true)->SetAsString(name);
  vqFieldByName(u"GlAccountSubGroup", true)->SetAsString(subGroup);
}

void TTableGLBudget::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->AccountPeriod()->SetAsString(DefaultDatabase(*this).GetDefaultAccountPeriod());
}

void TTableGLBudget::SetDimLookup() {
  switch (Obj()->RecordType()->GetAsInteger()) {
    case 0:
      Obj()->Dim()->Viewid = 0;
      break;
    case 1:
      Obj()->Dim()->Viewid = IDTABLEGEDIMENSION1;
      break;
    case 2:
      Obj()->Dim()->Viewid = IDTABLEGEDIMENSION2;
      break;
    case 3:
      Obj()->Dim()->Viewid = IDTABLEGEDIMENSION3;
      break;
    default:
      break;
  }
}

void TTableGLBudget::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field == Obj()->RecordType()) SetDimLookup();
}

void TTableGLBudget::DoAfterScroll() {
  TBoundTable::DoAfterScroll();
  if (Obj() != nullptr) SetDimLookup();
}

void TTableGLBudget::ValidateDim(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* dim = Obj()->Dim();
  const String value = dim->GetAsString();
  const struct {
    const char16_t* missing;
    int32_t missingId;
    const char16_t* unknown;
    int32_t unknownId;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
  } kinds[] = {
      {u"Vantar að velja deild fyrir áætlun", 3041312, u"Valin deild %s finnst ekki í deildaskrá",
       3041313, &TvqDefaultDatabase::Dim1Exists},
      {u"Vantar að velja verkefni fyrir áætlun", 3041314,
       u"Valið verkefni %s finnst ekki í verkefnaskrá", 3041315, &TvqDefaultDatabase::Dim2Exists},
      {u"Vantar að velja viðfangsefni fyrir áætlun", 3041316,
       u"Valið viðfangsefni %s finnst ekki í viðfangsefnaskrá", 3041317,
       &TvqDefaultDatabase::Dim3Exists},
  };
  const int32_t type = Obj()->RecordType()->GetAsInteger();
  if (type == 0) {
    if (!OnlySpaces(value)) messages.Fail(u"Vantar að velja vídd fyrir %s.", {value}, 3041792, dim);
    return;
  }
  if (type < 1 || type > 3) return;
  const auto& kind = kinds[type - 1];
  if (OnlySpaces(value)) messages.Fail(kind.missing, kind.missingId, dim);
  if (!(company.*kind.exists)(value, false))
    messages.Fail(kind.unknown, {value}, kind.unknownId, dim);
}

void TTableGLBudget::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLBudgetObject& row = *Obj();
  TValidationMessages messages(*this);
  TvqField* accountField = row.AccountNumber();
  const String account = accountField->GetAsString();
  if (!OnlySpaces(account)) {
    TvqTable& stored = tables::GLBudgeTable(company);
    stored.SetIndexNumber(kAccountsById);
    if (stored.Findkey({Variant::Integer(RecordId()->GetAsInteger())}) &&
        stored.vqFieldByName(u"AccountNumber")->GetAsString() != account) {
      messages.Fail(u"Hér má ekki breyta bókhaldslykli.", 3041307, accountField);
    }
  } else {
    messages.Fail(u"Bókhaldslykill má ekki vera tómur", 3041308, accountField);
  }
  TvqField* period = row.AccountPeriod();
  if (OnlySpaces(period->GetAsString())) {
    messages.Fail(u"Bókhaldstímabil verður að vera valið", 3041326, period);
  } else if (!company.AccountPeriodExists(period->GetAsString(), false)) {
    messages.Fail(u"Bókhaldstímabil er ekki til", 3041327, period);
  }
  const int32_t level = row.BudgetLevel()->GetAsInteger();
  auto accountType = [&] {
    return tables::GLAccountTable(company).vqFieldByName(u"AccountType")->GetAsInteger();
  };
  if (level == 0 && company.AccountExists(account, false) && accountType() == 0) {
    messages.Fail(u"Áætlunin er á samtölulykla en bókhalslykill %s er bókunarlykill", {account},
                  3041309, accountField);
  }
  if (!company.GLAccountExists(account, false)) {
    messages.Fail(u"Valinn bókhaldslykill %s finnst ekki í bókhaldslyklaskrá", {account}, 3041310,
                  accountField);
  }
  if (level == 1 && company.AccountExists(account, false) && accountType() == 1) {
    messages.Fail(u"Áætlunin er á bókunarlykla en bókhalslykill %s er samtölulykill", {account},
                  3041311, accountField);
  }
  ValidateDim(messages);
  messages.RaiseIfAnyOnLastField();
}

}  // namespace brennic
