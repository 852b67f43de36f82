// Sample installations for tests, written by the sample generator (tools/sample) into a
// temporary folder of their own and removed with the object.
//
//   sample::InstallationPlan plan;
//   plan.tables = {u"GECTRLN", u"GECTRLS", u"CTRLVALU"};      // only these files
//   sample::CompanyPlan& alfa = plan.companies.emplace_back();
//   alfa.id = u"ALFA";
//   alfa.subVersion = 498;
//   alfa.controlStrings = {{u"GE-NAME", u"Alfa"}};
//   alfa.leftovers = {u"X.^^^"};
//   alfa.recovery = {{{u"APVEND", sample::NumberedRows(sample::SampleTable(u"APVEND"), 125)}}};
//   plan.systemValues = {{.key = u"VQ-VERSION", .intValue = u"520"}};
//   test::TestInstallation installation(plan);
//   test::HeldResource lock = test::HoldCompanyLock(installation.CompanyFolder(u"ALFA"));
//
// Tests that only read the full sample installation share SharedSampleInstallation(); a test
// that changes files takes CopyOfSharedSampleInstallation() or writes a plan of its own. A plan
// equal to one of the last few that the process wrote is not written again: the installation is
// a copy of the files that writing it left, in a folder of its own.
// Construction throws Exception (from the generator) or std::runtime_error.
#pragma once

#include "platform/text.h"
#include "support/sample/held_resource.h"
#include "support/temp_dir.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_installation.h"
#include "tools/sample/sample_plan.h"
#include "tools/sample/sample_rows.h"

namespace brennic::test {

class TestInstallation {
 public:
  explicit TestInstallation(const sample::InstallationPlan& plan);
  // A copy of other's files and plan, in a folder of its own; other's files must not be in
  // the middle of a write.
  static TestInstallation CopyOf(const TestInstallation& other);
  // As CopyOf, without the folders of other's other companies: its plan has company alone. For a
  // test whose subject is that company's rows: about a third of the full sample's files. Throws
  // Exception for a company other's plan does not have.
  static TestInstallation CopyOfCompany(const TestInstallation& other, const String& company);
  // A copy of every file in folder (an installation made from plan, its lock folders too), in a
  // folder of its own.
  static TestInstallation CopyOfFiles(const String& folder, const sample::InstallationPlan& plan);

  // Every file, the lock folders too, into folder (made when missing).
  void CopyFilesTo(const String& folder) const;

  const sample::InstallationPlan& Plan() const { return fPlan; }
  // Every folder ends with "/".
  const String& Root() const { return fDir.Path(); }
  String IniFile() const { return Root() + u"vq.ini"; }
  String SettingsFile() const { return Root() + u"settings"; }
  String DataFolder() const { return Root() + u"Data/"; }
  String SystemFolder() const { return DataFolder() + u"SYSTEM/"; }
  String CommonFolder() const { return DataFolder() + u"COMMON/IS/"; }
  String CompanyFolder(const String& company) const;  // "Data/Company/<id>/"
  String RecoveryFolder(const String& company) const {
    return CompanyFolder(company) + u"_Recovery_/";
  }
  String TemplateFolder() const { return Root() + u"EmptyDB/Company/Default/"; }
  String TableDefinitionFolder() const { return Root() + u"Viewini/DEFAULT/"; }
  // The company's file of table, spelt as the plan writes it ("gecomp.dat" for lower-case
  // names); throws Exception for a company the plan does not have.
  String CompanyTableFile(const String& company, const String& table) const;

 private:
  struct CopyTag {};
  TestInstallation(const TestInstallation& other, CopyTag);
  TestInstallation(const TestInstallation& other, const String& company, CopyTag);
  struct FilesTag {};
  TestInstallation(const String& folder, const sample::InstallationPlan& plan, FilesTag);
  struct WriteTag {};
  TestInstallation(const sample::InstallationPlan& plan, WriteTag);
  friend class WrittenPlans;

  TempDir fDir;
  sample::InstallationPlan fPlan;
};

// The full sample installation, written on first use and kept for the rest of the test program.
// Read it only.
const TestInstallation& SharedSampleInstallation();
// A copy of it for one test to change.
TestInstallation CopyOfSharedSampleInstallation();

}  // namespace brennic::test
