#include "upgrade/step_fixture.h"

#include <algorithm>

#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/installation_secrets.h"
#include "support/class_justified.h"
#include "tables/table_classes.h"
#include "upgrade/certificates/certificate_manager.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic::test {
namespace {

sample::InstallationPlan PlanOf(sample::InstallationPlan plan, sample::CompanyPlan company,
                                std::vector<String> extraTables) {
  for (const char16_t* table : {u"GECOMP", u"GECTRLN", u"GECTRLS", u"CTRLVALU"}) {
    if (std::find(plan.tables.begin(), plan.tables.end(), table) == plan.tables.end()) {
      plan.tables.push_back(table);
    }
  }
  plan.tables.insert(plan.tables.end(), extraTables.begin(), extraTables.end());
  plan.companies.push_back(std::move(company));
  return plan;
}

}  // namespace

sample::CompanyPlan AlfaAt(int32_t subVersion) {
  sample::CompanyPlan alfa;
  alfa.id = u"ALFA";
  alfa.subVersion = subVersion;
  return alfa;
}

StepInstallation::StepInstallation(sample::CompanyPlan company, std::vector<String> extraTables)
    : StepInstallation(sample::InstallationPlan(), std::move(company), std::move(extraTables)) {}

StepInstallation::StepInstallation(sample::InstallationPlan plan, sample::CompanyPlan company,
                                   std::vector<String> extraTables)
    : installation(PlanOf(std::move(plan), std::move(company), std::move(extraTables))) {
  EnsureTableClassesRegistered();
  LoadInstallationSecrets(installation.SettingsFile());
  database.SetDirectory(installation.DataFolder());
  database.SetEmptyDirectory(installation.Root() + u"EmptyDB/");
  database.SetTableDefPath(installation.TableDefinitionFolder());
  database.SetCompany(installation.Plan().companies[0].id);
  database.SetCountryDependentCode(u"IS");
  database.UserId = u"Admin";
  database.SkipAfterTableOpen = true;
  database.SetConnected(true);
  RegisterThreadDatabase(&database);
  fCompany = std::make_unique<DatabaseCompany>(database, fData);
}

StepInstallation::~StepInstallation() {
  fCompany.reset();
  ClearInstallationSecrets();
  SetCertificateResourceFolder(String());
}

void StepInstallation::Run(int32_t version) { Run(version, TUpgradeHandlers()); }

void StepInstallation::Run(int32_t version, const TUpgradeHandlers& handlers) {
  TStepContext context{version, *fCompany, handlers,
                       [this](const String& line) { printed.push_back(line); }};
  RunCatalogueStep(*FindStep(StepCatalogue(), version), context);
}

void StepInstallation::AddRow(TvqTable& table,
                              const std::vector<std::pair<String, String>>& fields) {
  // A table opened by id would store the values as typed, a form its class never writes.
  JustifyAsItsClass(table);
  table.Append();
  for (const auto& [name, value] : fields) table.vqFieldByName(name)->SetAsString(value);
  table.Post();
}

}  // namespace brennic::test
