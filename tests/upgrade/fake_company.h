// A company for the program and the driver without a company database: control numbers, version
// rows, the release stamp and the lock in memory, and every call written to a journal so that a
// test can check the order of the driver's work.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic::test {

struct FakeCompanyData {
  std::map<int32_t, int32_t> versionRows;  // on the version table
  std::map<int32_t, int32_t> ctrlNumbers;  // on the company database
  int32_t releaseStamp = 0;
  String lockHeldBy;  // non-empty: the lock fails with this text
  bool leftovers = false;
  std::set<int32_t> failingSteps;                 // Exception "step <v> failed"
  std::map<int32_t, int16_t> deviceFailures;      // step -> the record manager's status it meets
  std::set<int32_t> unbuiltSteps;                 // ENotBuiltYet
  bool failingCommit = false;                     // Commit raises "commit failed"
  std::map<String, String> readTestFailures;     // file -> the read test's message
  std::set<String> missingTables;                 // RequireCompanyTables raises on these
  std::vector<String> journal;
};

class FakeCompany : public TUpgradeCompany {
 public:
  FakeCompany(String name, FakeCompanyData& data) : fName(std::move(name)), fData(data) {}

  // The double has no company database: steps that need one cannot run over it.
  TvqDefaultDatabase& CompanyDatabase() override {
    throw ENotBuiltYet(u"The fake company has no company database.");
  }
  String CompanyName() override { return fName; }
  int32_t GetGeCtrlNumber(int32_t id) override;
  void SetGeCtrlNumber(int32_t id, int32_t value) override;
  int32_t GetSystemCtrlIntNumber(int32_t id) override;
  void SetSystemCtrlIntNumber(int32_t id, int32_t value) override;
  void CloseDataSets(bool justCompanyTables) override;
  // Version rows stored inside a transaction change only at its commit.
  void StartTransaction() override;
  void Commit() override;
  void Rollback() override;
  void MakeWritesDurable() override { Note(u"durable"); }
  void OpenVersionTable() override { Note(u"open"); }
  void CloseVersionTable() override { Note(u"close"); }
  String VersionTableFileName() override { return u"GECTRLN.DAT"; }
  std::optional<int32_t> FindVersionRow(int32_t id) override;
  bool StoreVersionRow(int32_t id, int32_t value) override;
  bool LockVersionRow(int32_t id) override;
  void RunSystemUpgrades() override { Note(u"system upgrades"); }
  void RunCompanyRepairs() override { Note(u"repairs"); }
  void RecoveryCheck() override { Note(u"recovery"); }
  bool ConversionLeftoversExist() override;
  void SyncDatabaseTables(const String& fileMask, const TUpgradeHandlers& handlers) override;
  void RequireCompanyTables(const std::vector<String>& fileNames) override;
  void BeginTableChecks() override {}
  void CheckTablesBeforeWrites(const std::vector<String>&) override { Note(u"check tables"); }
  void EndTableChecks() override {}
  void RaiseFoundTableDamage() override {}
  uint8_t TableFileVersion(const String& fileName) override;
  bool SetTableOwner(const String& fileName) override;
  bool ClearTableOwner(const String& fileName) override;
  String ReadTestTable(const String& fileName) override {
    Note(u"readtest " + fileName);
    return fData.readTestFailures.contains(fileName) ? fData.readTestFailures.at(fileName) : String();
  }
  void RebuildSingleTable(const String& fileName, bool checkVersion) override;

  // What a step of a test table does: journal it, or fail as the data says.
  void RunStep(int32_t version);

 private:
  void Note(const String& line) { fData.journal.push_back(line); }

  String fName;
  FakeCompanyData& fData;
  int fTransactionDepth = 0;
  std::map<int32_t, int32_t> fPendingRows;  // stored inside the open transaction
};

// A procedure for test step tables: FakeCompany::RunStep of the context's company.
void FakeStep(TStepContext& context);

// Opens FakeCompany objects over per-company data; an unknown company fails to open.
class FakeServices : public TUpgradeServices {
 public:
  std::map<String, FakeCompanyData> companies;
  std::vector<String> opened;
  std::unique_ptr<TUpgradeCompany> OpenCompany(const TCompanyOpenParams& params) override;
  // Raises durableFailure when it is not empty.
  void MakeWritesDurable() override;
  TCompanyOpenParams lastParams;
  String durableFailure;
  // MakeWritesDurable meets a read that the disk fails and the record manager gets over: the
  // call answers nothing of it.
  bool diskFailsAReadGotOver = false;
  int durableCalls = 0;
};

}  // namespace brennic::test
