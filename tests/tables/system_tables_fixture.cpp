/*
 * Builds a small installation on disk and connects a default database to it as user Admin of
 * company ALFA. The table classes are registered first, and the folders, company and country are
 * set before connecting.
 */
#include "tables/system_tables_fixture.h"

#include "companydb/thread_databases.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

sample::InstallationPlan SystemTablesPlan() {
  sample::InstallationPlan plan;
  plan.tables = {u"USERS",    u"CTRLVALU", u"GECOMP",   u"SYSPRINT", u"WSMESHEA",
                 u"UBLCTRLS", u"UBLHEADS", u"UBLTRANS", u"SYSHEETS", u"SYSTEXTS",
                 u"HOLIDAYS", u"LANGUAGE"};
  plan.companies.emplace_back().id = u"ALFA";
  plan.templates = false;
  return plan;
}

}  // namespace

SystemTablesTest::SystemTablesTest() : installation(SystemTablesPlan()) {
  EnsureTableClassesRegistered();
  database = std::make_unique<TvqDefaultDatabase>();
  database->SetDirectory(installation.DataFolder());
  database->SetTableDefPath(installation.TableDefinitionFolder());
  database->SetCompany(u"ALFA");
  database->SetCountryDependentCode(u"IS");
  database->UserId = u"Admin";
  database->SetConnected(true);
}

SystemTablesTest::~SystemTablesTest() {
  // The database is destroyed before the registry shuts down, so it does not outlive the registry.
  database.reset();
  ShutdownDatabaseRegistry();
}

}  // namespace brennic::test
