// The upgrade driver's state machine, one call of RunDataUpdate per company:
//
//   tables guarded --- BeginTableChecks: from here on every table opened has its keys checked
//                      against its records before anything reads it; a damage fails the open
//   opened ----------- OpenVersionTable (the version database and table live for the call)
//   versions read ---- ReadDataVersions (data version >= 23, sub-version known)
//   release checked -- CheckNewerRelease: refuses before any repair writes, so that an older
//                      program never repairs data that a newer one has upgraded
//   repairs done ----- RunSystemUpgrades, RunCompanyRepairs, RecoveryCheck; a damage one of them
//                      met and swallowed is raised again here
//   up to date ------- sub-version >= 505: return
//   locked ----------- ConversionLeftoversExist refusal, ResyncVersionTable, LockCompanyForUpdate
//   version i -------- RunVersion: sync, step, StoreDataVersion(i), CloseDataSets
//
// Invariants: the stored sub-version is always the last version whose step completed (or
// swallowed its failure); the lock is held from LockCompanyForUpdate to the end of the call. The
// control-number file, which carries the lock and may have to be rebuilt alone, is synchronised
// before the lock is taken: once held, the lock is never given up for another program of the
// suite to take between our steps.
//
// Durability (writes outside a transaction may wait in the record manager's bundles, and after a
// crash a file keeps only a prefix of them, with no order across files): the sub-version of a
// step's version is durable only together with, or after, every write of that step.
// - Before a step runs, every pending write of the process is made durable (MakeWritesDurable),
//   so nothing of the synchronisation or of an earlier version waits behind it.
// - A step that runs in a transaction (its own, or the one the runner gives every step that does
//   no file work) stores its version and the release stamp inside it (RunCatalogueStep): the
//   step's writes and the stored version commit together, or neither does.
// - A step that works on files, or whose failure was swallowed and rolled back, has its writes
//   made durable first; then the version and the stamp are stored in a transaction of their own.
//   Such steps are safe to run again after a crash between the two.
// - A version without a step stores its version plainly: losing that write to a crash only
//   repeats a version that does nothing.
#include "upgrade/data_update.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "foundation/messages.h"
#include "foundation/program_version.h"
#include "platform/console.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/stop_request.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic {
namespace {

// Persistent: the versions whose steps need no table synchronisation.
constexpr std::array<int32_t, 47> kNoSyncVersions = {
    344, 362, 390, 391, 392, 393, 395, 410, 413, 414, 415, 416, 422, 434, 436, 437,
    438, 449, 452, 453, 461, 462, 465, 466, 467, 468, 469, 470, 472, 475, 476, 477,
    479, 480, 481, 486, 488, 492, 493, 496, 499, 500, 501, 502, 503, 504, 505};

const char16_t kVersionRowMissing[] = u"Lykilgildi fyrir gagnaútgáfu finnst ekki!";
const char16_t kSubVersionRowMissing[] = u"Lykilgildi fyrir undirgagnaútgáfu finnst ekki!";

// The key checks of the company's tables for the call, however it ends.
class TTableChecks {
 public:
  explicit TTableChecks(TUpgradeCompany& database) : fDatabase(database) {
    fDatabase.BeginTableChecks();
  }
  ~TTableChecks() { fDatabase.EndTableChecks(); }
  TTableChecks(const TTableChecks&) = delete;
  TTableChecks& operator=(const TTableChecks&) = delete;

 private:
  TUpgradeCompany& fDatabase;
};

// Closes the version table however the call ends.
class TVersionTableGuard {
 public:
  explicit TVersionTableGuard(TUpgradeCompany& database) : fDatabase(database) {
    fDatabase.OpenVersionTable();
  }
  ~TVersionTableGuard() {
    try {
      fDatabase.CloseVersionTable();
    } catch (...) {
      // Closing cannot undo anything; the call's own outcome stands.
    }
  }
  TVersionTableGuard(const TVersionTableGuard&) = delete;
  TVersionTableGuard& operator=(const TVersionTableGuard&) = delete;

 private:
  TUpgradeCompany& fDatabase;
};

void LockCompanyForUpdate(TUpgradeCompany& database) {
  bool found = false;
  try {
    found = database.LockVersionRow(kDataVersionId);
  } catch (const Exception& error) {
    throw Exception(FormatCatalogMessage(u"Einhver er að vinna í gagnabreytingu á þessu fyrirtæki.%s%s",
                                         {u"\n", error.Message()}, 3024364));
  }
  if (!found) throw Exception(FormatCatalogMessage(kVersionRowMissing, {}, 3024363));
}

class TDataUpdate {
 public:
  TDataUpdate(TUpgradeCompany& database, const TUpgradeHandlers& handlers,
              std::span<const TStepEntry> steps)
      : fDatabase(database), fHandlers(handlers), fSteps(steps) {}

