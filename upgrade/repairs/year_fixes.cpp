// Company batch 25: the rows of the year 2025; then the administrator of -CU_ADMIN.
#include <memory>
#include <span>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/logger_manager.h"
#include "foundation/packed_dates.h"
#include "foundation/password_helper.h"
#include "tables/ge/account_period_table.h"
#include "tables/pr/pr_year_table.h"
#include "tables/system/record_definition_tables.h"
#include "upgrade/repairs/repairs.h"

namespace brennic {
namespace {

// Pairs a field name with its value, so that a year's rates can be kept as a table and written by
// SetValues.
struct RateValue {
  const char16_t* field;
  double value;
};

// The withholding-tax basis of 2025 (the brackets of grants are set apart).
constexpr RateValue kWithholding2025[] = {
    {u"Skattprosenta", 0},
    {u"SkattprosentaBarna", 6},
    {u"Personuafslattur0106", 68691},
    {u"Personuafslattur0712", 68691},
    {u"Sjomannaafslattur0106", 0},
    {u"Sjomannaafslattur0712", 0},
    {u"FritekjumarkBarna", 180000},
    {u"Nytingarhlutfall", 100},
    {u"HamarksLifeyrissjodsAfslattur", 8},
    {u"VidmidunarmorkHatekjuskatts", 0},
    {u"SkattprosentaHatekjuskatts", 0},
    {u"SkattprosentaThrep1", 31.49},
    {u"SkattprosentaThrep2", 37.99},
    {u"SkattprosentaThrep3", 46.29},
    {u"TekjumorkThrep1", 0},
    {u"TekjumorkThrep2", 472005},
    {u"TekjumorkThrep3", 1325127},
};

// Written to the payroll year row of 2025, whether that row is new or already there.
constexpr RateValue kPayrollYear2025[] = {
    {u"Tryggingagjaldsprosenta", 6.35},
    {u"TryggingagjaldsprFra1Juli2009", 6.35},
    {u"FinancialSectorTaxPercentage", 5.5},
};

// One year on; 29 February, which 2025 lacks, becomes 28 February instead of an invalid date.
uint32_t OneYearOn(uint32_t date) {
  // A period ending 31 December 2024 simply moves to 31 December 2025; one ending 29 February 2024
  // ends on 28 February 2025.
  const uint32_t next = DateRecAddYears(date, 1);
  return IsValidDateRec(next) ? next : LastDayOfMonthRec(next);
}

// Leaves the table on index 1 and, when the year is found, on its row, from which the callers then
// read or edit. The year must be the first field of that index.
bool FindYear(TvqTable& table, const String& year) {
  table.SetIndexNumber(1);
  return table.Findkey({Variant::Str(year)});
}

// Edits the row of the year on index 1, or inserts it with keyField := year.
void EditOrInsertYear(TvqTable& table, const char16_t* keyField, const String& year) {
  // Either way the table is left in an open edit or insert, so the caller must set its values and
  // then call Post.
  if (FindYear(table, year)) {
    table.Edit();
  } else {
    table.Insert();
    table.vqFieldByName(keyField)->SetAsString(year);
  }
}

void SetValues(TvqTable& table, std::span<const RateValue> values) {
  for (const RateValue& v : values) table.vqFieldByName(v.field)->SetAsFloat(v.value);
}

// Builds the 2025 period from the dates of 2024. Without a 2024 row there is nothing to derive it
// from and no row is added; an existing 2025 period is left unchanged.
void AddPeriod2025(TvqDefaultDatabase& database) {
  const std::unique_ptr<TTableGeAccountPeriod> periods = database.Factory<TTableGeAccountPeriod>();
  if (!FindYear(*periods, u"2024")) return;
  // Both dates are read before the search for 2025, because that search moves the same table off
  // the 2024 row.
  const uint32_t from = periods->vqFieldByName(u"FromDate")->GetAsDate();
  const uint32_t to = periods->vqFieldByName(u"ToDate")->GetAsDate();
  if (FindYear(*periods, u"2025")) return;
  periods->Insert();
  periods->vqFieldByName(u"FromDate")->SetAsDate(OneYearOn(from));
  periods->vqFieldByName(u"ToDate")->SetAsDate(OneYearOn(to));
  periods->vqFieldByName(u"PeriodId")->SetAsString(u"2025");
  periods->Post();
}

// Unlike the accounting period, an existing 2025 row is overwritten with the listed rates; its
// other fields are not touched.
void SetPayrollYear2025(TvqDefaultDatabase& database) {
  const std::unique_ptr<TTablePrYear> years = database.Factory<TTablePrYear>();
  EditOrInsertYear(*years, u"Year", u"2025");
  SetValues(*years, kPayrollYear2025);
  years->Post();
}

void SetWithholding2025(TvqDefaultDatabase& database) {
  const std::unique_ptr<TTableStadgreidsluforsendur> basis =
      database.Factory<TTableStadgreidsluforsendur>();
  // The bracket for grants is carried over from 2024 and is 0 when that year has no row. It must
  // be read before EditOrInsertYear moves the table to 2025.
  int32_t brackets = 0;
  if (FindYear(*basis, u"2024")) brackets = basis->vqFieldByName(u"SkattThrepFyrirStyrki")->GetAsInteger();
  // A 2024 value of 2 or 3 is lowered to 1 when the third bracket is not visible for 2025; 0 and 1
  // pass through unchanged.
  if (brackets > 1 && !TvqDefaultDatabase::Skattthrep3Visible(2025)) brackets = 1;
  EditOrInsertYear(*basis, u"Ar", u"2025");
  SetValues(*basis, kWithholding2025);
  basis->vqFieldByName(u"SkattThrepFyrirStyrki")->SetAsInteger(brackets);
  basis->Post();
}

// A single user row is enough to make this do nothing, so repeating the switch on later runs adds
// no second administrator.
void CreateAdministratorWhenNoUsers(TvqDefaultDatabase& database) {
  TvqTable& users = tables::UsersTable(database);
  users.First();
  if (!users.Eof()) return;
  // Read first: a missing setting fails the switch before anything is written.
  const String password = AdminDefaultPassword();
  database.CreateUser(AdminUserId(), password, AdminUserName(), u"vqMain", true);
  GetLoggerManager().LogMessage(u"-CU_ADMIN: created the administrator user " + AdminUserId());
}

}  // namespace

// The counter guards only the year rows, which commit together with it. The administrator switch
// is outside that test, so it also works on a company whose batch is long done, but it is not
// reached when the batch raises.
void ApplyYearFixes(TvqDefaultDatabase& database, bool createAdministrator) {
  if (database.GetGeCtrlNumber(kRepairCounterId) < kYearFixesBatch) {
    RunInTransaction(database, [&] {
      AddPeriod2025(database);
      SetPayrollYear2025(database);
      SetWithholding2025(database);
      database.SetGeCtrlNumber(kRepairCounterId, kYearFixesBatch);
    });
  }
  if (createAdministrator) CreateAdministratorWhenNoUsers(database);
}

}  // namespace brennic
