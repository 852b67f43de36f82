/*
 * Binds the sales budget head and line tables to their files and keeps a line's figures consistent
 * while it is edited. Both classes look their fields up once, when the fields are created, and the
 * other methods work on the stored pointers. A change to a line's field enters at DoFieldChange,
 * which blocks re-entry and hands the field to ChangeField to copy a code, spread a year or sum
 * the months. The line does not read its break-on types from the head: they have to be given
 * through SetBreakOnType before a field is edited, and Post uses the same types to decide which
 * codes stay.
 */
#include "tables/so/sales_budget_tables.h"

#include <cmath>
#include <span>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/password_helper.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/base_tables/budget_base_tables.h"
#include "db/table_class_registry.h"
#include "foundation/messages.h"
#include "vocabulary/enumerations/enumerated_types.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

constexpr int32_t kBreakOnList = 216;
constexpr int32_t kSettingsRecordType = 20484, kSettingsItemId = 4;
constexpr int16_t kSumDecimals = 2, kPercentDecimals = 2;
// A remainder smaller than this counts as floating-point noise in SpreadYear and is not given to
// December.
constexpr double kZero = 0.0001;

using BreakOn = TComboBox_SOBudgetBreakOn;
constexpr int32_t Type(BreakOn type) { return static_cast<int32_t>(type); }

void SetUpCompanyTable(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

// The budget code needs calls that the general database type does not offer. A table attached to
// no database gives null from the cast as well, so that case raises here too instead of failing at
// a later dereference.
TvqDefaultDatabase& CompanyDatabase(const TvqTable& table) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  if (company == nullptr) throw Exception(u"The sales budgets need a company database");
  return *company;
}

// A field the class uses, by its position in the definition and the name it must have there.
struct NamedPosition {
  int position;
  const char16_t* name;
  TvqField** member;
};

// A definition that has moved a field would have the class read another one in its place.
TvqField* FieldAtPosition(const TvqTable& table, int position, const char16_t* name) {
  // The position is compared with the field count first, so a definition that is too short ends in
  // the same exception as a renamed field, with "(none)" as the name found.
  TvqField* field = position < table.vqFieldCount() ? table.vqFields(position) : nullptr;
  const String found = field != nullptr ? field->FieldName() : String(u"(none)");
  if (field == nullptr || found != name) {
    throw Exception(table.TableName() + u": field " + IntToStr(position) + u" is \"" + found +
                    u"\" where \"" + name + u"\" is expected");
  }
  return field;
}

void BindNamedPositions(const TvqTable& table, std::span<const NamedPosition> fields) {
  for (const NamedPosition& field : fields) {
    *field.member = FieldAtPosition(table, field.position, field.name);
  }
}

// The twelve monthly fields that follow a yearly one.
void BindMonthsAfter(const TvqTable& table, int yearPosition, std::array<TvqField*, 12>& months) {
  // The last month sits at yearPosition + 12, so that index must exist. For the margin percents,
  // with the year at 41, the months are 42 to 53 and the definition needs at least 54 fields. Only
  // the count is checked here, not the names of the months.
  if (yearPosition + 12 >= table.vqFieldCount()) {
    throw Exception(table.TableName() + u": the months after field " + IntToStr(yearPosition) +
                    u" are missing");
  }
  // Months are stored from 0. For the amounts, with the year at 15, March is months[2] and comes
  // from field 15 + 1 + 2 = 18.
  for (int month = 0; month < 12; ++month) months[month] = table.vqFields(yearPosition + 1 + month);
}

// The callers use the index on an array right after their check, so this must not return.
[[noreturn]] void RaiseOutOfRange(const char16_t* format, int32_t index, const TvqTable& table) {
  RaiseDatabaseError(format, {index, table.TableName()}, kErrRangeError);
}

double Sum(const std::array<TvqField*, 12>& months) {
  double sum = 0;
  for (const TvqField* month : months) sum += month->GetAsFloat();
  return sum;
}

