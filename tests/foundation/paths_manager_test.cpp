#include "foundation/paths_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/message_dialogs.h"
#include "foundation/process_identity.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::TempDir;
using test::WriteBytes;

// A program folder with an ini file and the three data folders the check insists on.
class PathsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ForceDirectories(dir.File(u"Data/system/emptyDB"));
    DialogStayOnTop = false;
  }
  void TearDown() override { DialogStayOnTop = false; }

  String Ini() const { return dir.File(u"vq.ini"); }
  void WriteIni(const std::string& text) { WriteBytes(Ini(), text); }
  TThePathsManager Manager() {
    TThePathsManager manager(dir.File(u"brennic"));
    manager.IniFileName = Ini();
    return manager;
  }
  // The message of Load's error, "" when it loads.
  String LoadError(TThePathsManager& manager, bool check) {
    try {
      manager.Load(check);
      return {};
    } catch (const Exception& e) {
      return e.Message();
    }
  }

  TempDir dir;
};

TEST_F(PathsManagerTest, SampleInstallationThroughThePathsManager) {
  ForceDirectories(dir.File(u"Viewini"));
  ForceDirectories(dir.File(u"Menu"));
  WriteIni(
      "[DATAPATHS]\r\nDEFAULT=%defaultpath%data\r\n"
      "[DATASYSTEMPATHS]\r\nDEFAULT=%DEFAULTPATH%Data\\system\\\r\n"
      "[DataEmptyDbPaths]\r\nDEFAULT=%DefaultPath%Data\\System\\EmptyDB\r\n"
      "[VIEWPATHS]\r\nDEFAULT=%DEFAULTPATH%Viewini\\\r\n"
      "[MENUPATHS]\r\nDEFAULT=%DEFAULTPATH%Menu\r\n"
      "[PSQLDEFDATABASENAME]\r\nDEFAULT=  VQDATA  \r\n"
      "[DIALOGSTAYONTOP]\r\nDEFAULT=1\r\n");
  TThePathsManager& paths = ThePathsManager();
  paths.IniFileName = Ini();
  paths.ExePath = dir.Path();
  paths.Load(true);

  const String exe = dir.Path();
  EXPECT_EQ(paths.DataPath, exe + u"data/");
  EXPECT_EQ(paths.DataSystemPath, exe + u"Data/system/");
  EXPECT_EQ(paths.DataEmptyDBPath, exe + u"Data/System/EmptyDB/");
  EXPECT_TRUE(DirectoryExists(paths.DataEmptyDBPath));
  EXPECT_EQ(paths.ViewDescPath, exe + u"Viewini/");
  EXPECT_EQ(paths.MenuPath, exe + u"Menu/");
  EXPECT_EQ(paths.DataCompanyPath(), exe + u"data/Company/");
  EXPECT_EQ(paths.PSQLDefDatabaseName, u"VQDATA");  // the ini trims; no delimiter added
  EXPECT_TRUE(DialogStayOnTop);
  EXPECT_FALSE(paths.PervasiveIDSClient);

  // Defaults that follow other settings, and the folders Load makes.
  EXPECT_EQ(paths.PosDataSystemPath, exe + u"Data/system/");
  EXPECT_EQ(paths.PosDataEmptyDBPath, exe + u"Data/system/emptyDB/");
  EXPECT_EQ(paths.GeneralFormsPath, exe + u"Forms/[General]");
  EXPECT_EQ(paths.NESUBLPath, exe + u"Forms/[General]/NESUBL-2.0");
  EXPECT_EQ(paths.DocsTemplatePath(), exe + u"Docs/Templates/");
  EXPECT_EQ(paths.HotelViewDescriptionsPath, exe + u"Desc/HotelRoomViewDescriptions/");
  EXPECT_TRUE(DirectoryExists(paths.WorkPath));
  EXPECT_TRUE(DirectoryExists(paths.BmpPath));
  EXPECT_TRUE(DirectoryExists(paths.HotelViewDescriptionsPath));
  EXPECT_EQ(paths.ResourcePath, exe + u"Res/");
  EXPECT_EQ(paths.DllPath, exe + u"Dll/");
  EXPECT_EQ(paths.ExternalJournalPath, u"");
  EXPECT_EQ(paths.WebTotDataTablePath, u"");

  // Missing defaults are written back; settings without one are not.
  const IniFile ini(Ini());
  EXPECT_EQ(ini.ReadString(u"WORKPATHS", u"DEFAULT", u"-"), exe + u"Work/");
  EXPECT_EQ(ini.ReadString(u"HotelViewDescriptions", u"DEFAULT", u"-"),
            exe + u"Desc/HotelRoomViewDescriptions/");
  EXPECT_EQ(ini.ReadString(u"DATAPATHS", u"DEFAULT", u"-"), u"%defaultpath%data");
  EXPECT_FALSE(ini.SectionExists(u"RESOURCEPATH"));
  EXPECT_FALSE(ini.SectionExists(u"EMAILPATHS"));
}

TEST_F(PathsManagerTest, MissingDataSectionGetsTheProgramFolderDefault) {
  WriteIni("");
  TThePathsManager paths = Manager();
  paths.Load(true);
  EXPECT_EQ(paths.DataPath, dir.File(u"Data/"));
  EXPECT_EQ(IniFile(Ini()).ReadString(u"DATAPATHS", u"DEFAULT", u""), dir.File(u"Data/"));
  EXPECT_EQ(paths.DataSystemPath, dir.File(u"Data/system/"));
}

