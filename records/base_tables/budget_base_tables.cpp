#include "records/base_tables/budget_base_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/password_helper.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

constexpr int32_t kBreakOnList = 216;
constexpr int32_t kBudgetSettingsRecordType = 20487;
constexpr int32_t kBudgetSettingsItemId = 7;
constexpr int16_t kQuantityDecimals = 2, kPercentDecimals = 2;
constexpr double kZero = 0.0001;

void SetUpCompanyTable(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

[[noreturn]] void RaiseOutOfRange(const char16_t* format, int32_t index, const TvqTable& table) {
  RaiseDatabaseError(format, {index, table.TableName()}, kErrRangeError);
}

double Sum(const std::array<TvqField*, 12>& months) {
  double sum = 0;
  for (const TvqField* month : months) sum += month->GetAsFloat();
  return sum;
}

constexpr int32_t kErrCodeMissing = 10033;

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

}  // namespace

// --- lines ---

TBaseTableGEBudgetLine::TBaseTableGEBudgetLine() {
  SetUpCompanyTable(*this, u"GEBUDGL.DAT", IDTABLEGEBUDGETLINE);
  SetSeqNumberIndexNumber(0);
}

void TBaseTableGEBudgetLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  GEBudgetLineObject& o = *fObj;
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

int32_t TBaseTableGEBudgetLine::BreakOnType(int32_t index) const {
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for get property BreakOnType in table \"%s\"",
                    index, *this);
  }
  return fBreakOnType[index - 1];
}

void TBaseTableGEBudgetLine::SetBreakOnType(int32_t index, int32_t type) {
  fBreakOnTypeset = true;
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for set property BreakOnType in table \"%s\"",
                    index, *this);
  }
  fBreakOnType[index - 1] = type;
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
  if (breakOn < kBreakOnSalesPerson || breakOn > kBreakOnItem) return String();
  return CodeOfType(breakOn)->GetAsString();
}

String TBaseTableGEBudgetLine::ReturnDescriptionForBreakOn(int32_t breakOn, const String& value) {
  if (breakOn == kBreakOnNone) return String();
  const String missing = FormatCatalogMessage(u"Ekki til", {}, 3018327);
  TvqDefaultDatabase& company = CompanyDatabase(*this);
  switch (breakOn) {
    case kBreakOnSalesPerson:
      if (!company.SalesPersonExists(value, false)) return missing;
      return FieldText(tables::GeSalesPersonTable(company), u"NameOnSalesOrders");
    case kBreakOnCustomerGroup:
      if (!company.CustomerGroupExists(value, false)) return missing;
      return FieldText(tables::ARGroupTable(company), u"Description");
    case kBreakOnCustomer:
      if (!company.CustomerExists(value, false)) return missing;
      return FieldText(tables::ARCustomerTable(company), u"Name");
    case kBreakOnItemGroup:
      if (!company.ItemGroupExists(value, false)) return missing;
      return FieldText(tables::InGroupTable(company), u"Description");
    case kBreakOnItem:
      if (!company.ItemCodeExists(value, false)) return missing;
      return FieldText(tables::InItemsTable(company), u"Description");
    case kBreakOnProject:
      if (!company.PjJobExists(value, false)) return missing;
      return FieldText(tables::PjJobTable(company), u"Name");
    case kBreakOnEmployee:
      if (!company.GeEmployeeExists(value, false)) return missing;
      return FieldText(tables::GeEmployeeTable(company), u"Name");
    case kBreakOnPhase:
      if (!company.PjPhaseExists(value, false)) return missing;
      return FieldText(tables::PjPhaseTable(company), u"Description");
    default:
      return missing;
  }
}

TvqField* TBaseTableGEBudgetLine::MonthField(const std::array<TvqField*, 12>& fields,
                                            int32_t month) const {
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

void TBaseTableGEBudgetLine::SpreadYear(TvqField& year, const std::array<TvqField*, 12>& months,
                                        int16_t decimals) {
  year.SetAsFloat(RoundToDecimals(decimals, year.GetAsFloat()));
  const double month = RoundToDecimals(decimals, year.GetAsFloat() / 12);
  for (TvqField* field : months) field->SetAsFloat(month);
  const double remainder = year.GetAsFloat() - Sum(months);
  if (std::fabs(remainder) >= kZero) {
    TvqField& december = *months[11];
    december.SetAsFloat(december.GetAsFloat() + RoundToDecimals(decimals, remainder));
  }
}

void TBaseTableGEBudgetLine::RecomputeYearMargin(int16_t /*decimals*/) {
  double margin = 0;
  for (int i = 0; i < 12; ++i) {
    margin += fMarginRatioPercent[i]->GetAsFloat() * fAmount[i]->GetAsFloat() / 100;
  }
  const double year = fObj->AmountYear()->GetAsFloat();
  fObj->MarginRatioPercentYear()->SetAsFloat(
      std::fabs(year) >= kZero ? RoundToDecimals(kPercentDecimals, margin / year * 100) : 0);
}

void TBaseTableGEBudgetLine::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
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
    for (TvqField* month : fMarginRatioPercent) month->SetAsFloat(field.GetAsFloat());
  } else if (isOneOf(fAmount)) {
    const int16_t decimals = AmountDecimals(*this);
    fObj->AmountYear()->SetAsFloat(RoundToDecimals(decimals, Sum(fAmount)));
    RecomputeYearMargin(decimals);
  } else if (isOneOf(fQuantity)) {
    fObj->QuantityYear()->SetAsFloat(RoundToDecimals(kQuantityDecimals, Sum(fQuantity)));
  } else if (isOneOf(fMarginRatioPercent)) {
    field.SetAsFloat(RoundToDecimals(kPercentDecimals, field.GetAsFloat()));
    RecomputeYearMargin(kPercentDecimals);
  }
}

