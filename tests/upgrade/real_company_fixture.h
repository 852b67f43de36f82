// The program and the upgrade driver over real company databases of small sample installations:
// the plans those tests share, what they read back of the files, and a fixture that installs a
// plan, opens a company as the program does and runs the program.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/sample/test_installation.h"
#include "upgrade/company_database_services.h"
#include "upgrade/program_fixture.h"

namespace brennic {

class TBrennicProgram;
struct TStepEntry;

namespace test {

sample::CompanyPlan Company(const String& id, std::optional<int32_t> subVersion);
// The settings files only, with the release stamp given (a program of this build by default).
sample::InstallationPlan SmallPlan(std::vector<sample::CompanyPlan> companies,
                                   int32_t stamp = -1);
// Every table, so that the repairs find theirs.
sample::InstallationPlan FullPlan(std::vector<sample::CompanyPlan> companies, int32_t stamp = -1);
// The settings files and what the repairs need once their batches are done: only the packaging
// codes are looked at again.
sample::InstallationPlan RepairedPlan(std::vector<sample::CompanyPlan> companies,
                                      int32_t stamp = -1);

// Key -> Number of a company's control numbers, read under a session of the test's own.
std::map<String, int32_t> ControlNumbers(const TestInstallation& installation,
                                         const String& company);
// The stored release stamp: the IntValue text of the "VQ-VERSION" row.
String StoredStamp(const TestInstallation& installation);

// The driver's failure text over steps; empty when it ran through.
String UpdateFailure(TUpgradeCompany& company, std::span<const TStepEntry> steps);

class RealCompanies : public ::testing::Test {
 protected:
  ~RealCompanies() override { Release(); }

  // Ends the program, the databases and the installation's secrets, as at the end of a run.
  void Release();

  void Install(const sample::InstallationPlan& plan) { installation.emplace(plan); }
  // The program with -U:<ini> in front of args.
  int32_t Run(std::vector<String> args);
  // What the program reads before any company: the ini file's paths and the settings beside it.
  void ReadStartup();
  // The company as the program opens it.
  std::unique_ptr<TUpgradeCompany> Open(const String& company);

  std::optional<TestInstallation> installation;
  TCompanyDatabaseServices services;
  RecordingConsole console;
  std::unique_ptr<TBrennicProgram> program;
};

}  // namespace test
}  // namespace brennic
