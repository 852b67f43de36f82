// One company of the upgrade over its company database. The version table lives on a second
// database with its own engine session, so that the company lock (a no-wait record lock on the
// "GE-DATAVERSION" row) never blocks the upgrade's own writes through the company database.
#include "upgrade/company_database_services.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/setting_rows.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table/table_stat_records.h"
#include "platform/filesystem.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"
#include "upgrade/data_update.h"
#include "upgrade/recovery_check.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/table_key_guard.h"
#include "upgrade/table_sync.h"
#include "upgrade/template_check.h"

namespace brennic {
namespace {

// Carries out the upgrade's company operations on one TvqDefaultDatabase, mostly by forwarding to
// it or to the free functions of the upgrade. The version row is found and locked through
// fVersionTable, so OpenVersionTable must come before those calls and before RecoveryCheck;
// storing it goes through fDatabase instead. Table checks are a bracket of their own:
// BeginTableChecks creates the guard, the check calls use it, and EndTableChecks frees it.
// TCompanyDatabaseServices at the end hands out one such object per company opened.
SettingKey VersionKey(int32_t id) { return {{u"Key", GetGeCtrlNumberKey(id)}}; }

class TCompanyDatabase : public TUpgradeCompany {
 public:
  explicit TCompanyDatabase(const TCompanyOpenParams& params);
  ~TCompanyDatabase() override;

  TvqDefaultDatabase& CompanyDatabase() override { return *fDatabase; }
  String CompanyName() override { return fDatabase->Company(); }
  int32_t GetGeCtrlNumber(int32_t id) override { return fDatabase->GetGeCtrlNumber(id); }
  void SetGeCtrlNumber(int32_t id, int32_t value) override {
    fDatabase->SetGeCtrlNumber(id, value);
  }
  int32_t GetSystemCtrlIntNumber(int32_t id) override {
    return fDatabase->GetSystemCtrlIntNumber(id);
  }
  void SetSystemCtrlIntNumber(int32_t id, int32_t value) override {
    fDatabase->SetSystemCtrlIntNumber(id, value);
  }
  void CloseDataSets(bool justCompanyTables) override {
    fDatabase->CloseDataSets(justCompanyTables);
  }
  void StartTransaction() override { fDatabase->StartTransaction(); }
  void Commit() override { fDatabase->Commit(); }
  void Rollback() override { fDatabase->Rollback(); }
  void MakeWritesDurable() override { MakePendingWritesDurable(); }

  void OpenVersionTable() override;
  // Frees the table only; fVersionDatabase stays, so a later OpenVersionTable uses the same
  // session again.
  void CloseVersionTable() override { fVersionTable.reset(); }
  String VersionTableFileName() override;
  std::optional<int32_t> FindVersionRow(int32_t id) override;
  bool StoreVersionRow(int32_t id, int32_t value) override;
  bool LockVersionRow(int32_t id) override;

  void RunSystemUpgrades() override;
  void RunCompanyRepairs() override;
  void RecoveryCheck() override;
  bool ConversionLeftoversExist() override {
    // The namespace must be written out here and in the calls below: inside the class the bare
    // name finds the member itself, not the free function.
    return brennic::ConversionLeftoversExist(fDatabase->Directory(), fDatabase->Company());
  }
  void SyncDatabaseTables(const String& fileMask, const TUpgradeHandlers& handlers) override;
  void RequireCompanyTables(const std::vector<String>& fileNames) override;
  void BeginTableChecks() override;
  void CheckTablesBeforeWrites(const std::vector<String>& fileNames) override {
    // Without a guard, that is outside BeginTableChecks and EndTableChecks, the names are passed
    // over and nothing is checked.
    if (!fKeyGuard) return;
    for (const String& name : fileNames) {
      fKeyGuard->CheckFile(*fDatabase, TableFolderOf(name, *fDatabase), name);
    }
  }
  void EndTableChecks() override { fKeyGuard.reset(); }
  void RaiseFoundTableDamage() override {
    // To be called before EndTableChecks: once the guard is freed, this returns without raising
    // anything.
    if (fKeyGuard) fKeyGuard->RaiseFoundDamage();
  }

