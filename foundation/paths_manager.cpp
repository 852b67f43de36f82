#include "foundation/paths_manager.h"

#include <cctype>

#include "foundation/folder_helpers.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/process_identity.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

const String kDefaultIdent = u"DEFAULT";

// The hosted-share macros name hidden shares on the server of ExePath.
constexpr const char16_t* kHostedMacros[] = {
    u"%VQHOSTEDDATA%",   u"%VQHOSTEDUSER%",
    u"%VQHOSTEDDESC%",   u"%VQHOSTEDVIEWINI%",
    u"%VQHOSTEDMENU%",   u"%VQHOSTEDBMP%",
    u"%VQHOSTEDHLP%",    u"%VQHOSTEDWORK%",
    u"%VQHOSTEDFORMS%",  u"%VQHOSTEDMAIL%",
    u"%VQHOSTEDDOCS%",   u"%VQHOSTEDREPORTS%",
    u"%VQHOSTEDUPDATE%", u"%VQHOSTEDHOTELVIEWDESCRIPTIONS%"};

// Every occurrence of macro (any letter case) replaced by value.
String ReplaceMacro(const String& text, const String& macro, const String& value) {
  String result;
  const String upper = UpperCase(text);
  size_t from = 0;
  for (size_t at = upper.find(macro); at != String::npos; at = upper.find(macro, from)) {
    result += text.substr(from, at - from) + value;
    from = at + macro.size();
  }
  return result + text.substr(from);
}

[[noreturn]] void ThrowWindowsOnly(const String& key, const String& value, const String& what) {
  throw Exception(u"The setting " + key + u" holds \"" + value + u"\": " + what +
                  u" has no meaning on this system");
}

// Drive letters and network shares cannot be reached here.
void RejectWindowsPath(const String& key, const String& raw, const String& value) {
  const bool drive = value.size() >= 2 && value[1] == u':' && value[0] < 0x80 &&
                     std::isalpha(static_cast<unsigned char>(value[0]));
  if (drive) ThrowWindowsOnly(key, raw, u"a drive letter");
  if (value.starts_with(u"//")) ThrowWindowsOnly(key, raw, u"a network share");
}

// The leading character is kept; every doubled delimiter after it becomes one (pairs replaced
// once, left to right).
String CollapseDoubledDelimiters(const String& value) {
  if (value.empty()) return value;
  String result(1, value[0]);
  for (size_t i = 1; i < value.size(); ++i) {
    result.push_back(value[i]);
    if (value[i] == PathDelim && i + 1 < value.size() && value[i + 1] == PathDelim) ++i;
  }
  return result;
}

String AppendName(const String& folder, const String& name) {
  return AddPathDelimiter(folder, true) + name;
}

void CheckFolder(bool checkDirectory, const String& path, const char16_t* text, int32_t id) {
  if (checkDirectory && !DirectoryExists(path)) {
    throw Exception(FormatCatalogMessage(text, {path}, id));
  }
}

String CurrentMessage(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message();
  return FromUtf8(error.what());
}

}  // namespace

TThePathsManager::TThePathsManager() : ExePath(ProgramDirectory()) {}

TThePathsManager::TThePathsManager(const String& programFile)
    : ExePath(ExtractFilePath(NormalizeDelimiters(programFile))) {}

void TThePathsManager::SetTerminalName(const String& name) { fTerminalName = UpperCase(name); }

String TThePathsManager::DataCompanyPath() const {
  return AddPathDelimiter(DataPath, true) + u"Company" + PathDelim;
}

String TThePathsManager::DocsTemplatePath() const {
  return AddPathDelimiter(DocsPath, true) + u"Templates" + PathDelim;
}

String TThePathsManager::ReadPlainValue(const IniFile& ini, const String& key) const {
  String value;
  if (!fTerminalName.empty()) value = ini.ReadString(key, fTerminalName, String());
  if (value.empty()) value = ini.ReadString(key, kDefaultIdent, String());
  return value;
}

String TThePathsManager::ExpandMacros(const String& key, const String& value) const {
  String result = ReplaceMacro(value, u"%DEFAULTPATH%", ExePath);
  const String upper = UpperCase(result);
  for (const char16_t* macro : kHostedMacros) {
    if (upper.find(macro) != String::npos) {
      ThrowWindowsOnly(key, value, String(u"the macro ") + macro + u" (a hosted network share)");
    }
  }
  result = ReplaceMacro(result, u"%USERNAME%", GetWindowsUserName());
  result = ReplaceMacro(result, u"%APPDATA%", GetAppDataFolder());
  result = ReplaceMacro(result, u"%TEMP%", FromAnsi(GetEnvironmentVariableShort("TEMP")));
  return ReplaceMacro(result, u"%TMP%", FromAnsi(GetEnvironmentVariableShort("TMP")));
}

String TThePathsManager::ReadPathValue(IniFile& ini, const String& key,
                                       const String* fallback) const {
  String raw = ReadPlainValue(ini, key);
  if (raw.empty() && fallback != nullptr) {
    ini.WriteString(key, kDefaultIdent, AddPathDelimiter(*fallback, true));
    raw = *fallback;
  }
  const String value = AddPathDelimiter(NormalizeDelimiters(ExpandMacros(key, raw)), true);
  RejectWindowsPath(key, raw, value);
  return CollapseDoubledDelimiters(value);
}

