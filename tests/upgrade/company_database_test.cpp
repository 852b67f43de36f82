// The program and the upgrade driver over real company databases of small sample installations:
// what -INFO, -SYSTEMINFO and the set-version mode print and store, the driver's refusals, the
// company lock against another process, and the version stored after a failing step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database.h"
#include "db/table/table.h"
#include "foundation/installation_secrets.h"
#include "foundation/program_version.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "platform/text_file.h"
#include "support/sample/table_file_reader.h"
#include "support/sample/test_installation.h"
#include "upgrade/brennic_program.h"
#include "upgrade/company_database_services.h"
#include "upgrade/data_update.h"
#include "upgrade/program_fixture.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic {
namespace {

using sample::CompanyPlan;
using sample::InstallationPlan;
using sample::SampleTable;
using test::RecordingConsole;
using test::TableFileReader;
using test::TestInstallation;
using test::Company;
using test::ControlNumbers;
using test::FullPlan;
using test::RealCompanies;
using test::RepairedPlan;
using test::SmallPlan;
using test::StoredStamp;
using test::UpdateFailure;
using ::testing::HasSubstr;

TEST_F(RealCompanies, InfoShowsTheSubVersionAndTheFileVersions) {
  Install(SmallPlan({Company(u"ALFA", 498), Company(u"BETA", 505)}));
  // Not a file of our record manager: its error is shown and the next file still answers.
  ASSERT_EQ(WriteFileBytes(NativePath(installation->CompanyTableFile(u"BETA", u"GECTRLS")),
                           std::string(4096, 'x')),
            0);
  // A file that cannot be opened does not change the exit code: the run still ends with 0.
  EXPECT_EQ(Run({u"-INFO", u"-X:GECTRLN,GECTRLS"}), 0) << ToUtf8(console.err);
  const String alfa =
      u"ALFA     GE-DATAVERSIONCONTROL:498\n FileVersion: 95 GECTRLN.DAT\n"
      u" FileVersion: 95 GECTRLS.DAT\n";
  // The expected text for BETA stops after its first file, because the open error of GECTRLS comes
  // next in the output. The damaged file still gets its line, with version 00, and that line ends
  // the output.
  const String beta = u"BETA     GE-DATAVERSIONCONTROL:505\n FileVersion: 95 GECTRLN.DAT\n";
  EXPECT_TRUE(console.out.starts_with(alfa + beta)) << ToUtf8(console.out);
  EXPECT_THAT(ToUtf8(console.out), HasSubstr("Open error 30 in table"));
  EXPECT_TRUE(console.out.ends_with(u"\n FileVersion: 00 GECTRLS.DAT\n")) << ToUtf8(console.out);
}

TEST_F(RealCompanies, SystemInfoAnswersForTheFirstCompanyOnly) {
  Install(SmallPlan({Company(u"ALFA", 498), Company(u"BETA", 505)}, 517));
  EXPECT_EQ(Run({u"-SYSTEMINFO"}), 0) << ToUtf8(console.err);
  // The whole output is compared, so a second line for BETA would fail. The number is the release
  // stamp 517 and neither of the sub-versions.
  EXPECT_EQ(console.out, u" System:vqVersion:517\n");
}

TEST_F(RealCompanies, SetVersionChangesOnlyTheSubVersion) {
  CompanyPlan alfa = Company(u"ALFA", 498);
  alfa.controlNumbers = {{u"GE-POSTINGSEMAPHORE", 3}};
  Install(SmallPlan({alfa}, 517));
  // The expectation is the full set of numbers read before the run, with one entry replaced. Any
  // other number that changed, such as the posting semaphore at 3, would show up. Going from 498
  // to 495 also shows that the mode accepts a lower version.
  std::map<String, int32_t> expected = ControlNumbers(*installation, u"ALFA");
  expected[u"GE-DATAVERSIONCONTROL"] = 495;

  EXPECT_EQ(Run({u"-DataVersion:495"}), 0) << ToUtf8(console.out) << ToUtf8(console.err);
  EXPECT_THAT(ToUtf8(console.out),
              HasSubstr(" Update:ALFA Change GE-DATAVERSION from: 498 to 495OK. "));
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA"), expected);
  EXPECT_EQ(StoredStamp(*installation), u"517");  // no release stamp in this mode
}

TEST_F(RealCompanies, SetVersionWaitsForNoRunningUpgrade) {
  Install(SmallPlan({Company(u"ALFA", 498)}));
  test::HeldResource lock = test::HoldCompanyLock(installation->CompanyFolder(u"ALFA"));
  // The wait between lock attempts becomes a call that does nothing, so a lock that is never
  // released costs the test no time. The earlier wait is put back right after the run, because the
  // setting outlives this test.
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  EXPECT_EQ(Run({u"-DataVersion:495"}), -1);
  SetLockRetryWait(previous);
  EXPECT_THAT(ToUtf8(console.out),
              HasSubstr("Error:Einhver er að vinna í gagnabreytingu á þessu fyrirtæki.\n"));
  // The refusal comes before the write, so the sub-version is still 498.
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 498);
}

