// The company loop: one pass over the company folders, one action per company.
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "db/table_field_manager.h"
#include "db/table_registry.h"
#include "engine/failed_reads.h"
#include "foundation/date_texts.h"
#include "foundation/paths_manager.h"
#include "foundation/selection_texts.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "upgrade/brennic_program.h"
#include "upgrade/company_filter.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/data_links.h"
#include "upgrade/data_update.h"
#include "upgrade/documents_left_unread.h"
#include "upgrade/file_list_check.h"
#include "upgrade/program_console.h"
#include "upgrade/program_trace.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/run_notices.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/stop_request.h"

namespace brennic {
namespace {

constexpr size_t kMaxCompanyNameLength = 8;

String ElapsedText(TDateTime start) {
  return FromAnsi(DurationBetweenText(false, false, Now(), start));
}

String BaseName(const String& fileName) { return ChangeFileExt(fileName, String()); }

bool InSelection(const String& value, const TSelectionEntryList* selection) {
  const AnsiStr bytes = ToAnsi(value);
  return ValueInSelection(bytes.c_str(), selection);
}

TCompanyOpenParams CompanyOpenParams(const String& company) {
  const TThePathsManager& paths = ThePathsManager();
  TCompanyOpenParams params;
  params.DatabaseName = u"BrennicDB";
  params.Directory = IncludeTrailingPathDelimiter(paths.DataPath);
  params.EmptyDirectory = IncludeTrailingPathDelimiter(paths.DataEmptyDBPath);
  params.TableDefPath = IncludeTrailingPathDelimiter(paths.ViewDescPath) + u"DEFAULT" + PathDelim;
  params.UserId = u"admin";
  params.Company = company;
  params.CountryDependentCode = u"IS";
  params.SkipAfterTableOpen = true;
  params.IniFileName = paths.IniFileName;
  params.MenuPath = IncludeTrailingPathDelimiter(paths.MenuPath);
  return params;
}

}  // namespace

void TBrennicProgram::ProcessCompanies() {
  StartRunNotices();
  LinkGlobalTableFieldManager(ThePathsManager().DataPath);
  // A run that only reads leaves the dictionary as it found it, without the key it would add.
  if (TTableFieldManager* dictionary = GlobalTableFieldManager()) {
    dictionary->SetReadOnly(!WritesData());
  }
  fFileSelection = std::make_unique<TSelectionEntryList>();
  ParseSelection(*fFileSelection, ToAnsi(fState.FileList), kSelectionText, false, 0);

  const String companies = ThePathsManager().DataCompanyPath();
  bool anyCompanyMatched = false;
  for (const DirEntry& entry : ListDirectory(companies, u"*.", EntryKind::Directories)) {
    if (StopRequested()) {
      ReportStop();
      return;
    }
    if (!CompanyInSelection(entry.name, fCompanySelection.get())) continue;
    if (entry.name.size() > kMaxCompanyNameLength) continue;
    anyCompanyMatched = true;
    if (!FileExists(companies + entry.name + PathDelim + u"GECOMP.DAT")) {
      fRunLog.Add(u" Skipped:" + entry.name);
      continue;
    }
    ProcessCompany(entry.name);
    if (fStopped) return;
    for (const String& notice : TakeRunNotices()) {
      LogLine(u" Note:" + notice, false);
      LogLine(String(), true);
    }
    if (fState.SystemInfoMode) break;
  }
  // A mistyped company is not a run that did nothing wrong: a script must learn of it.
  if (!anyCompanyMatched && !fState.CompanyFilter.empty()) {
    ReportRunError(u"Error:No company folder in " + companies + u" matches \"" +
                   fState.CompanyFilterAsGiven + u"\".");
  }
}

// -X's names must be tables of the company template that the synchronisation takes, by the rule
// the synchronisation's filter applies; -O's file part is checked per company. -INFO's selection
// keeps its patterns: it writes nothing.
bool TBrennicProgram::FileListNamesTemplateTables() {
  if (fState.SingleFileMode || fState.InfoMode || fState.SystemInfoMode ||
      fState.FileList.empty()) {
    return true;
  }
  const String templates = IncludeTrailingPathDelimiter(ThePathsManager().DataEmptyDBPath) +
                           u"Company" + PathDelim + u"Default" + PathDelim;
  // Read-only until the run decides what it writes: the check only asks which tables it knows.
  LinkGlobalTableFieldManager(ThePathsManager().DataPath);
  if (TTableFieldManager* dictionary = GlobalTableFieldManager()) dictionary->SetReadOnly(true);
  const std::optional<String> entry = FileListEntryNamingNoTable(fState.FileList, templates);
  if (!entry) return true;
  ReportRunError(u"Error:-X names \"" + *entry + u"\", which is no table of the company template " +
                 templates + u" that the synchronisation takes (one the registry and the "
                 u"dictionary know, whose name does not begin with RE): -X takes table names "
                 u"without their extension, such as -X:ARCUST,APVEND; no company was visited.");
  return false;
}

void TBrennicProgram::ReportRunError(const String& text) {
  LogLine(text, false);
  LogLine(String(), true);
  if (fState.SilentLog) fConsole.WriteError(text);
  fExitCode = -1;
}

void TBrennicProgram::ProcessCompany(const String& name) {
  if (fState.SystemInfoMode) {
    LogLine(u" System:vqVersion:", false);
  } else if (fState.InfoMode) {
    LogLine(name + String(name.size() < 8 ? 8 - name.size() : 0, u' ') + u" GE-DATAVERSIONCONTROL:",
            false);
  } else {
    LogLine(u" Update:" + name + u" ", false);
  }
  String failure;
  try {
    // Before the company is opened: opening it already writes.
    CheckLinksStayInsideData(ThePathsManager().DataCompanyPath() + name, ThePathsManager().DataPath);
    TCompanyOpenParams params = CompanyOpenParams(name);
    params.CreateAdministrator = fState.CreateAdministrator;
    std::unique_ptr<TUpgradeCompany> company = fServices.OpenCompany(params);
    RunCompanyAction(*company, name);
    company.reset();  // a close that fails reaches only the trace: told with the company
    ReportTracedFailures(String());
    return;
  } catch (const EStopRequested&) {
    ReportStop();
    ReportTracedFailures(String());
    return;
  } catch (const Exception& error) {
    failure = error.Message();
  } catch (const std::exception& error) {
    failure = FromUtf8(error.what());
  }
  // The company is released by now. -SILENTLOG keeps the console and the log quiet, so the
  // error then goes to standard error, where it is never lost; otherwise the company's line says it.
  LogLine(u"Error:" + failure, true);
  if (fState.SilentLog) fConsole.WriteError(u"Error:" + name + u": " + failure);
  fExitCode = -1;
  ReportTracedFailures(failure);
}

void TBrennicProgram::ReportTracedFailures(const String& told) {
  for (String failure : TakeTracedFailures()) {
    // A redo log's refusal is also the message of the open that met it: "Record manager: " and
    // the refusal.
    const size_t tag = failure.find(u": ");
    const String text = tag == String::npos ? failure : failure.substr(tag + 2);
    if (!told.empty() && told.find(text) != String::npos) continue;
    std::replace(failure.begin(), failure.end(), u'\n', u' ');
    std::erase(failure, u'\r');
    ReportRunError(u"Error:" + failure);
  }
}

// The run log gets its own line, even with -SILENTLOG; on the console the line also ends the
// line of the company that was stopped.
void TBrennicProgram::ReportStop() {
  if (fStopped) return;
  fStopped = true;
  fExitCode = -1;
  const String text = Format(
      u"Stopped by %s: the work done so far is kept; run the program again to finish the rest.",
      {String(StopSignalName(StopSignal()))});
  fRunLog.Add(u" " + text);
  if (fState.SilentLog) {
    fConsole.WriteError(text);
  } else {
    fConsole.WriteLine(text);
  }
}

// What the companies left waiting outside a transaction goes to the disk before "End:"; a write
// that cannot be kept fails the run instead of being lost at exit without a word.
void TBrennicProgram::MakeWritesDurableAtEnd() {
  try {
    fServices.MakeWritesDurable();
  } catch (const Exception& error) {
    ReportEndError(u"Error:" + error.Message());
  }
}

// The record manager gets over a read that the disk failed inside a commit (it commits the
// writes again from what it kept), so no call of the run answered an error; but the disk did
// fail, and a run that met that must not end as if it had not.
void TBrennicProgram::ReportReadsTheDiskFailed(int64_t failedReadsAtStart) {
  if (fExitCode != 0 || engine::FailedDeviceReads() == failedReadsAtStart) return;
  ReportEndError(
      u"Error:The disk failed a read during this run. Every write that was made is kept, but the "
      u"disk should be checked before the next run.");
}

void TBrennicProgram::ReportEndError(const String& line) {
  if (!fState.SilentLog) {
    fRunLog.Add(line);
    fConsole.WriteLine(line);
  }
  fConsole.WriteError(line);
  fExitCode = -1;
}

void TBrennicProgram::RunCompanyAction(TUpgradeCompany& company, const String& name) {
  if (fState.SystemInfoMode) {
    LogLine(IntToStr(company.GetSystemCtrlIntNumber(kReleaseStampId)), true);
    return;
  }
  const TDateTime start = Now();
  if (fState.InfoMode) {
    ShowTableVersions(company, name);
    return;
  }
  if (fState.SingleFileMode) {
    RunSingleFileActions(company, name);
  } else if (fState.SetVersionMode && fState.TargetSubVersion >= 0) {
    LogLine(Format(u"Change GE-DATAVERSION from: %s to %s",
                   {IntToStr(company.GetGeCtrlNumber(kDataSubVersionId)),
                    IntToStr(fState.TargetSubVersion)}),
            false);
    StoreSubVersionLocked(company, fState.TargetSubVersion);
  } else {
    FullUpgradeMarker = true;
    TakeDocumentsLeftUnread();  // another company's, had it failed
    company.CloseDataSets(true);
    TUpgradeHandlers handlers;
    handlers.OnValidateFile = [this](const String& fileName) {
      return SyncValidFileName(fileName);
    };
    RunDataUpdate(company, fState.SilentLog, handlers);
  }
  // "OK." only for work that is on the disk.
  company.MakeWritesDurable();
  const int32_t leftUnread = TakeDocumentsLeftUnread();
  LogLine(u"OK. " + ElapsedText(start) +
              (leftUnread == 0
                   ? String()
                   : Format(u" %d stored e-documents the reader refuses were left as they are "
                            u"(see the notes below).",
                            {leftUnread})),
          true);
}

void TBrennicProgram::ShowTableVersions(TUpgradeCompany& company, const String& name) {
  LogLine(IntToStr(company.GetGeCtrlNumber(kDataSubVersionId)), true);
  for (const String& file : SelectedTableFiles(name)) {
    uint8_t version = 0;
    try {
      version = company.TableFileVersion(UpperCase(file));
    } catch (const Exception& error) {
      // An unreadable file is shown with its error and version 00; the company goes on.
      LogLine(error.Message(), true);
    }
    LogLine(u" FileVersion: " + IntToHex(version, 2) + u" " + file, true);
  }
}

void TBrennicProgram::RunSingleFileActions(TUpgradeCompany& company, const String& name) {
  std::vector<String> files = SelectedTableFiles(name);
  if (!fState.SetOwner && !fState.ClearOwner) {
    const std::vector<String> shared = NamedSharedTables(company, files);
    files.insert(files.end(), shared.begin(), shared.end());
  }
  // A named table that is not there is an error, never "OK." for work that did not run.
  if (files.empty() && !fState.FileList.empty()) {
    throw Exception(u"No table file of " + name + u" matches \"" + fState.FileList + u"\".");
  }
  company.CloseDataSets(true);
  LogLine(String(), true);
  for (const String& file : files) {
    StopAtSafePoint();
    const TDateTime start = Now();
    const String upper = UpperCase(file);
    const String line = (fState.ReadTest ? u" Readtest:" : u" Update:") + file + u" ";
    LogLine(line, false);
    if (fState.SetOwner || fState.ClearOwner) {
      const bool changed =
          fState.SetOwner ? company.SetTableOwner(upper) : company.ClearTableOwner(upper);
      if (!changed) {
        // Wipes the file's console line: an owner left as it was is not an error.
        LogLine(String(line.size(), u'\b'), false);
        continue;
      }
    } else if (fState.ReadTest) {
      // A failed read test is a failed company: its message stays behind the file's line.
      const String failure = company.ReadTestTable(upper);
      if (!failure.empty()) {
        LogLine(failure, true);
        fExitCode = -1;
        continue;
      }
    } else {
      try {
        company.RebuildSingleTable(upper, fState.CheckVersion);
      } catch (const ENoTemplate& error) {
        // Nothing was done: never "OK.", and the other files still get their rebuild.
        LogLine(error.Message(), true);
        fExitCode = -1;
        continue;
      }
    }
    LogLine(u"OK. " + ElapsedText(start), true);
  }
}

// The "*.dat" files of the company folder whose base name is in the file selection and which the
// dictionary knows.
std::vector<String> TBrennicProgram::SelectedTableFiles(const String& company) const {
  std::vector<String> files;
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  const String folder = ThePathsManager().DataCompanyPath() + company + PathDelim;
  for (const DirEntry& entry : ListDirectory(folder, u"*.dat", EntryKind::Files)) {
    if (!InSelection(BaseName(entry.name), fFileSelection.get())) continue;
    if (dictionary == nullptr || !dictionary->TableExists(entry.name)) continue;
    files.push_back(entry.name);
  }
  return files;
}

std::vector<String> TBrennicProgram::NamedSharedTables(
    TUpgradeCompany& company, const std::vector<String>& companyFiles) const {
  std::vector<String> files;
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  for (const String& entry : FileListEntries(fState.FileList)) {
    const String piece = UpperCase(entry);
    // A range or a wildcard names no table of its own.
    if (piece.empty() || piece.find_first_of(u".*?") != String::npos) continue;
    const String file = piece + u".DAT";
    const bool listed = std::any_of(companyFiles.begin(), companyFiles.end(),
                                    [&](const String& f) { return UpperCase(f) == file; });
    if (listed || FileNameToTableId(file) == 0) continue;
    if (dictionary == nullptr || !dictionary->TableExists(file)) continue;
    const String folder = company.SharedTableFolder(file);
    if (!folder.empty() && FileExists(ResolvePath(folder + file))) files.push_back(file);
  }
  return files;
}

bool TBrennicProgram::SyncValidFileName(const String& fileName) const {
  if (!SyncTakesTable(fileName)) return false;
  // A plain substring test: ARCUST also passes when the list holds ARCUST2. The list is upper
  // case, so the name is too.
  return fState.FileList.empty() ||
         fState.FileList.find(UpperCase(BaseName(ExtractFileName(fileName)))) != String::npos;
}

}  // namespace brennic