  void Run(bool doRecoveryCheck);

 private:
  void ReadDataVersions();
  void CheckNewerRelease();
  bool SyncPending() const;
  // Runs work with its failures told as those of version.
  void InVersion(int32_t version, const std::function<void()>& work);
  void RunVersion(int32_t version, bool syncPending);
  void RunStepAndStore(const TStepEntry& entry, int32_t version);
  void ResyncVersionTable();
  void SyncCompanyTables(const String& fileMask);
  void StoreDataVersion(int32_t version);
  // The tables the steps from version on need, all there.
  void RequireStepTables(int32_t version);
  std::vector<String> StepTablesFrom(int32_t version) const;

  TUpgradeCompany& fDatabase;
  const TUpgradeHandlers& fHandlers;
  std::span<const TStepEntry> fSteps;
  int32_t fDataVersion = 0;
  int32_t fSubVersion = 0;
  bool fFullSyncDone = false;
  bool fStepTablesChecked = false;
};

void TDataUpdate::Run(bool doRecoveryCheck) {
  StopAtSafePoint();
  const TTableChecks tableChecks(fDatabase);
  TVersionTableGuard versionTable(fDatabase);
  ReadDataVersions();
  CheckNewerRelease();
  fDatabase.RunSystemUpgrades();
  fDatabase.RunCompanyRepairs();
  fDatabase.RaiseFoundTableDamage();
  if (doRecoveryCheck) fDatabase.RecoveryCheck();
  if (fSubVersion >= CurrentDataVersion()) return;
  const bool syncPending = SyncPending();
  if (syncPending && fDatabase.ConversionLeftoversExist()) {
    throw Exception(FormatCatalogMessage(
        u"Verið er að afrita fyrirtækið %s eða gögn tengdum því. Ekki er hægt að halda áfram.",
        {fDatabase.CompanyName()}, 3039742));
  }
  const int32_t firstVersion = std::max(kFirstStepVersion, fSubVersion + 1);
  if (syncPending) InVersion(firstVersion, [&] { ResyncVersionTable(); });
  LockCompanyForUpdate(fDatabase);
  for (int32_t version = firstVersion; version <= CurrentDataVersion(); ++version) {
    StopAtSafePoint();  // every earlier version is stored, nothing of this one has begun
    RunVersion(version, syncPending);
  }
}

void TDataUpdate::ReadDataVersions() {
  const std::optional<int32_t> dataVersion = fDatabase.FindVersionRow(kDataVersionId);
  if (!dataVersion) throw Exception(FormatCatalogMessage(kVersionRowMissing, {}, 3024357));
  fDataVersion = *dataVersion;
  if (fDataVersion < kOldestDataVersion) {
    throw Exception(FormatCatalogMessage(
        u"Þessi gögn eru of gömul til að hægt sé að vinna með þau.%sGagnaútgáfan þín er með númer "
        u"%s en þarf að vera %s.%sHafðu samband við vq.",
        {u"\n", IntToStr(fDataVersion), IntToStr(kOldestDataVersion), u"\n\n"}, 3024358));
  }
  const std::optional<int32_t> subVersion = fDatabase.FindVersionRow(kDataSubVersionId);
  if (!subVersion) throw Exception(FormatCatalogMessage(kSubVersionRowMissing, {}, 3024359));
  fSubVersion = *subVersion;
}

void TDataUpdate::CheckNewerRelease() {
  const int32_t stamp = fDatabase.GetSystemCtrlIntNumber(kReleaseStampId);
  if (GetVersionNumber() >= stamp) return;
  throw Exception(FormatCatalogMessage(
      u"Þín útgáfa hefur verið uppfærð með yngri útgáfu en núna er verið að keyra upp.%sÞín "
      u"útgáfa er \"%s\". Ekki hægt að halda áfram.",
      {u"\n", IntToStr(stamp)}, 3048189));
}

bool TDataUpdate::SyncPending() const {
  for (int32_t version = fSubVersion + 1; version <= CurrentDataVersion(); ++version) {
    if (!IsNoSyncVersion(version)) return true;
  }
  return false;
}

void TDataUpdate::InVersion(int32_t version, const std::function<void()>& work) {
  try {
    work();
  } catch (const Exception& error) {
    throw Exception(FormatCatalogMessage(u"Villa við gagnabreytingu %s - þín útgáfa er %s%s",
                                         {IntToStr(version), IntToStr(fSubVersion), u"\n\n"},
                                         3029506) +
                    error.Message());
  }
}

void TDataUpdate::RunVersion(int32_t version, bool syncPending) {
  InVersion(version, [&] {
    if (syncPending) {
      fDatabase.CloseDataSets(false);
      SyncCompanyTables(String());
    }
    RequireStepTables(version);
    const TStepEntry* entry = FindStep(fSteps, version);
    if (entry != nullptr && entry->Run != nullptr) {
      RunStepAndStore(*entry, version);
    } else {
      StoreDataVersion(version);
    }
    fDatabase.CloseDataSets(false);
  });
}

void TDataUpdate::RunStepAndStore(const TStepEntry& entry, int32_t version) {
  // Missing only when it was missing from the start: refused before the step writes anything.
  if (!fDatabase.FindVersionRow(kDataSubVersionId)) {
    throw Exception(FormatCatalogMessage(kSubVersionRowMissing, {}, 3024361));
  }
  fDatabase.MakeWritesDurable();
  // Without a transaction nothing of the step could be taken back: its tables first.
  if (entry.FileWork && !entry.OwnTransaction) {
    fDatabase.CheckTablesBeforeWrites(std::vector<String>(entry.Tables.begin(), entry.Tables.end()));
  }
  TStepContext context{version, fDatabase, fHandlers,
                       [](const String& line) { ConsoleWriteLine(line); }};
  if (RunCatalogueStep(entry, context, [&] { StoreDataVersion(version); })) return;
  fDatabase.MakeWritesDurable();
  fDatabase.StartTransaction();
  try {
    StoreDataVersion(version);
  } catch (...) {
    try {
      fDatabase.Rollback();
    } catch (...) {
      // The store's own failure is the one to report.
    }
    throw;
  }
  fDatabase.Commit();
}

// Before the lock is taken: a program of the suite that holds it has the file open, so a rebuild
// of the file fails instead of passing under it, and the lock then refuses the company.
void TDataUpdate::ResyncVersionTable() {
  const String versionFile = fDatabase.VersionTableFileName();
  fDatabase.CloseVersionTable();
  try {
    fDatabase.CloseDataSets(false);
    SyncCompanyTables(versionFile);
  } catch (...) {
    fDatabase.OpenVersionTable();
    throw;
  }
  fDatabase.OpenVersionTable();
}

void TDataUpdate::SyncCompanyTables(const String& fileMask) {
  if (fFullSyncDone) return;
  fFullSyncDone = fileMask.empty();
  fDatabase.SyncDatabaseTables(fileMask.empty() ? String(u".DAT") : fileMask, fHandlers);
}

std::vector<String> TDataUpdate::StepTablesFrom(int32_t version) const {
  std::vector<String> tables;
  for (const TStepEntry& entry : fSteps) {
    if (entry.Version < version || entry.Version > CurrentDataVersion()) continue;
    for (const char16_t* table : entry.Tables) tables.emplace_back(table);
  }
  return tables;
}

void TDataUpdate::RequireStepTables(int32_t version) {
  if (fStepTablesChecked) return;
  fStepTablesChecked = true;
  const std::vector<String> tables = StepTablesFrom(version);
  if (!tables.empty()) fDatabase.RequireCompanyTables(tables);
}

// A damage that the step met stops it here too, inside its transaction, whatever the step did
// with the error: a damaged table is no failure of the step's own.
void TDataUpdate::StoreDataVersion(int32_t version) {
  fDatabase.RaiseFoundTableDamage();
  if (!fDatabase.StoreVersionRow(kDataSubVersionId, version)) {
    throw Exception(FormatCatalogMessage(kSubVersionRowMissing, {}, 3024361));
  }
  fDatabase.SetSystemCtrlIntNumber(kReleaseStampId, GetVersionNumber());
}

}  // namespace

int32_t CurrentDataVersion() { return kLastStepVersion; }

bool IsNoSyncVersion(int32_t version) {
  return std::find(kNoSyncVersions.begin(), kNoSyncVersions.end(), version) !=
         kNoSyncVersions.end();
}

void RunDataUpdate(TUpgradeCompany& database, bool doRecoveryCheck, const TUpgradeHandlers& handlers) {
  RunDataUpdate(database, doRecoveryCheck, handlers, StepCatalogue());
}

void RunDataUpdate(TUpgradeCompany& database, bool doRecoveryCheck, const TUpgradeHandlers& handlers,
                   std::span<const TStepEntry> steps) {
  TDataUpdate(database, handlers, steps).Run(doRecoveryCheck);
}

void StoreSubVersionLocked(TUpgradeCompany& database, int32_t subVersion) {
  TVersionTableGuard versionTable(database);
  LockCompanyForUpdate(database);
  database.SetGeCtrlNumber(kDataSubVersionId, subVersion);
}

}  // namespace brennic