void TBaseTableGEBudgetLine::Post() {
  TvqDefaultDatabase& company = CompanyDatabase(*this);
  struct Check {
    TvqField* code;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t textId;
  };
  const Check checks[] = {
      {fObj->SalesPerson(), &TvqDefaultDatabase::SalesPersonExists,
       u"Sölumaður \"%s\" ekki til.", 3018328},
      {fObj->CustomerGroup(), &TvqDefaultDatabase::CustomerGroupExists,
       u"Flokkur skuldunauta \"%s\" ekki til.", 3018329},
      {fObj->Customer(), &TvqDefaultDatabase::CustomerExists, u"Skuldunautur \"%s\" ekki til.",
       3018330},
      {fObj->ItemGroup(), &TvqDefaultDatabase::ItemGroupExists, u"Vöruflokkur \"%s\" ekki til",
       3018331},
      {fObj->ItemCode(), &TvqDefaultDatabase::ItemCodeExists, u"Vörunúmer \"%s\" ekki til.",
       3018332},
  };
  for (const Check& check : checks) {
    const String code = check.code->GetAsString();
    if (code.empty() || (company.*check.exists)(code, false)) continue;
    RaiseDatabaseError(
        u"%s",
        {FormatCatalogMessage(check.text, {FormatArg(check.code->GetDisplayTextForValue(check.code->GetAsVariant()))}, check.textId)},
        kErrCodeMissing);
  }
  for (int32_t type = kBreakOnSalesPerson; type <= kBreakOnPhase; ++type) {
    if (!HasBreakOn(type)) CodeOfType(type)->Clear();
  }
  TvqTable::Post();
}

// --- heads ---

TBaseTableGEBudgetHead::TBaseTableGEBudgetHead() {
  SetUpCompanyTable(*this, u"GEBUDGH.DAT", IDTABLEGEBUDGETHEAD);
}

TBaseTableGEBudgetHead::~TBaseTableGEBudgetHead() = default;

void TBaseTableGEBudgetHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TBaseTableGEBudgetHead::SetDatabase(TvqDatabase* value) {
  TvqTable::SetDatabase(value);
  if (value == nullptr || fSlaveTable) return;
  fSlaveTable = std::make_unique<TBaseTableGEBudgetLine>();
  fSlaveTable->SetDatabase(value);
  fSlaveTable->Open();
}

int32_t TBaseTableGEBudgetHead::BreakOn(int32_t index) const {
  if (index < 1 || index > 4) {
    RaiseOutOfRange(u"Index \"%d\" out of range for property BreakOn in table \"%s\"", index,
                    *this);
  }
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

void TBaseTableGEBudgetHead::DoBeforeDelete() {
  TvqDatabase& database = *Database();
  database.StartTransaction();
  try {
    TvqTable::DoBeforeDelete();
    auto* company = dynamic_cast<TvqDefaultDatabase*>(&database);
    const int32_t id = RecordId()->GetAsInteger();
    if (company != nullptr) {
      for (const String& user : {database.UserId, AdminUserId()}) {
        company->DeleteDefaultRec(kBudgetSettingsRecordType, kBudgetSettingsItemId, user, id, 0);
      }
    }
    TBaseTableGEBudgetLine& lines = *fSlaveTable;
    lines.SetIndexNumber(0);
    lines.SetRange({Variant::Integer(id)});
    lines.First();
    while (!lines.Eof()) lines.Delete();
    lines.CancelRange();
  } catch (...) {
    try {
      database.Rollback();
    } catch (...) {
      // The delete's own failure is the one to see.
    }
    throw;
  }
  fDeleteTransactionOpen = true;
}

void TBaseTableGEBudgetHead::InternalDelete() {
  if (!fDeleteTransactionOpen) {
    TvqTable::InternalDelete();
    return;
  }
  fDeleteTransactionOpen = false;
  try {
    TvqTable::InternalDelete();
  } catch (...) {
    try {
      Database()->Rollback();
    } catch (...) {
      // The delete's own failure is the one to see.
    }
    throw;
  }
  Database()->Commit();
}

}  // namespace brennic
