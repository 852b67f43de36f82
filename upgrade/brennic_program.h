// The brennic program: the command line, one mode for the whole run, the company loop, the
// console and run-log lines, and the exit code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/string_list.h"
#include "platform/text.h"

namespace brennic {

class TProgramConsole;
class TUpgradeServices;
struct TSelectionEntryRec;

// Set once from the command line, read by the company loop.
struct TRunState {
  bool InfoMode = false;
  bool SystemInfoMode = false;
  bool SilentLog = false;
  bool SingleFileMode = false;
  bool SetOwner = false;
  bool ClearOwner = false;
  bool ReadTest = false;
  bool CheckVersion = false;
  bool SetVersionMode = false;
  bool CreateAdministrator = false;  // -CU_ADMIN, written without a value
  int32_t TargetSubVersion = -1;
  String CompanyFilter;
  String CompanyFilterAsGiven;  // the -F or -O company part as the user wrote it, for messages
  String FileList;
  String PosValue;
};

// Set before each full upgrade and never cleared; read by the table synchronisation.
extern bool FullUpgradeMarker;

class TBrennicProgram {
 public:
  // programFileName: the program's own file name (the usage text and the log file's name).
  TBrennicProgram(std::vector<String> args, TUpgradeServices& services, TProgramConsole& console,
                  String programFileName);
  ~TBrennicProgram();

  // The process exit code (-1 for usage, failed companies, a run stopped by SIGINT or SIGTERM
  // and a run log that cannot be written). A -DataVersion that is not a whole number or too far
  // back raises, before any company.
  int32_t BrennicMain();
  // False: show the usage text (unless the ini file named was refused, which it says itself).
  bool ParseStartup();
  void LogLine(const String& text, bool appendToLast);
  String LogFileName() const;
  void ProcessCompanies();
  // The table-file filter of the synchronisation.
  bool SyncValidFileName(const String& fileName) const;

  const TRunState& State() const { return fState; }
  const StringList& RunLog() const { return fRunLog; }

 private:
  bool ReadModes();
  // Every mode but the information and read-test ones.
  bool WritesData() const;
  bool OwnFilesAreNoLinks();
  void ReadSingleFileSwitches();
  bool ConfirmAllCompanies();
  void WriteRunLog() const;
  void ProcessCompany(const String& name);
  // False after reporting a name of -X that is no table of the company template.
  bool FileListNamesTemplateTables();
  // An error of the run outside any company: its own line, exit code -1.
  void ReportRunError(const String& text);
  // A stop requested by a signal: the line that says so, once, and exit code -1.
  void ReportStop();
  void MakeWritesDurableAtEnd();
  // Exit code -1 when the disk failed a read since failedReadsAtStart, even one the record
  // manager got over.
  void ReportReadsTheDiskFailed(int64_t failedReadsAtStart);
  // A line of the run's end: the run log and the console (unless silent), standard error, and
  // exit code -1.
  void ReportEndError(const String& line);
  // The failures that reached only the trace since the last report (a database that could not
  // close, say), each on a line of its own with exit code -1, unless told already: told, the
  // error the run gave for them.
  void ReportTracedFailures(const String& told);
  void RunCompanyAction(class TUpgradeCompany& company, const String& name);
  void ShowTableVersions(TUpgradeCompany& company, const String& name);
  void RunSingleFileActions(TUpgradeCompany& company, const String& name);
  std::vector<String> SelectedTableFiles(const String& companyFolder) const;
  // The tables the -O file list names one by one that the company's classes keep outside its
  // folder (the shared tables of COMMON): rebuilt and read-tested as the company's own are.
  std::vector<String> NamedSharedTables(TUpgradeCompany& company,
                                        const std::vector<String>& companyFiles) const;
  String StartPathText() const;

  std::vector<String> fArgs;
  TUpgradeServices& fServices;
  TProgramConsole& fConsole;
  String fProgramFileName;
  String fIniFileName;
  TRunState fState;
  StringList fRunLog;
  int32_t fExitCode = 0;
  bool fStopped = false;
  bool fStartupRefused = false;  // a named ini file that is none: no usage text either
  std::unique_ptr<std::vector<TSelectionEntryRec>> fCompanySelection;
  std::unique_ptr<std::vector<TSelectionEntryRec>> fFileSelection;
};

}  // namespace brennic
