/*
 * Builds an installation with companies ALFA and BETA from a list of table files, opens one
 * company database over it and logs on to ALFA, so a derived test starts with a working
 * connection. The currency helpers insert through table objects of their own from that database,
 * and AddRate falls back on AddCurrency for a missing head. Teardown runs in the opposite order to
 * setup.
 */
#include "companydb/planned_company_fixture.h"

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "db/field/field.h"
#include "tables/system/currency_tables.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

sample::InstallationPlan PlanOf(std::initializer_list<const char16_t*> tables) {
  sample::InstallationPlan plan;
  plan.tables = {u"GECOMP", u"GECTRLN", u"GECTRLS", u"CTRLVALU"};
  for (const char16_t* table : tables) plan.tables.emplace_back(table);
  plan.companies.emplace_back().id = u"ALFA";
  plan.companies.emplace_back().id = u"BETA";
  plan.templates = false;
  return plan;
}

}  // namespace

PlannedCompanyTest::PlannedCompanyTest(std::initializer_list<const char16_t*> tables)
    : installation(PlanOf(tables)) {
  EnsureTableClassesRegistered();
  database = std::make_unique<TvqDefaultDatabase>();
  LogOn(u"ALFA");
}

PlannedCompanyTest::~PlannedCompanyTest() {
  // The database must go while the registry and the layer under it still stand. The installation
  // is a member, so its folder outlives this whole body.
  database.reset();
  ShutdownDatabaseRegistry();
  // The system database and the dictionary are the process's, made for the first data folder:
  // the next test of this process has a folder of its own.
  ShutdownDatabaseLayer();
}

void PlannedCompanyTest::LogOn(const String& company) {
  database->LogOn(installation.TableDefinitionFolder(), installation.DataFolder(), u"Admin",
                  company, u"IS", u"", nullptr, u"");
}

void PlannedCompanyTest::AddCurrency(const String& code, int32_t decimals) {
  auto heads = database->Factory<TTableCurrencyHead>();
  heads->Insert();
  heads->CurrencyCode()->SetAsString(code);
  heads->NumberOfDecimals()->SetAsInteger(decimals);
  heads->Post();
}

void PlannedCompanyTest::AddRate(const String& code, uint32_t packedDate, const Rates& rates) {
  auto heads = database->Factory<TTableCurrencyHead>();
  heads->SetIndexNumber(1);
  if (!heads->Findkey({Variant::Str(code)})) {
    AddCurrency(code, 2);
    // AddCurrency posted through another table object, so this one is not yet on the new head and
    // has to search again.
    heads->Findkey({Variant::Str(code)});
  }
  auto lines = database->Factory<TTableCurrencyLine>();
  // No currency code is set on the line: the link to the head found above is what ties it to its
  // currency.
  heads->ActiveDetail(lines.get());
  lines->Insert();
  lines->CurrencyDate()->SetAsDate(packedDate);
  lines->RateSell()->SetAsFloat(rates.sell);
  lines->RateBuy()->SetAsFloat(rates.buy);
  lines->RateCust()->SetAsFloat(rates.cust);
  lines->RateAverage()->SetAsFloat(rates.average);
  lines->Post();
  // lines is destroyed before heads, so the head must let go of it first or it would keep a
  // pointer to a destroyed table.
  heads->ActiveDetail(nullptr);
}

}  // namespace brennic::test
