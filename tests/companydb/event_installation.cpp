/*
 * Prepares a sample installation holding the tables the event tests need, and connects a company
 * database to one of its companies, which must be among those the installation was planned with.
 */
#include "companydb/event_installation.h"

#include "companydb/default_database.h"

namespace brennic::test {

TestInstallation EventTablesInstallation(const std::vector<String>& companies) {
  sample::InstallationPlan plan;
  plan.tables = {u"GECTRLN", u"GECTRLS", u"GECTRLU", u"CTRLVALU", u"GEEVLOG",
                 u"GEMEMO",  u"GEGROUPS", u"EMRES",  u"EMRGROUP", u"EMRBOPER"};
  plan.templates = false;
  for (const String& id : companies) plan.companies.emplace_back().id = id;
  return TestInstallation(plan);
}

void ConnectTo(TvqDefaultDatabase& database, const TestInstallation& installation,
               const String& company) {
  // Folders, company, country code and user are all in place before SetConnected, so the
  // connection opens with them.
  database.SetDirectory(installation.DataFolder());
  database.SetTableDefPath(installation.TableDefinitionFolder());
  database.SetCompany(company);
  // The installation keeps its common files under the Icelandic folder.
  database.SetCountryDependentCode(u"IS");
  database.UserId = u"Admin";
  database.SetConnected(true);
}

}  // namespace brennic::test