// Compares addresses, not names or values: the bound pointers are the table's own field objects,
// the same ones that arrive in DoFieldChange.
bool IsOneOf(const TvqField& field, const std::array<TvqField*, 12>& months) {
  for (const TvqField* month : months) {
    if (month == &field) return true;
  }
  return false;
}

// The calculated names of the codes, in the order they are defined, with the type each shows.
struct NameField {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  BreakOn type;
};
// The order differs from that of fCode, where the item group comes before the item code. An index
// into this list or into fName therefore must not be used on fCode; go through the type and
// CodeOfType, as DoOnCalcFields does.
const NameField kNames[] = {
    {u"SalesPersonName", u"Sölum.nafn", 3018333, BreakOn::_cbSOBudgetBOSalesPerson},
    {u"CustomerGroupName", u"Skuldunfl.heiti", 3018334, BreakOn::_cbSOBudgetBOCustomerGroup},
    {u"CustomerName", u"Skuldun.nafn", 3018335, BreakOn::_cbSOBudgetBOCustomer},
    {u"ItemCodeName", u"Vöurheiti", 3018336, BreakOn::_cbSOBudgetBOItemCode},
    {u"ItemGroupName", u"Vörufl.heiti", 3018337, BreakOn::_cbSOBudgetBOItemGroup},
};
constexpr int32_t kNameSize = 30;

}  // namespace

// --- heads ---

TTableSOBudgetHead::TTableSOBudgetHead() {
  SetUpCompanyTable(*this, u"SOBUDGH.DAT", IDTABLESOBUDGETHEAD);
}

void TTableSOBudgetHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  const NamedPosition fields[] = {
      {9, u"BudgetType", &fBudgetType},   {10, u"BudgetCode", &fBudgetCode},
      {11, u"BudgetYear", &fBudgetYear},  {12, u"Description", &fDescription},
      {13, u"BreakOn1", &fBreakOn[0]},    {14, u"BreakOn2", &fBreakOn[1]},
      {15, u"BreakOn3", &fBreakOn[2]},    {16, u"BreakOn4", &fBreakOn[3]},
      {17, u"Dim1", &fDim[0]},            {18, u"Dim2", &fDim[1]},
      {19, u"Dim3", &fDim[2]},            {20, u"Warehouse", &fWarehouse},
      {21, u"BasedOnYear", &fBasedOnYear}, {22, u"UseCustomerSalesperson", &fUseCustomerSalesperson},
      {23, u"RangeType", &fRangeType},
  };
  BindNamedPositions(*this, fields);
}

int32_t TTableSOBudgetHead::BreakOn(int32_t index) const {
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for property BreakOn in table \"%s\"", index,
                    *this);
  }
  return fBreakOn[index - 1]->GetAsInteger();
}

// Unused levels take part in the comparison, so asking for the "none" type answers true as soon as
// one level holds it.
bool TTableSOBudgetHead::HasBreakOn(int32_t type) const {
  for (const TvqField* field : fBreakOn) {
    if (field->GetAsInteger() == type) return true;
  }
  return false;
}

// Each attempt of the row's delete (a retry too) takes the settings with it, and a delete that
// fails keeps them.
void TTableSOBudgetHead::InternalDelete() {
  RunInTransaction(*Database(), [this] {
    // The id is read before the base delete, while the row is still current, because the settings
    // are stored under it.
    const int32_t id = RecordId()->GetAsInteger();
    TvqDefaultDatabase& company = CompanyDatabase(*this);
    for (const String& user : {company.UserId, AdminUserId()}) {
      company.DeleteDefaultRec(kSettingsRecordType, kSettingsItemId, user, id, 0);
    }
    TvqTable::InternalDelete();
  });
}

// --- lines ---

TTableSOBudgetLine::TTableSOBudgetLine() {
  SetUpCompanyTable(*this, u"SOBUDGL.DAT", IDTABLESOBUDGETLINE);
}

void TTableSOBudgetLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  const NamedPosition fields[] = {
      {10, u"SalesPerson", &fCode[0]},
      {11, u"CustomerGroup", &fCode[1]},
      {12, u"Customer", &fCode[2]},
      {13, u"ItemGroup", &fCode[3]},
      {14, u"ItemCode", &fCode[4]},
      {15, u"AmountYear", &fAmountYear},
      {28, u"QuantityYear", &fQuantityYear},
      {41, u"MarginRatioPercentYear", &fMarginRatioPercentYear},
      {54, u"BreakOn1", &fBreakOn[0]},
      {55, u"BreakOn2", &fBreakOn[1]},
      {56, u"BreakOn3", &fBreakOn[2]},
      {57, u"BreakOn4", &fBreakOn[3]},
      {58, u"BasedOnYearAmount", &fBasedOnYearAmount},
      {59, u"BasedOnYearQuantity", &fBasedOnYearQuantity},
      {60, u"BasedOnYearMarginRatioPercent", &fBasedOnYearMarginRatioPercent},
  };
  BindNamedPositions(*this, fields);
  BindMonthsAfter(*this, 15, fAmount);
  BindMonthsAfter(*this, 28, fQuantity);
  BindMonthsAfter(*this, 41, fMarginRatioPercent);
  // The fields are bound by now, so their display and rounding properties can be set; earlier the
  // pointers would be null.
  Customer()->StringRJust = true;
  for (TvqField* percent : fMarginRatioPercent) percent->Decimals = kPercentDecimals;
  fMarginRatioPercentYear->Decimals = kPercentDecimals;
  fBasedOnYearMarginRatioPercent->Decimals = kPercentDecimals;
  // Calculated fields have no fixed position in the definition, so they are found by name.
  // DoCreateCalcFields must have added them before this point, and a name changed there has to be
  // changed here as well.
  for (size_t i = 0; i < fName.size(); ++i) fName[i] = vqFieldByName(kNames[i].name, true);
  fBasedOnMarginRatio = vqFieldByName(u"BasedOnMarginRatio", true);
  fMarginRatioYear = vqFieldByName(u"MarginRatioYear", true);
  for (int32_t month = 1; month <= 12; ++month) {
    fMarginRatio[month - 1] = vqFieldByName(BudgetMonthMarginName(month), true);
  }
}

// Adds a description column for each code that has a register, then the margin columns. The values
// are not stored in the file; DoOnCalcFields fills them.
void TTableSOBudgetLine::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const NameField& name : kNames) {
    AddLookupField(name.name, FormatCatalogMessage(name.label, {}, name.labelId), ftString,
                   kNameSize, nullptr, false, 0, 0);
  }
  AddBudgetMarginCalcFields(*this);
}

int32_t TTableSOBudgetLine::GetBreakOnType(int32_t index) const {
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for get property BreakOnType in table \"%s\"",
                    index, *this);
  }
  return fBreakOnType[index - 1];
}

// Stores the type that ChangeField, HasBreakOn and Post consult for this level. The flag set first
// is what lets ChangeField accept edits at all.
void TTableSOBudgetLine::SetBreakOnType(int32_t index, int32_t value) {
  fBreakOnTypeset = true;
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for set property BreakOnType in table \"%s\"",
                    index, *this);
  }
  fBreakOnType[index - 1] = value;
  // The field pointers are null until DoCreateFields has run. Types can thus be set on a table
  // without fields, but the label is then left as it is.
  if (fBreakOn[index - 1] != nullptr) {
    fBreakOn[index - 1]->SetDisplayLabel(ValueListText(kBreakOnList, value, false));
  }
}

// Looks at the types given to this object, not at the codes in the row. Before a type has been set
// all four levels are 0.
bool TTableSOBudgetLine::HasBreakOn(int32_t breakOnType) const {
  for (int32_t type : fBreakOnType) {
    if (type == breakOnType) return true;
  }
  return false;
}

