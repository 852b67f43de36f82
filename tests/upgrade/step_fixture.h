// A small sample installation with one company whose database is open for the migration steps:
// the installation's settings loaded, the database registered as the thread's, and a company
// double that hands the steps that database and forwards the step transactions to it.
#pragma once

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "support/sample/test_installation.h"
#include "upgrade/fake_company.h"
#include "upgrade/progress_handlers.h"

namespace brennic::test {

class DatabaseCompany : public FakeCompany {
 public:
  DatabaseCompany(TvqDefaultDatabase& database, FakeCompanyData& data)
      : FakeCompany(database.Company(), data), fDatabase(database) {}
  TvqDefaultDatabase& CompanyDatabase() override { return fDatabase; }
  void StartTransaction() override { fDatabase.StartTransaction(); }
  void Commit() override { fDatabase.Commit(); }
  void Rollback() override { fDatabase.Rollback(); }

 private:
  TvqDefaultDatabase& fDatabase;
};

class StepInstallation {
 public:
  // Company "ALFA" of the plan; its tables are GECOMP, the settings tables and extraTables.
  explicit StepInstallation(sample::CompanyPlan company, std::vector<String> extraTables = {});
  // The same company in the given installation (its installation-wide rows).
  StepInstallation(sample::InstallationPlan installation, sample::CompanyPlan company,
                   std::vector<String> extraTables = {});
  ~StepInstallation();

  // The catalogue's row of the version, run as the driver runs it; the console lines it reports
  // go to printed.
  void Run(int32_t version);
  // As Run, with the given progress handlers.
  void Run(int32_t version, const TUpgradeHandlers& handlers);
  // Appends a row to the table with the given text fields, through the database, each key in the
  // form the table's class stores it (also through a table opened by id).
  void AddRow(TvqTable& table, const std::vector<std::pair<String, String>>& fields);

  TestInstallation installation;
  TvqDefaultDatabase database;
  std::vector<String> printed;

 private:
  FakeCompanyData fData;
  std::unique_ptr<DatabaseCompany> fCompany;
};

sample::CompanyPlan AlfaAt(int32_t subVersion);

}  // namespace brennic::test