TEST_F(PathsManagerTest, AMissingDataFolderNamesItselfAndTheIniFile) {
  struct Case {
    std::string ini;
    String message;
  };
  const String exe = dir.Path();
  const Case cases[] = {
      {"[DATAPATHS]\nDEFAULT=%DEFAULTPATH%Nowhere\n",
       u"Gagnaslóðin:" + exe + u"Nowhere/ er ekki til"},
      {"[DATASYSTEMPATHS]\nDEFAULT=%DEFAULTPATH%Nosys\n",
       u"Kerfisgagnaslóðin:" + exe + u"Nosys/ er ekki til"},
      {"[DATAEMPTYDBPATHS]\nDEFAULT=%DEFAULTPATH%Noempty\n",
       u"Gagnaslóð fyrir nýjar töflur:" + exe + u"Noempty/ er ekki til"},
  };
  for (const Case& c : cases) {
    WriteIni(c.ini);
    TThePathsManager paths = Manager();
    EXPECT_EQ(LoadError(paths, true), c.message + u"\nSjá " + Ini()) << c.ini;
    EXPECT_EQ(LoadError(paths, false), u"") << c.ini;
  }
}

TEST_F(PathsManagerTest, ValuesAreNormalised) {
  struct Case {
    std::string value;
    String expected;
  };
  const String exe = dir.Path();
  ::setenv("TEMP", "/var/tmpdir", 1);
  const Case cases[] = {
      {"/srv//x", u"/srv/x/"},
      {"/a\\\\\\b", u"/a//b/"},  // pairs are replaced once, left to right
      {"  /with/blanks  ", u"/with/blanks/"},
      {"%temp%\\vq", u"/var/tmpdir/vq/"},
      {"%DEFAULTPATH%User\\%USERNAME%", exe + u"User/" + GetWindowsUserName() + u"/"},
      {"relative\\menu", u"relative/menu/"},
      // Neither cut at 255 characters nor narrowed to cp1252.
      {"/" + std::string(300, 'm'), u"/" + String(300, u'm') + u"/"},
      {"/gögn/\xCE\xA9mega", u"/gögn/\u03A9mega/"},
  };
  for (const Case& c : cases) {
    WriteIni("[MENUPATHS]\nDEFAULT=" + c.value + "\n");
    TThePathsManager paths = Manager();
    paths.Load(true);
    EXPECT_EQ(paths.MenuPath, c.expected) << c.value;
  }
  ::unsetenv("TEMP");
}

TEST_F(PathsManagerTest, WindowsOnlyValuesAreErrorsNamingTheKey) {
  const std::string values[] = {"C:\\vq\\Menu", "\\\\srv\\share\\\\x", "%VQHOSTEDMENU%Menu",
                                "d:relative"};
  for (const std::string& value : values) {
    WriteIni("[MENUPATHS]\nDEFAULT=" + value + "\n");
    TThePathsManager paths = Manager();
    const String message = LoadError(paths, true);
    EXPECT_EQ(message.rfind(u"The setting MENUPATHS holds \"" + FromAnsi(value) + u"\"", 0), 0u)
        << ToUtf8(message);
    EXPECT_TRUE(message.ends_with(u"\nSjá " + Ini())) << ToUtf8(message);
  }
}

TEST_F(PathsManagerTest, TerminalIdentOverridesDefaultOnlyWhenSetAndNotEmpty) {
  WriteIni(
      "[MENUPATHS]\nKASSI1=/menu/kassi\nKASSI2=\nDEFAULT=/menu/all\n"
      "[PSQLDEFDATABASENAME]\nKASSI1=POSDB\nDEFAULT=MAINDB\n");
  struct Case {
    String terminal;
    String menu, database;
  };
  const Case cases[] = {
      {u"", u"/menu/all/", u"MAINDB"},
      {u"kassi1", u"/menu/kassi/", u"POSDB"},  // stored upper-cased
      {u"KASSI2", u"/menu/all/", u"MAINDB"},
  };
  for (const Case& c : cases) {
    TThePathsManager paths = Manager();
    paths.SetTerminalName(c.terminal);
    paths.Load(true);
    EXPECT_EQ(paths.MenuPath, c.menu) << ToUtf8(c.terminal);
    EXPECT_EQ(paths.PSQLDefDatabaseName, c.database) << ToUtf8(c.terminal);
  }
}

TEST_F(PathsManagerTest, FlagsAndDependentDefaults) {
  WriteIni(
      "[DATAPATHS]\nDEFAULT=pids://server/vq\n"
      "[DATASYSTEMPATHS]\nDEFAULT=%DEFAULTPATH%Data\\system\n"
      "[PATHMODIFY]\nUSEDATAPATHUSERPREFIX=y\n"
      "[WEBDATATABLEPATH]\nDEFAULT=/web/data\n"
      "[DIALOGSTAYONTOP]\nDEFAULT=yes\n"
      "[RESOURCEPATH]\nDEFAULT=/res\n");
  TThePathsManager paths = Manager();
  paths.Load(false);
  EXPECT_TRUE(paths.PervasiveIDSClient);
  EXPECT_TRUE(paths.UseDataPathUserPrefix);
  EXPECT_EQ(paths.WebTotDataTablePath, u"/web/data/");
  EXPECT_FALSE(DialogStayOnTop);
  EXPECT_EQ(paths.ResourcePath, u"/res/");
  EXPECT_TRUE(DirectoryExists(paths.WorkPath));  // made even without the check
}

TEST_F(PathsManagerTest, AnIniFileThatCannotBeWrittenIsWrapped) {
  TThePathsManager paths = Manager();
  paths.IniFileName = dir.File(u"missing/folder/vq.ini");
  const String message = LoadError(paths, false);
  EXPECT_TRUE(message.ends_with(u"\nSjá " + dir.File(u"missing/folder/vq.ini"))) << ToUtf8(message);
}

}  // namespace
}  // namespace brennic
