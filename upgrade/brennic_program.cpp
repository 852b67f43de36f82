// The command line and the run: ParseStartup, BrennicMain and the run log.
#include "upgrade/brennic_program.h"

#include <utility>

#include "db/owner_name_hash.h"
#include "documents/edoc/edocument_settings.h"
#include "engine/failed_reads.h"
#include "engine/lock_file.h"
#include "foundation/date_texts.h"
#include "foundation/installation_secrets.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/network_time.h"
#include "foundation/paths_manager.h"
#include "foundation/receivables_settings.h"
#include "foundation/selection_texts.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text_file.h"
#include "tables/ar/customer_copy.h"
#include "upgrade/command_switches.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/data_links.h"
#include "upgrade/data_update.h"
#include "upgrade/ini_file_check.h"
#include "upgrade/installation_lock.h"
#include "upgrade/program_console.h"
#include "upgrade/stop_request.h"
#include "upgrade/steps/step_catalogue.h"
#include "upgrade/usage.h"

namespace brennic {

bool FullUpgradeMarker = false;

namespace {

constexpr int32_t kMaxVersionsBack = 10;

String ReplaceAll(String text, const String& from, const String& to) {
  for (size_t at = text.find(from); at != String::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// One resolution for both the existence test and the paths manager: a bare name lies in the
// program's folder, anything with a folder part is taken as written (from the current folder).
String ResolveIniFileName(const String& name) {
  String path = NormalizeDelimiters(name);
  if (path.find(PathDelim) == String::npos) return ProgramDirectory() + path;
  if (path[0] != PathDelim) path = IncludeTrailingPathDelimiter(CurrentDirectory()) + path;
  return path;
}

}  // namespace

TBrennicProgram::TBrennicProgram(std::vector<String> args, TUpgradeServices& services,
                                 TProgramConsole& console, String programFileName)
    : fArgs(std::move(args)),
      fServices(services),
      fConsole(console),
      fProgramFileName(std::move(programFileName)) {}

TBrennicProgram::~TBrennicProgram() = default;

bool TBrennicProgram::ParseStartup() {
  if (fArgs.empty() || FindSwitch(fArgs, u"?")) return false;
  String iniName;
  if (!FindSwitch(fArgs, u"U", &iniName)) iniName = u"vq.ini";
  fIniFileName = ResolveIniFileName(iniName);
  // The paths manager writes its defaults back into the ini file: only a real one may be used.
  const TIniFileCheck check = CheckIniFile(fIniFileName);
  if (check.verdict != TIniFileCheck::Verdict::kUsable) {
    fConsole.WriteLine(check.message);
    fStartupRefused = check.verdict == TIniFileCheck::Verdict::kRefused;
    return false;
  }
  if (!FileExists(fIniFileName)) return false;

  TThePathsManager& paths = ThePathsManager();
  paths.IniFileName = fIniFileName;
  paths.ExePath = ExtractFilePath(fIniFileName);
  paths.Load(false);
  TheLocaleManager.SetRuntimeFormattingOptionsAsVQOptions();
  LoadNtpServers();
  SetMessageLogFallbackFolder(paths.ExePath);
  // The templates are only read, and their folder may be shared or read-only: no lock files there.
  engine::KeepLockFilesOutOf(NativePath(paths.DataEmptyDBPath));
  // The installation's settings (service hosts, passwords, the cipher key) lie beside the ini
  // file. Without the file, a step that needs one of them stops its company and names it; a file
  // that others may read stops the program.
  const String settingsFile = paths.ExePath + u"settings";
  if (FileExists(settingsFile)) {
    LoadInstallationSecrets(settingsFile);
    LoadReceivablesSettings(settingsFile);
    LoadEDocumentSettings(settingsFile);
    // Owner names are made with the installation's salt; a salt of the wrong form stops the
    // program here, and without one only the owner operations fail, naming it.
    if (!ReadSecretSetting(settingsFile, u"OwnerNameSalt").empty()) {
      LoadFixedSaltSetting(settingsFile);
    }
  }

  String target;
  if (!FindSwitch(fArgs, u"DataVersion", &target)) target = IntToStr(CurrentDataVersion());
  fState.TargetSubVersion = StrToInt(target);
  const int32_t value = fState.TargetSubVersion;
  if (value < kFirstStepVersion || value >= CurrentDataVersion()) return true;
  if (CurrentDataVersion() - value > kMaxVersionsBack) {
    throw Exception(Format(
        u"Ath: %s er of langt aftur. Forritið leyfir ekki meira en 10 gagnabreytingar.", {target}));
  }
  fState.SetVersionMode = true;
  return true;
}

int32_t TBrennicProgram::BrennicMain() {
  // No customer store of a step copies into another company: that company may not be in the new
  // layout yet, and its own steps make the same change.
  const CustomerCopyGuard noCustomerCopies;
  const int64_t failedReadsAtStart = engine::FailedDeviceReads();
  if (!ParseStartup()) {
    if (!fStartupRefused) {
      for (const String& line : UsageLines(fProgramFileName)) fConsole.WriteLine(line);
    }
    return -1;
  }
  if (!ReadModes()) return 0;
  fRunLog.Add(u"Start:" + FromAnsi(DateTimeToLocaleStr(false, Now())) + StartPathText() + u"    " +
              fState.FileList);
  fCompanySelection = std::make_unique<TSelectionEntryList>();
  ParseSelection(*fCompanySelection, ToAnsi(fState.CompanyFilter), kSelectionText, false, 0);
  if (!fState.PosValue.empty()) {
    fConsole.WriteLine(u"Virkar ekki");
    return 0;
  }
  if (!OwnFilesAreNoLinks()) return -1;
  // A file list that names no table stops the run before it writes anything but its log.
  const bool fileListNamesTables = FileListNamesTemplateTables();
  // Held until the run log is written; a second upgrader ends here, having written nothing.
  std::unique_ptr<TInstallationLock> installationLock;
  if (fileListNamesTables && WritesData()) {
    try {
      installationLock = std::make_unique<TInstallationLock>(ThePathsManager().DataPath);
    } catch (const Exception& e) {
      fConsole.WriteLine(e.Message());
      return -1;
    }
  }
  if (fileListNamesTables) {
    ProcessCompanies();
    MakeWritesDurableAtEnd();
    ReportReadsTheDiskFailed(failedReadsAtStart);
  }
  ReportTracedFailures(String());
  fRunLog.Add(u"End:" + FromAnsi(DateTimeToLocaleStr(false, Now())) + StartPathText());
  try {
    WriteRunLog();
  } catch (const Exception& e) {
    // The companies' work stands; only the record of it is missing, which the exit code says.
    fConsole.WriteError(u"Error:" + e.Message());
    return -1;
  }
  return fExitCode;
}

// Before anything is written: a link at one of the program's own files would have it write
// wherever the link leads (or leave its lock there), so the run ends with nothing written.
bool TBrennicProgram::OwnFilesAreNoLinks() {
  const TThePathsManager& paths = ThePathsManager();
  const String data = IncludeTrailingPathDelimiter(paths.DataPath);
  const String lockFolder = data + u".brennic" + PathDelim;
  try {
    CheckOwnFilesAreNoLinks({LogFileName(), data + u"vqCert.log", lockFolder,
                             lockFolder + u"upgrader.lck"},
                            paths.ExePath, data);
  } catch (const Exception& e) {
    fConsole.WriteLine(u"Error:" + e.Message());
    return false;
  }
  return true;
}

bool TBrennicProgram::WritesData() const {
  if (fState.InfoMode || fState.SystemInfoMode) return false;
  if (fState.SingleFileMode) return fState.SetOwner || fState.ClearOwner || !fState.ReadTest;
  return true;
}

// Steps 2 to 5 of the run: false ends the program with exit code 0 and no run log.
bool TBrennicProgram::ReadModes() {
  fState.CompanyFilter.clear();
  fState.InfoMode = FindSwitch(fArgs, u"INFO");
  fState.SystemInfoMode = FindSwitch(fArgs, u"SYSTEMINFO");
  fState.SilentLog = FindSwitch(fArgs, u"SILENTLOG");
  FindSwitch(fArgs, u"VQPOS", &fState.PosValue);
  String adminValue;
  fState.CreateAdministrator = FindSwitch(fArgs, u"CU_ADMIN", &adminValue) && adminValue.empty();
  String single;
  if (!fState.SystemInfoMode && FindSwitch(fArgs, u"O", &single)) {
    single = NormalizeDelimiters(single);
    const size_t delimiter = single.find(PathDelim);
    fState.CompanyFilter = single.substr(0, delimiter);
    fState.CompanyFilterAsGiven = fState.CompanyFilter;
    if (delimiter != String::npos) {
      fState.FileList = ChangeFileExt(single.substr(delimiter + 1, 255), String());
    }
    if (fState.CompanyFilter.empty() && !ConfirmAllCompanies()) return false;
    ReadSingleFileSwitches();
  } else {
    String filter;
    if (FindSwitch(fArgs, u"F", &filter)) {
      fState.CompanyFilterAsGiven = filter;
      fState.CompanyFilter = ReplaceAll(ReplaceAll(filter, u"..", u"*.."), u",", u"*,") + u"*";
    }
    String files;
    if (FindSwitch(fArgs, u"X", &files)) fState.FileList = UpperCase(files);
    FindSwitch(fArgs, u"V");
  }
  if (!fState.SingleFileMode &&
      (FindSwitch(fArgs, u"SO") || FindSwitch(fArgs, u"RT") || FindSwitch(fArgs, u"CV"))) {
    fConsole.WriteLine(u"Need -O with this paramerters");
    return false;
  }
  return true;
}

void TBrennicProgram::ReadSingleFileSwitches() {
  fState.SingleFileMode = true;
  if (fState.InfoMode) return;
  if (FindSwitch(fArgs, u"SO")) {
    fState.SetOwner = true;
  } else {
    fState.ClearOwner = FindSwitch(fArgs, u"CO");
  }
  fState.ReadTest = FindSwitch(fArgs, u"RT");
  fState.CheckVersion = FindSwitch(fArgs, u"CV");
}

bool TBrennicProgram::ConfirmAllCompanies() {
  fConsole.Write(u"All companys?(Y/N)");
  String answer;
  {
    const TSignalsEndTheProgram nothingWrittenYet;
    if (!fConsole.ReadLine(answer)) return false;
  }
  return UpperCase(answer) == u"Y";
}

void TBrennicProgram::LogLine(const String& text, bool appendToLast) {
  if (fState.SilentLog) return;
  if (appendToLast && fRunLog.Count() > 0) {
    fRunLog[fRunLog.Count() - 1] += text;
    fConsole.WriteLine(text);
  } else if (appendToLast) {
    fRunLog.Add(text);
    fConsole.WriteLine(text);
  } else {
    fRunLog.Add(text);
    fConsole.Write(text);
  }
}

String TBrennicProgram::LogFileName() const {
  return ExtractFilePath(fIniFileName) + ChangeFileExt(ExtractFileName(fProgramFileName), u".log");
}

String TBrennicProgram::StartPathText() const {
  return u" Path:" + ThePathsManager().DataCompanyPath();
}

// One rename replaces the file: a disk too full for the new lines keeps those of earlier runs.
void TBrennicProgram::WriteRunLog() const {
  const String fileName = LogFileName();
  StringList log;
  if (FileExists(fileName)) log.LoadFromFile(fileName);
  for (const String& line : fRunLog.Lines()) log.Add(line);
  if (const int error = ReplaceFileBytes(NativePath(fileName), ToUtf8(log.Text()))) {
    throw EInOutError(FileErrorMessage(u"Cannot write the run log", fileName, error));
  }
}

}  // namespace brennic