TEST_F(RealCompanies, SingleFilesAreReadAndRebuiltInTheCompanyFolder) {
  CompanyPlan alfa = Company(u"ALFA", 498);
  alfa.controlNumbers = {{u"GE-POSTINGSEMAPHORE", 3}};
  Install(SmallPlan({alfa}));
  const std::map<String, int32_t> rows = ControlNumbers(*installation, u"ALFA");

  // With -RT the file is only read; the same switch without it, further down, rebuilds the file.
  // The name is given in small letters and reported in capitals, and the rows must be equal after
  // both runs.
  EXPECT_EQ(Run({u"-O:ALFA\\gectrln.dat", u"-RT"}), 0) << ToUtf8(console.err);
  EXPECT_THAT(ToUtf8(console.out), HasSubstr(" Readtest:GECTRLN.DAT OK. "));
  EXPECT_EQ(Run({u"-O:ALFA/gectrln.dat"}), 0) << ToUtf8(console.err);
  EXPECT_THAT(ToUtf8(console.out), HasSubstr(" Update:GECTRLN.DAT OK. "));
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA"), rows);
}

TEST_F(RealCompanies, TheSettingsBesideTheIniFileAreLoadedOnlyWhenTheOwnersAlone) {
  Install(RepairedPlan({Company(u"ALFA", 505)}));
  EXPECT_EQ(Run({}), 0) << ToUtf8(console.out);
  EXPECT_EQ(InstallationSecret(u"PackagingTableHost"), u"https://www.tax.sample.invalid");

  // The secrets of the first run are dropped first. Otherwise the last check could be answered
  // from memory although the second run loaded nothing.
  ClearInstallationSecrets();
  // Mode 0644 lets group and others read the file, which is enough for the program to refuse it.
  // The refusal leaves Run as an exception and is not turned into an exit code.
  ASSERT_EQ(chmod(NativePath(installation->SettingsFile()).c_str(), 0644), 0);
  EXPECT_THROW(Run({}), Exception);
  EXPECT_THROW(InstallationSecret(u"PackagingTableHost"), Exception);
}

TEST_F(RealCompanies, TheCompanyIsTheThreadDatabaseWhileItIsOpen) {
  Install(SmallPlan({Company(u"ALFA", 505)}));
  {
    std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
    // The addresses are compared, so this has to be the same object and not another database
    // opened on the same company.
    EXPECT_EQ(&ThreadDatabase(), &company->CompanyDatabase());
    EXPECT_EQ(company->CompanyDatabase().Company(), u"ALFA");
    EXPECT_TRUE(company->CompanyDatabase().Connected());
  }
  // The inner block has destroyed the company by now, and doing so must also clear the database
  // registered for the thread.
  EXPECT_EQ(DefaultDatabaseOrNull(), nullptr);
}

