// Where every folder of the installation lies, read from the program's ini file.
//
// Each path setting is a section named by its key, holding an ident per terminal name and the
// ident "DEFAULT"; a missing setting with a default gets that default written back under
// DEFAULT. Values may use %...% macros and may be written with "\" or "/"; they are stored with
// the platform delimiter and a closing delimiter. Drive letters, network shares and the hosted-
// share macros have no meaning on this system: a value that needs one is an error naming its key.
#pragma once

#include "platform/text.h"

namespace brennic {

class IniFile;

class TThePathsManager {
 public:
  // ExePath = the folder of the running program.
  TThePathsManager();
  // ExePath = the folder of programFile.
  explicit TThePathsManager(const String& programFile);

  // Reads every setting again. With checkDirectory, a missing data, system-data or template
  // folder is an error. Work, picture and hotel-view folders are created when missing. Every
  // error is thrown as Exception "<cause>\nSjá <ini file>".
  void Load(bool checkDirectory);

  const String& TerminalName() const { return fTerminalName; }
  void SetTerminalName(const String& name);  // stored upper-cased

  // DataPath with a closing delimiter + "Company/": the folder of one subfolder per company.
  String DataCompanyPath() const;
  // DocsPath with a closing delimiter + "Templates/".
  String DocsTemplatePath() const;

  String IniFileName;
  String ExePath;
  String DataPath;
  String ViewDescPath;
  String MaintWindPath;
  String TablePath;
  String LInputPath;
  String LViewPath;
  String MenuPath;
  String UserPath;
  String HlpPath;
  String BmpPath;
  String WorkPath;
  String DescPath;
  String EmailPath;
  String EDIPath;
  String ExternalJournalPath;
  String FormsPath;
  String GeneralFormsPath;  // no closing delimiter
  String DocsPath;
  String ReportsPath;
  String WebServiceDataPath;
  String WebServiceViewPath;
  String WebTotDataTablePath;
  bool PervasiveIDSClient = false;
  String POsDataPath;
  String PosViewDescPath;
  String GlobalDataPath;
  bool UseDataPathUserPrefix = false;
  String DataSystemPath;
  String DataEmptyDBPath;
  String PosDataSystemPath;
  String PosDataEmptyDBPath;
  String UpdatePath;
  String ResourcePath;
  String DllPath;
  String HotelViewDescriptionsPath;
  String NESUBLPath;  // no closing delimiter
  String VqExePath;
  String PSQLDefDatabaseName;  // kept exactly as written

 private:
  void ReadAll(IniFile& ini, bool checkDirectory);
  String ReadPathValue(IniFile& ini, const String& key, const String* fallback) const;
  String ReadPlainValue(const IniFile& ini, const String& key) const;
  String ExpandMacros(const String& key, const String& value) const;

  String fTerminalName;
};

// The process-wide instance, for the life of the program.
TThePathsManager& ThePathsManager();

}  // namespace brennic
