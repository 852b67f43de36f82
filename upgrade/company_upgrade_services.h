// What the program and the upgrade driver need of one company's data: the company database, the
// version rows and the company lock on a second database of the same company, the repairs, the
// table synchronisation and the single-table operations. The program reaches all of it through
// TUpgradeServices, so that the loop and the driver run over a test double as well.
//
// The default services open each company as a company database (company_database_services.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/cannot_run_errors.h"
#include "platform/text.h"
#include "upgrade/progress_handlers.h"

namespace brennic {

class TvqDefaultDatabase;

// How the company loop opens a company database.
struct TCompanyOpenParams {
  String DatabaseName;    // "BrennicDB"
  String Directory;       // data path, closing delimiter
  String EmptyDirectory;  // empty-database path, closing delimiter
  String TableDefPath;    // view path + "DEFAULT/"
  String UserId;          // "admin"
  String Company;         // the company folder's name
  String CountryDependentCode;  // "IS"
  bool SkipAfterTableOpen = true;
  // For the repairs: -CU_ADMIN, the ini file (course hosts) and the menu folder.
  bool CreateAdministrator = false;
  String IniFileName;
  String MenuPath;  // closing delimiter
};

// One open company. Released by destroying it (the version database and table with it).
class TUpgradeCompany {
 public:
  virtual ~TUpgradeCompany() = default;

  // The company database.
  virtual TvqDefaultDatabase& CompanyDatabase() = 0;
  virtual String CompanyName() = 0;
  virtual int32_t GetGeCtrlNumber(int32_t id) = 0;
  virtual void SetGeCtrlNumber(int32_t id, int32_t value) = 0;
  virtual int32_t GetSystemCtrlIntNumber(int32_t id) = 0;
  virtual void SetSystemCtrlIntNumber(int32_t id, int32_t value) = 0;
  virtual void CloseDataSets(bool justCompanyTables) = 0;
  // Makes every write of this process that waits outside a transaction durable; raises when one
  // cannot be kept (a full disk, an I/O error).
  virtual void MakeWritesDurable() = 0;
  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;

  // The version table: the control-number table on a second database of the same company, made
  // by the company database's Factory. Closing it releases the company lock.
  virtual void OpenVersionTable() = 0;
  virtual void CloseVersionTable() = 0;
  virtual String VersionTableFileName() = 0;
  // The Number of the row of a control-number id (index 1); nullopt when the row is missing.
  virtual std::optional<int32_t> FindVersionRow(int32_t id) = 0;
  // Edits and posts the row's Number through the company database, so that the write belongs to
  // the transaction open there; false when the row is missing.
  virtual bool StoreVersionRow(int32_t id, int32_t value) = 0;
  // A no-wait record lock on the row through the version database's own session; false when the
  // row is missing, an Exception with the lock's error text when another holder has it.
  virtual bool LockVersionRow(int32_t id) = 0;

  // Repairs that do not depend on the sub-version, the recovery check, the synchronisation.
  virtual void RunSystemUpgrades() = 0;
  // ApplyYearFixes, FixApprovalNumbering, CopyFarmLinksToNewYear, ImportChangedMainMenu and
  // SeedPackagingReferences, in this order.
  virtual void RunCompanyRepairs() = 0;
  virtual void RecoveryCheck() = 0;
  virtual bool ConversionLeftoversExist() = 0;
  // Every company table file whose name ends in fileMask (".DAT": all) against its template.
  virtual void SyncDatabaseTables(const String& fileMask, const TUpgradeHandlers& handlers) = 0;
  // Raises an Exception naming the first of the table files (letter case aside) kept in the
  // company folder that the folder lacks; the shared tables of COMMON and SYSTEM are not asked.
  virtual void RequireCompanyTables(const std::vector<String>& fileNames) = 0;
  // From BeginTableChecks to EndTableChecks every table the company's work opens, before
  // anything reads it, has each of its keys checked against its records (TTableKeyGuard); a
  // damage fails the open with an EDamagedTable. Begin closes the open datasets first, so that
  // nothing is used that opened before. RaiseFoundTableDamage raises the first damage found
  // again, however the work that met it dealt with it.
  virtual void BeginTableChecks() = 0;
  // The key check of each of the table files (the company's own, SYSTEM's or COMMON's, where
  // their classes keep them) that is there, now: a step that works without a transaction has its
  // tables checked before its first write.
  virtual void CheckTablesBeforeWrites(const std::vector<String>& fileNames) = 0;
  virtual void EndTableChecks() = 0;
  virtual void RaiseFoundTableDamage() = 0;

  // Single-table operations on an upper-cased file name of the company folder. TableFileVersion
  // raises an Exception with the failure's message when the file cannot be read.
  virtual uint8_t TableFileVersion(const String& fileName) = 0;
  virtual bool SetTableOwner(const String& fileName) = 0;
  virtual bool ClearTableOwner(const String& fileName) = 0;
  // Opened read-only; empty when every record was read, else the error's message.
  virtual String ReadTestTable(const String& fileName) = 0;
  virtual void RebuildSingleTable(const String& fileName, bool checkVersion) = 0;
  // The folder (closing delimiter) where the table's class keeps the file; empty when that is the
  // company folder.
  virtual String SharedTableFolder(const String& fileName) {
    (void)fileName;
    return String();
  }
};

class TUpgradeServices {
 public:
  virtual ~TUpgradeServices() = default;
  // Creates and connects the company database; raises when it cannot.
  virtual std::unique_ptr<TUpgradeCompany> OpenCompany(const TCompanyOpenParams& params) = 0;
  // As TUpgradeCompany::MakeWritesDurable, once no company is open.
  virtual void MakeWritesDurable() = 0;
};

TUpgradeServices& DefaultUpgradeServices();

}  // namespace brennic