// The upgrade leaves the tables it opens unprepared; the sibling it makes does not inherit that.
TEST_F(RealCompanies, TheUpgradesOwnCompanyDatabaseSkipsTablePreparation) {
  Install(SmallPlan({Company(u"ALFA", 505)}));
  std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
  EXPECT_TRUE(company->CompanyDatabase().SkipAfterTableOpen);
  EXPECT_FALSE(company->CompanyDatabase().Factory(u"ALFA", false)->SkipAfterTableOpen);
}

TEST_F(RealCompanies, TheDriverRefusesBeforeAnyRepair) {
  struct Case {
    const char* name;
    CompanyPlan company;
    int32_t stamp;
    const char* message;
  };
  CompanyPlan noDataVersion = Company(u"ALFA", 498);
  // The reset removes the row from the plan altogether. That is a different case from a row
  // holding too low a number, which the next plan covers with 22, one below the required 23.
  noDataVersion.dataVersion.reset();
  CompanyPlan tooOld = Company(u"ALFA", 498);
  tooOld.dataVersion = 22;
  const Case cases[] = {
      {"no data version row", noDataVersion, GetVersionNumber(),
       "Lykilgildi fyrir gagnaútgáfu finnst ekki!"},
      {"data version 22", tooOld, GetVersionNumber(),
       "Þessi gögn eru of gömul til að hægt sé að vinna með þau.\nGagnaútgáfan þín er með "
       "númer 22 en þarf að vera 23.\n\nHafðu samband við vq."},
      {"no sub-version row", Company(u"ALFA", std::nullopt), GetVersionNumber(),
       "Lykilgildi fyrir undirgagnaútgáfu finnst ekki!"},
      {"a newer release upgraded it", Company(u"ALFA", 505), GetVersionNumber() + 1,
       "Þín útgáfa hefur verið uppfærð með yngri útgáfu en núna er verið að keyra upp.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case installs afresh with its own release stamp. The last case uses the program's
    // version plus one, the smallest stamp that counts as newer.
    Install(SmallPlan({c.company}, c.stamp));
    const std::map<String, int32_t> before = ControlNumbers(*installation, u"ALFA");
    std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
    try {
      RunDataUpdate(*company, false, TUpgradeHandlers());
      // Reached when the driver returns without raising; the check of the message sits in the
      // handler and would otherwise be skipped silently.
      ADD_FAILURE() << "no refusal";
    } catch (const ENotBuiltYet& error) {
      // Handlers are tried in order, so this one stands before the general one: getting as far as
      // the repairs is a failure here, whatever the message says.
      ADD_FAILURE() << "reached the repairs: " << ToUtf8(error.Message());
    } catch (const Exception& error) {
      EXPECT_THAT(ToUtf8(error.Message()), HasSubstr(c.message));
    }
    // The company is closed before its numbers are read again from the files; they and the stamp
    // must be as they were before the call.
    company.reset();
    EXPECT_EQ(ControlNumbers(*installation, u"ALFA"), before);
    EXPECT_EQ(StoredStamp(*installation), IntToStr(c.stamp));
  }
}

TEST_F(RealCompanies, TheLockIsHeldThroughTheVersionDatabaseOnly) {
  Install(SmallPlan({Company(u"ALFA", 498)}));
  std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
  company->OpenVersionTable();
  EXPECT_EQ(company->VersionTableFileName(), u"GECTRLN.DAT");
  ASSERT_TRUE(company->LockVersionRow(kDataVersionId));
  // A second reader on the same file plays the other party. Its TryLock gives 0 when it gets the
  // row and something else while the row is held.
  TableFileReader other(installation->CompanyTableFile(u"ALFA", u"GECTRLN"));
  EXPECT_NE(other.TryLock(1, u"GE-DATAVERSION"), 0);

  // The company's own writes pass beside the lock, and storing a version keeps it.
  company->SetGeCtrlNumber(kDataSubVersionId, 499);
  // The company database has just written 499, and the version database stores 500 over it.
  // Reading back 500 shows that both work on the same row, and the lock on the data version row
  // must survive both writes.
  EXPECT_TRUE(company->StoreVersionRow(kDataSubVersionId, 500));
  EXPECT_EQ(company->FindVersionRow(kDataSubVersionId), 500);
  EXPECT_NE(other.TryLock(1, u"GE-DATAVERSION"), 0);

  company->CloseVersionTable();
  EXPECT_EQ(other.TryLock(1, u"GE-DATAVERSION"), 0);
  // Version rows can be read only between OpenVersionTable and CloseVersionTable; after closing,
  // the call raises.
  EXPECT_THROW(company->FindVersionRow(kDataSubVersionId), Exception);
}

// What RunDataUpdate raised, or "" when it returned.
void FailingStep(TStepContext&) { throw Exception(u"boom"); }

TEST_F(RealCompanies, AFailingStepLeavesTheVersionBeforeItStored) {
  Install(RepairedPlan({Company(u"ALFA", 498)}, 0));
  // The entry for 499 has no function and merely moves the version forward; 500 has one, and it
  // raises. This separates the last version reached from the one that failed.
  const TStepEntry steps[] = {{499}, {500, u"Failing", &FailingStep}};
  std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
  EXPECT_EQ(UpdateFailure(*company, steps),
            u"Villa við gagnabreytingu 500 - þín útgáfa er 498\n\nboom");
  company.reset();
  // The message names 498, the version the run started from, while the stored number is 499, the
  // last version completed. The next run therefore resumes at 500. The release stamp is already
  // that of the program despite the failure.
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 499);
  EXPECT_EQ(StoredStamp(*installation), IntToStr(GetVersionNumber()));
}