// The one place that ties a break-on type to its code field. Null means that the type has no code
// on a sales budget line, and callers that may pass such a type must test for it.
TvqField* TTableSOBudgetLine::CodeOfType(int32_t type) const {
  switch (type) {
    case Type(BreakOn::_cbSOBudgetBOSalesPerson): return fCode[0];
    case Type(BreakOn::_cbSOBudgetBOCustomerGroup): return fCode[1];
    case Type(BreakOn::_cbSOBudgetBOCustomer): return fCode[2];
    case Type(BreakOn::_cbSOBudgetBOItemGroup): return fCode[3];
    case Type(BreakOn::_cbSOBudgetBOItemCode): return fCode[4];
    default: return nullptr;
  }
}

String TTableSOBudgetLine::BreakOnValue(int32_t breakOn) const {
  const TvqField* code = CodeOfType(breakOn);
  return code != nullptr ? code->GetAsString() : String();
}

String TTableSOBudgetLine::ReturnDescriptionForBreakOn(int32_t breakOn, const String& value) {
  if (breakOn == Type(BreakOn::_cbSOBudgetBONone)) return String();
  // The projects, employees and phases have no register on a sales budget.
  String description;
  // The null test comes first, so a type without a code field never reaches the register lookup.
  // Both failures give the same text.
  if (CodeOfType(breakOn) == nullptr ||
      !DescribeBudgetCode(CompanyDatabase(*this), breakOn, value, description)) {
    return BudgetMissingCodeText();
  }
  return description;
}

// Checks the month before using it as an index, so the four public getters need no check of their
// own. Month 1 is element 0.
TvqField* TTableSOBudgetLine::MonthField(const Months& fields, int32_t month) const {
  CheckMonthIndex(month, *fAmountYear);
  return fields[month - 1];
}

double TTableSOBudgetLine::getAmount(int32_t month) const {
  return MonthField(fAmount, month)->GetAsFloat();
}

double TTableSOBudgetLine::getQuantity(int32_t month) const {
  return MonthField(fQuantity, month)->GetAsFloat();
}

double TTableSOBudgetLine::getMarginRatioPercent(int32_t month) const {
  return MonthField(fMarginRatioPercent, month)->GetAsFloat();
}

double TTableSOBudgetLine::getMarginRatio(int32_t month) const {
  return MonthField(fMarginRatio, month)->GetAsFloat();
}

void TTableSOBudgetLine::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  for (size_t i = 0; i < fName.size(); ++i) {
    // A name column that is not active is skipped, which saves its register lookup for each row.
    if (!fName[i]->Active()) continue;
    const int32_t type = Type(kNames[i].type);
    fName[i]->SetAsString(ReturnDescriptionForBreakOn(type, CodeOfType(type)->GetAsString()));
  }
  // The margins are derived from the stored percent and amount of the same period, so they follow
  // an edit of either and are never a source for them.
  fBasedOnMarginRatio->SetAsFloat(
      BudgetMargin(*fBasedOnYearMarginRatioPercent, *fBasedOnYearAmount));
  fMarginRatioYear->SetAsFloat(BudgetMargin(*fMarginRatioPercentYear, *fAmountYear));
  for (int i = 0; i < 12; ++i) {
    fMarginRatio[i]->SetAsFloat(BudgetMargin(*fMarginRatioPercent[i], *fAmount[i]));
  }
}

// The months are cut down to the decimals and December takes what they leave of the year.
void TTableSOBudgetLine::SpreadYear(TvqField& year, const Months& months) {
  const int16_t decimals = static_cast<int16_t>(CompanyDatabase(*this).CompanyDecimals());
  const double scale = std::pow(10.0, decimals);
  // The year is rounded before it is divided, so that what is left for December can be expressed
  // in the company's decimals and the months add up to the year shown.
  year.SetAsFloat(RoundToDecimals(decimals, year.GetAsFloat()));
  const double total = year.GetAsFloat();
  double sum = 0;
  for (TvqField* month : months) {
    month->SetAsFloat(std::trunc(total / 12 * scale) / scale);
    // Adds what the field holds after the assignment, not the computed value, so a change made by
    // the field itself also ends up in the remainder.
    sum += month->GetAsFloat();
  }
  const double remainder = total - sum;
  if (std::fabs(remainder) >= kZero) {
    TvqField& december = *months[11];
    december.SetAsFloat(december.GetAsFloat() + RoundToDecimals(decimals, remainder));
  }
}