void TThePathsManager::Load(bool checkDirectory) {
  // The message error log goes beside the ini file when the program folder is not writable.
  const String iniFolder = ExtractFilePath(IniFileName);
  SetMessageLogFallbackFolder(iniFolder.empty() ? CurrentDirectory() : iniFolder);
  try {
    IniFile ini(IniFileName);
    ReadAll(ini, checkDirectory);
  } catch (const std::exception& error) {
    throw Exception(
        FormatCatalogMessage(u"%s%sSjá %s", {CurrentMessage(error), u"\n", IniFileName}, 3023319));
  }
}

void TThePathsManager::ReadAll(IniFile& ini, bool checkDirectory) {
  auto path = [&](const String& key, const String& fallback) {
    return ReadPathValue(ini, key, &fallback);
  };
  auto pathNoDefault = [&](const String& key) { return ReadPathValue(ini, key, nullptr); };

  DataPath = path(u"DATAPATHS", ExePath + u"Data");
  CheckFolder(checkDirectory, DataPath, u"Gagnaslóðin:%s er ekki til", 3044084);
  DataSystemPath = path(u"DATASYSTEMPATHS", DataPath + u"system" + PathDelim);
  CheckFolder(checkDirectory, DataSystemPath, u"Kerfisgagnaslóðin:%s er ekki til", 3044085);
  DataEmptyDBPath = path(u"DATAEMPTYDBPATHS", DataSystemPath + u"emptyDB" + PathDelim);
  CheckFolder(checkDirectory, DataEmptyDBPath, u"Gagnaslóð fyrir nýjar töflur:%s er ekki til",
              3044086);
  ViewDescPath = path(u"VIEWPATHS", ExePath + u"Viewini");
  POsDataPath = path(u"POSDATAPATHS", ExePath + u"Data");
  PosViewDescPath = path(u"POSVIEWPATHS", ExePath + u"Viewini");
  PosDataSystemPath = path(u"POSDATASYSTEMPATHS", POsDataPath + u"system" + PathDelim);
  PosDataEmptyDBPath = path(u"POSDATAEMPTYDBPATHS", PosDataSystemPath + u"emptyDB" + PathDelim);
  MaintWindPath = path(u"MAINTWINDPATHS", ExePath + u"Viewini");
  TablePath = path(u"TABLEPATHS", ExePath + u"Viewini");
  LInputPath = path(u"LINEINPUTPATHS", ExePath + u"Viewini");
  LViewPath = path(u"LINEVIEWPATHS", ExePath + u"Viewini");
  MenuPath = path(u"MENUPATHS", ExePath + u"Menu");
  UserPath = path(u"USERPATHS", ExePath + u"User");
  HlpPath = path(u"HELPPATHS", ExePath + u"HLP");
  BmpPath = path(u"BMPPATHS", ExePath + u"BMP");
  WorkPath = path(u"WORKPATHS", ExePath + u"Work");
  DescPath = path(u"DESCPATHS", ExePath + u"Desc");
  ExternalJournalPath = pathNoDefault(u"EXTJOURNALPATHS");
  FormsPath = path(u"FORMSPATHS", ExePath + u"Forms");
  GeneralFormsPath = AppendName(FormsPath, u"[General]");
  ReportsPath = path(u"REPORTSPATHS", ExePath + u"Reports");
  UpdatePath = path(u"UPDATEPATHS", ExePath + u"Update");
  DocsPath = path(u"DocsPathS", ExePath + u"Docs");
  WebServiceDataPath = pathNoDefault(u"WEBDATATABLEPATH");
  WebTotDataTablePath = pathNoDefault(u"WEBTOTDATATABLEPATH");
  if (WebTotDataTablePath.empty()) WebTotDataTablePath = WebServiceDataPath;
  WebServiceViewPath = pathNoDefault(u"WEBVIEWPATH");
  if (!DirectoryExists(WorkPath)) EnsureFolder(WorkPath, true);
  if (!DirectoryExists(BmpPath)) EnsureFolder(BmpPath, true);
  PervasiveIDSClient = UpperCase(DataPath.substr(0, 5)) == u"PIDS:";
  GlobalDataPath = path(u"GLOBALDATAPATH", ExePath + u"Data");
  UseDataPathUserPrefix =
      UpperCase(ini.ReadString(u"PATHMODIFY", u"USEDATAPATHUSERPREFIX", String())) == u"Y";
  EmailPath = pathNoDefault(u"EMAILPATHS");
  ResourcePath = pathNoDefault(u"RESOURCEPATH");
  if (ResourcePath.empty()) ResourcePath = ExePath + u"Res" + PathDelim;
  VqExePath = pathNoDefault(u"VQEXEPATH");
  DllPath = pathNoDefault(u"DLLPATH");
  if (DllPath.empty()) DllPath = ExePath + u"Dll" + PathDelim;
  EDIPath = pathNoDefault(u"EDIPATHS");
  HotelViewDescriptionsPath =
      path(u"HotelViewDescriptions", DescPath + u"HotelRoomViewDescriptions");
  NESUBLPath = AppendName(GeneralFormsPath, u"NESUBL-2.0");
  PSQLDefDatabaseName = ReadPlainValue(ini, u"PSQLDEFDATABASENAME");
  if (ReadPlainValue(ini, u"DIALOGSTAYONTOP") == u"1") DialogStayOnTop = true;
  EnsureFolder(HotelViewDescriptionsPath, true);
}

TThePathsManager& ThePathsManager() {
  static TThePathsManager instance;
  return instance;
}

}  // namespace brennic