// The copy check only when a pending version needs the synchronisation, the lock only when a
// version is pending.
TEST_F(RealCompanies, TheDriverRefusesACompanyBeingCopiedOrLocked) {
  const std::vector<String> leftovers = {u"X.^^^"};
  CompanyPlan copied = Company(u"ALFA", 494);  // 495 needs the synchronisation
  copied.leftovers = leftovers;
  // BETA has the same leftover file as ALFA, but only 505 is pending and that needs no
  // synchronisation, so the copy check must not stop it.
  CompanyPlan copiedNoSync = Company(u"BETA", 504);
  copiedNoSync.leftovers = leftovers;
  Install(RepairedPlan({copied, copiedNoSync, Company(u"GAMMA", 498), Company(u"DELTA", 505)}));
  test::HeldResource gammaLock = test::HoldCompanyLock(installation->CompanyFolder(u"GAMMA"));
  // DELTA is already at 505 with nothing pending, so the update must pass although its lock is
  // held elsewhere. GAMMA, at 498, needs the lock and is refused.
  test::HeldResource deltaLock = test::HoldCompanyLock(installation->CompanyFolder(u"DELTA"));
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  struct Case {
    const char16_t* company;
    int32_t subVersionAfter;
    const char* failure;  // "" for none
    bool withCause = false;
  };
  for (const Case& c :
       {Case{u"ALFA", 494,
             "Verið er að afrita fyrirtækið ALFA eða gögn tengdum því. Ekki er "
             "hægt að halda áfram."},
        Case{u"BETA", 505, ""},
        Case{u"GAMMA", 498, "Einhver er að vinna í gagnabreytingu á þessu fyrirtæki.\n", true},
        Case{u"DELTA", 505, ""}}) {
    SCOPED_TRACE(ToUtf8(c.company));
    std::unique_ptr<TUpgradeCompany> company = Open(c.company);
    const String failure = UpdateFailure(*company, StepCatalogue());
    if (*c.failure == 0) {
      EXPECT_EQ(failure, String());
    } else {
      EXPECT_TRUE(failure.starts_with(FromUtf8(c.failure))) << ToUtf8(failure);
      if (c.withCause) {
        // The fixed text is only the start of the message for GAMMA; something has to follow it
        // that tells why the lock failed.
        EXPECT_GT(failure.size(), FromUtf8(c.failure).size()) << "no cause";
      }
    }
    company.reset();
    EXPECT_EQ(ControlNumbers(*installation, c.company).at(u"GE-DATAVERSIONCONTROL"),
              c.subVersionAfter);
  }
  SetLockRetryWait(previous);
}

