/*
 * Builds installation plans, runs the program or opens a company over what a plan installs, and
 * reads the table files back. A plan goes in through Install, and Run, ReadStartup and Open then
 * take their paths from that installation, so Install has to come first. ControlNumbers and
 * StoredStamp read the files on disk and not through the program's databases, so they show what
 * was really written. The program, services and console are shared fixture state that Release ends
 * in a fixed order.
 */
#include "upgrade/real_company_fixture.h"

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "foundation/installation_secrets.h"
#include "foundation/program_version.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "upgrade/brennic_program.h"
#include "upgrade/data_update.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic::test {

using sample::CompanyPlan;
using sample::InstallationPlan;
using sample::SampleTable;

CompanyPlan Company(const String& id, std::optional<int32_t> subVersion) {
  CompanyPlan company;
  company.id = id;
  company.subVersion = subVersion;
  return company;
}

// A negative stamp stands for this build's own number, so -1 stores GetVersionNumber() and 504
// stores the text "504".
InstallationPlan SmallPlan(std::vector<CompanyPlan> companies, int32_t stamp) {
  InstallationPlan plan;
  plan.tables = {u"GECOMP", u"GECTRLN", u"GECTRLS", u"CTRLVALU"};
  plan.companies = std::move(companies);
  plan.systemValues = {
      {.key = u"VQ-VERSION", .intValue = IntToStr(stamp < 0 ? GetVersionNumber() : stamp)}};
  return plan;
}

InstallationPlan FullPlan(std::vector<CompanyPlan> companies, int32_t stamp) {
  InstallationPlan plan = SmallPlan(std::move(companies), stamp);
  // An empty table list asks for every table; the companies and the stamp from SmallPlan stay.
  plan.tables.clear();
  return plan;
}

InstallationPlan RepairedPlan(std::vector<CompanyPlan> companies, int32_t stamp) {
  // The counters go in before the companies are moved into the plan, as the vector must not be
  // relied on afterwards.
  for (CompanyPlan& company : companies) company.controlNumbers.push_back({u"DATACHECKER", 26});
  InstallationPlan plan = SmallPlan(std::move(companies), stamp);
  plan.tables.push_back(u"CUPACREF");
  plan.systemValues.push_back({.key = u"DATACHECKER", .intValue = u"6"});
  return plan;
}

std::map<String, int32_t> ControlNumbers(const TestInstallation& installation,
                                         const String& company) {
  std::map<String, int32_t> rows;
  TableFileReader file(installation.CompanyTableFile(company, u"GECTRLN"));
  const sample::SampleTableDef& def = SampleTable(u"GECTRLN");
  for (const auto& record : file.Records(1)) {
    rows[TextField(def, record, u"Key")] = IntegerField(def, record, u"Number");
  }
  return rows;
}

String StoredStamp(const TestInstallation& installation) {
  TableFileReader file(installation.SystemFolder() + u"CTRLVALU.DAT");
  const sample::SampleTableDef& def = SampleTable(u"CTRLVALU");
  for (const auto& record : file.Records(1)) {
    if (TextField(def, record, u"Key") == u"VQ-VERSION") return TextField(def, record, u"IntValue");
  }
  // An empty result means that no stamp row was found.
  return String();
}

String UpdateFailure(TUpgradeCompany& company, std::span<const TStepEntry> steps) {
  try {
    RunDataUpdate(company, false, TUpgradeHandlers(), steps);
  } catch (const Exception& error) {
    return error.Message();
  }
  return String();
}

// The program goes first, while the database layer it works on is still up. The destructor calls
// this too, so after an explicit call each step runs a second time.
void RealCompanies::Release() {
  program.reset();
  ClearInstallationSecrets();
  ShutdownDatabaseRegistry();
  ShutdownDatabaseLayer();
}

int32_t RealCompanies::Run(std::vector<String> args) {
  args.insert(args.begin(), u"-U:" + installation->IniFile());
  // A fresh console, so that a test sees the output of the latest run only.
  console = RecordingConsole();
  program = std::make_unique<TBrennicProgram>(args, services, console, u"brennic");
  return program->BrennicMain();
}

void RealCompanies::ReadStartup() {
  program = std::make_unique<TBrennicProgram>(std::vector<String>{u"-U:" + installation->IniFile()},
                                              services, console, u"brennic");
  // A failed ASSERT leaves only this helper, and the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(program->ParseStartup());
}

std::unique_ptr<TUpgradeCompany> RealCompanies::Open(const String& company) {
  TCompanyOpenParams params;
  params.DatabaseName = u"BrennicDB";
  params.Directory = installation->DataFolder();
  params.EmptyDirectory = installation->Root() + u"EmptyDB/";
  params.TableDefPath = installation->TableDefinitionFolder();
  params.UserId = u"admin";
  params.Company = company;
  params.CountryDependentCode = u"IS";
  params.IniFileName = installation->IniFile();
  params.MenuPath = installation->Root() + u"Menu/";
  return services.OpenCompany(params);
}

}  // namespace brennic::test