  uint8_t TableFileVersion(const String& fileName) override;
  bool SetTableOwner(const String& fileName) override {
    return brennic::SetTableOwner(fileName, *fDatabase);
  }
  bool ClearTableOwner(const String& fileName) override {
    return brennic::ClearTableOwner(fileName, *fDatabase);
  }
  String ReadTestTable(const String& fileName) override {
    return brennic::ReadTestTable(fileName, *fDatabase);
  }
  void RebuildSingleTable(const String& fileName, bool checkVersion) override {
    brennic::RebuildSingleTable(fileName, *fDatabase, checkVersion);
  }
  // An empty result means that the table lies in the company's own folder. RequireCompanyTables
  // and the company loop's NamedSharedTables both rely on that meaning.
  String SharedTableFolder(const String& fileName) override {
    const String folder = TableFolderOf(fileName, *fDatabase);
    return folder == CompanyFolderOf(*fDatabase) ? String() : folder;
  }

 private:
  TvqTable& VersionTable();

  TRepairSettings fRepairSettings;
  std::unique_ptr<TvqDefaultDatabase> fDatabase;
  std::unique_ptr<TvqDefaultDatabase> fVersionDatabase;
  // Null while closed. It is made by fVersionDatabase, so it has to be freed before that database.
  std::unique_ptr<TTableGeControlNumbers> fVersionTable;
  std::unique_ptr<TTableKeyGuard> fKeyGuard;
};

TCompanyDatabase::TCompanyDatabase(const TCompanyOpenParams& params)
    : fRepairSettings(ReadRepairSettings(params.IniFileName, params.MenuPath)),
      fDatabase(std::make_unique<TvqDefaultDatabase>()) {
  // Set after the settings are read, so the caller's choice replaces whatever ReadRepairSettings
  // returned for it.
  fRepairSettings.CreateAdministrator = params.CreateAdministrator;
  fDatabase->SetDatabaseName(params.DatabaseName);
  fDatabase->SetDirectory(params.Directory);
  fDatabase->SetEmptyDirectory(params.EmptyDirectory);
  fDatabase->SetTableDefPath(params.TableDefPath);
  fDatabase->UserId = params.UserId;
  fDatabase->SetCompany(params.Company);
  fDatabase->SetCountryDependentCode(params.CountryDependentCode);
  fDatabase->SkipAfterTableOpen = params.SkipAfterTableOpen;
  // The steps and repairs that work on the thread's database must reach this company; the
  // database leaves the registry again when it is freed.
  RegisterThreadDatabase(fDatabase.get());
  // If the registry still answers with another database, steps that use the thread's database
  // would work on the wrong company, so opening stops here, before the connection is made.
  if (&ThreadDatabase() != fDatabase.get()) {
    throw Exception(u"Another company database is registered for this thread.");
  }
  fDatabase->SetConnected(true);
}

TCompanyDatabase::~TCompanyDatabase() {
  fKeyGuard.reset();
  // The lock and the second session go before the company database.
  fVersionTable.reset();
  fVersionDatabase.reset();
}

void TCompanyDatabase::OpenVersionTable() {
  if (!fVersionDatabase) fVersionDatabase = fDatabase->Factory(fDatabase->Company(), true);
  // The old table is freed before the new one is made, so the two are never open side by side.
  fVersionTable.reset();
  fVersionTable = fVersionDatabase->Factory<TTableGeControlNumbers>();
}

TvqTable& TCompanyDatabase::VersionTable() {
  // Calling too early, or after CloseVersionTable, ends in this message instead of a null
  // dereference.
  if (!fVersionTable) throw Exception(u"The version table is not open.");
  return *fVersionTable;
}

String TCompanyDatabase::VersionTableFileName() {
  return ExtractFileName(VersionTable().FileName());
}

// A missing row gives nullopt, which keeps it apart from a row whose stored number is 0.
std::optional<int32_t> TCompanyDatabase::FindVersionRow(int32_t id) {
  TvqTable& table = VersionTable();
  if (!FindSettingRow(table, VersionKey(id))) return std::nullopt;
  return SettingField(table, u"Number").GetAsInteger();
}

bool TCompanyDatabase::StoreVersionRow(int32_t id, int32_t value) {
  // Through the company database's own session, not the version database's: the stored version
  // commits with the step's transaction there.
  const std::unique_ptr<TTableGeControlNumbers> rows = fDatabase->Factory<TTableGeControlNumbers>();
  TvqTable& table = *rows;
  // A missing row is reported as false and not inserted; the caller has to deal with it.
  if (!FindSettingRow(table, VersionKey(id))) return false;
  table.Edit();
  try {
    SettingField(table, u"Number").SetAsInteger(value);
    table.Post();
  } catch (...) {
    // Ends the edit that was begun above before the original error goes on to the caller, whether
    // setting the field or posting failed.
    table.Cancel();
    throw;
  }
  return true;
}

bool TCompanyDatabase::LockVersionRow(int32_t id) {
  TvqTable& table = VersionTable();
  // The search comes first because it puts the table on the row that is to be locked; when there
  // is no such row, nothing is locked.
  if (!FindSettingRow(table, VersionKey(id))) return false;
  table.Lock(lmS_NOWAIT_LOCK);
  return true;
}

void TCompanyDatabase::RunSystemUpgrades() { brennic::RunSystemUpgrades(fRepairSettings); }

void TCompanyDatabase::RunCompanyRepairs() {
  brennic::RunCompanyRepairs(*fDatabase, fRepairSettings);
}

void TCompanyDatabase::RecoveryCheck() {
  // The sub-version as read at the start: the driver has not stored anything yet.
  const std::optional<int32_t> subVersion = FindVersionRow(kDataSubVersionId);
  // A company without the sub-version row is checked as sub-version 0.
  TRecoveryCheck(*fDatabase, subVersion.value_or(0)).RecoveryCheck();
}

void TCompanyDatabase::SyncDatabaseTables(const String& fileMask,
                                          const TUpgradeHandlers& handlers) {
  TSyncTablesParams params;
  params.HelperClass = fDatabase->HelperClass();
  params.Company = fDatabase->Company();
  // An EmptyDirectory of "D:\empty\" gives "D:\empty\Company\Default\" before ResolvePath is
  // applied. RequireCompanyTables builds the same folder, so the two must change together.
  params.TemplateFolder = IncludeTrailingPathDelimiter(
      ResolvePath(fDatabase->EmptyDirectory() + u"Company" + PathDelim + u"Default"));
  params.TargetFolder = CompanyFolderOf(*fDatabase);
  params.TableDefPath = fDatabase->TableDefPath();
  params.Handlers = handlers;
  params.FileMask = fileMask;
  params.SkipMissing = false;
  params.ForceCopy = false;
  // Gets the same folders and mask as the synchronisation and runs ahead of it, so an exception
  // raised here leaves before any table is synchronised.
  CheckSyncTemplates(params.TemplateFolder, params.TargetFolder, fileMask);
  brennic::SyncDatabaseTables(params);
}

void TCompanyDatabase::RequireCompanyTables(const std::vector<String>& fileNames) {
  std::vector<String> own;
  for (const String& name : fileNames) {
    // CheckCompanyTables is given the company's folder alone, so shared tables are left out. Of
    // two names, one with the shared folder "D:\data\" and one with an empty result, only the
    // second is passed on.
    if (SharedTableFolder(name).empty()) own.push_back(name);
  }
  CheckCompanyTables(
      IncludeTrailingPathDelimiter(
          ResolvePath(fDatabase->EmptyDirectory() + u"Company" + PathDelim + u"Default")),
      CompanyFolderOf(*fDatabase), own);
}

void TCompanyDatabase::BeginTableChecks() {
  // The old guard goes first: should closing the data sets throw, no guard is left and the checks
  // are simply off, rather than going on with earlier findings.
  fKeyGuard.reset();
  fDatabase->CloseDataSets(false);
  fKeyGuard = std::make_unique<TTableKeyGuard>(fDatabase->Company());
}

uint8_t TCompanyDatabase::TableFileVersion(const String& fileName) {
  String error;
  const uint8_t version = brennic::TableFileVersion(fileName, *fDatabase, error);
  // Turns the error text into an exception, so a returned version always comes from a call that
  // reported no error. ShowTableVersions catches it and lists the file as version 00.
  if (!error.empty()) throw Exception(error);
  return version;
}

}  // namespace

// The caller owns the company and must free it before opening the next one on the same thread, as
// ProcessCompany does, because the constructor refuses to work beside another registered database.
std::unique_ptr<TUpgradeCompany> TCompanyDatabaseServices::OpenCompany(
    const TCompanyOpenParams& params) {
  return std::make_unique<TCompanyDatabase>(params);
}

// Needs no open company: the run calls it once more at its end, after the companies have been
// released.
void TCompanyDatabaseServices::MakeWritesDurable() { MakePendingWritesDurable(); }

}  // namespace brennic