// Weighs the monthly percents with the monthly amounts against the year's amount. After an amount
// edit fAmountYear must already hold the new sum, or the percent would rest on the old year.
void TTableSOBudgetLine::RecomputeYearMargin() {
  fMarginRatioPercentYear->SetAsFloat(
      BudgetYearMarginPercent(fMarginRatioPercent, fAmount, fAmountYear->GetAsFloat()));
}

void TTableSOBudgetLine::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // ChangeField writes to other fields of the row, and to the edited one too. Without this test a
  // spread year would change the months, which would sum back into the year, and so on. The base
  // class still hears of each nested change, as its call comes first.
  if (fInDatachange) return;
  fInDatachange = true;
  try {
    ChangeField(field);
  } catch (...) {
    // The flag has to be cleared before the exception goes on; left set, it would silently stop
    // all later recalculation on this object.
    fInDatachange = false;
    throw;
  }
  fInDatachange = false;
}

void TTableSOBudgetLine::ChangeField(TvqField& field) {
  if (!fBreakOnTypeset) throw Exception(u"Eftir að stilla BreakONtype í TTableSOBudgetLine");
  for (int level = 0; level < 4; ++level) {
    // A level of type "none" gives a null code field and can't match. The first level that names
    // the field's type takes the code as text, and no figures depend on a code, so the method ends
    // there.
    if (CodeOfType(fBreakOnType[level]) == &field) {
      fBreakOn[level]->SetAsString(field.GetAsString());
      return;
    }
  }
  if (&field == fAmountYear) {
    SpreadYear(field, fAmount);
  } else if (&field == fQuantityYear) {
    SpreadYear(field, fQuantity);
  } else if (&field == fMarginRatioPercentYear) {
    field.SetAsFloat(RoundToDecimals(kPercentDecimals, field.GetAsFloat()));
    // A percent is not divided like an amount: 20.123 is rounded to 20.12 and each of the twelve
    // months gets 20.12.
    for (TvqField* month : fMarginRatioPercent) month->SetAsFloat(field.GetAsFloat());
  } else if (IsOneOf(field, fAmount)) {
    // Only the year follows an edited month; the other months stay. From the spread of 100.00,
    // setting January to 10.00 makes the year 10.00 + 10 * 8.33 + 8.37 = 101.67.
    fAmountYear->SetAsFloat(RoundToDecimals(kSumDecimals, Sum(fAmount)));
    RecomputeYearMargin();
  } else if (IsOneOf(field, fQuantity)) {
    fQuantityYear->SetAsFloat(RoundToDecimals(kSumDecimals, Sum(fQuantity)));
  } else if (IsOneOf(field, fMarginRatioPercent)) {
    field.SetAsFloat(RoundToDecimals(kPercentDecimals, field.GetAsFloat()));
    RecomputeYearMargin();
  }
}

// The codes are checked first, so an unknown code raises before a field has been cleared. The
// check covers all five codes, including those about to be cleared.
void TTableSOBudgetLine::Post() {
  CheckBudgetCodesExist(CompanyDatabase(*this), fCode);
  for (int32_t type = Type(BreakOn::_cbSOBudgetBOSalesPerson);
       type <= Type(BreakOn::_cbSOBudgetBOItemCode); ++type) {
    // The loop relies on the types from salesperson to item code being consecutive and each having
    // a code field; a type added between them without a case in CodeOfType would give a null
    // pointer here. If no types were set, all five codes are cleared.
    if (!HasBreakOn(type)) CodeOfType(type)->Clear();
  }
  TvqTable::Post();
}

void RegisterSalesBudgetTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableSOBudgetHead", IDTABLESOBUDGETHEAD, &NewTable<TTableSOBudgetHead>},
      {u"_TTableSOBudgetLine", IDTABLESOBUDGETLINE, &NewTable<TTableSOBudgetLine>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