TEST_F(RealCompanies, TheFirstPendingVersionSynchronisesTheCompanyWithItsTemplates) {
  CompanyPlan alfa = Company(u"ALFA", 494);
  alfa.synchronisationCases = true;  // ORPJHEAD missing, GECTRLU in an older format
  InstallationPlan plan = RepairedPlan({alfa});
  plan.tables.insert(plan.tables.end(), {u"ORPJHEAD", u"GECTRLU"});
  Install(plan);
  // As the company loop sets it before a full upgrade: older file formats are rebuilt too.
  const bool marker = std::exchange(FullUpgradeMarker, true);
  std::unique_ptr<TUpgradeCompany> company = Open(u"ALFA");
  // The expected version is read from the template file itself, so the test does not depend on a
  // particular format number.
  const uint8_t templateVersion =
      TableFileReader(installation->TemplateFolder() + u"GECTRLU.DAT").Stat().fileVersion;
  // Confirms the starting point: if the file already had the version of the template, the
  // comparison after the update would prove nothing.
  ASSERT_EQ(company->TableFileVersion(u"GECTRLU.DAT"), 0x70);

  // The list of steps is empty, so what happens here is the driver's own work: it synchronises the
  // files with the templates and still takes the sub-version from 494 to 505.
  EXPECT_EQ(UpdateFailure(*company, {}), String());
  EXPECT_EQ(company->TableFileVersion(u"GECTRLU.DAT"), templateVersion);
  company.reset();
  EXPECT_TRUE(FileExists(installation->CompanyFolder(u"ALFA") + u"ORPJHEAD.DAT"));
  EXPECT_EQ(ControlNumbers(*installation, u"ALFA").at(u"GE-DATAVERSIONCONTROL"), 505);
  TableFileReader versions(installation->CompanyTableFile(u"ALFA", u"GECTRLN"));
  EXPECT_EQ(versions.TryLock(1, u"GE-DATAVERSION"), 0) << "the lock outlived the call";
  FullUpgradeMarker = marker;
}

TEST_F(RealCompanies, SilentLogRunsTheRecoveryCheckOnTheStoredSubVersion) {
  CompanyPlan alfa = Company(u"ALFA", 498);
  // These three rows go into the recovery data of ALFA, and they are the 3 in brackets in the
  // expected log line.
  alfa.recovery = {{{u"APVEND", sample::NumberedRows(SampleTable(u"APVEND"), 3)}}};
  InstallationPlan plan = RepairedPlan({alfa});
  plan.tables.insert(plan.tables.end(), {u"APVEND", u"ARVCARD"});
  Install(plan);
  // The exit code is left unchecked; the evidence is the log, which must hold exactly one line.
  Run({u"-SILENTLOG"});
  StringList log;
  log.LoadFromFile(installation->RecoveryFolder(u"ALFA") + u"Recovery.log");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(ToUtf8(log.Lines()[0]), HasSubstr("Recordcount:0 [3]"));
}

// The real repairs and catalogue: a refused company is logged and the next one still runs.
TEST_F(RealCompanies, AFullRunGoesOnAfterAFailingCompany) {
  Install(FullPlan({Company(u"ALFA", std::nullopt), Company(u"BETA", 504)}, 0));
  // One refused company is enough for -1, even though BETA goes from 504 to 505 in the same run
  // and the release stamp is stored.
  EXPECT_EQ(Run({}), -1);
  EXPECT_THAT(ToUtf8(console.out),
              HasSubstr(" Update:ALFA Error:Lykilgildi fyrir undirgagnaútgáfu finnst ekki!\n"));
  EXPECT_THAT(ToUtf8(console.out), HasSubstr(" Update:BETA OK. "));
  EXPECT_EQ(ControlNumbers(*installation, u"BETA").at(u"GE-DATAVERSIONCONTROL"), 505);
  EXPECT_EQ(StoredStamp(*installation), IntToStr(GetVersionNumber()));
}

}  // namespace
}  // namespace brennic
