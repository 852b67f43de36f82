// The ini file named with -U: is written back only when it is one: devices, FIFOs, folders and
// files of other kinds are refused before anything reads or writes them.
#include "upgrade/ini_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

std::set<std::string> Entries(const String& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ToUtf8(folder))) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

void Write(const String& path, const std::string& bytes) {
  std::ofstream(ToUtf8(path), std::ios::binary) << bytes;
}

TEST(IniFileCheck, TellsUsableFilesFromRefusedOnes) {
  using V = TIniFileCheck::Verdict;
  const TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;  // written to a regular file
    V verdict;
  } cases[] = {
      {"sections and keys", "[DATAPATHS]\r\nDEFAULT=x\r\n", V::kUsable},
      {"empty", "", V::kUsable},
      {"comments and blank lines only", "; nothing yet\n\n", V::kUsable},
      {"a UTF-8 byte order mark", "\xEF\xBB\xBF[A]\nk=v\n", V::kUsable},
      {"UTF-16 with its byte order mark", std::string("\xFF\xFE[\0A\0]\0\n\0", 10), V::kUsable},
      {"a program's bytes",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       V::kRefused},
      {"text without a section", "#!/bin/sh\necho hello\n", V::kRefused},
  };
  for (const Case& c : cases) {
    const String path = dir.File(u"case.ini");
    Write(path, c.bytes);
    EXPECT_EQ(CheckIniFile(path).verdict, c.verdict) << c.name;
  }
  EXPECT_EQ(CheckIniFile(dir.File(u"missing.ini")).verdict, V::kUsable);
  EXPECT_EQ(CheckIniFile(dir.Path()).verdict, V::kRefused);
  EXPECT_EQ(CheckIniFile(u"/dev/null").verdict, V::kRefused);
  const String fifo = dir.File(u"fifo.ini");
  ASSERT_EQ(mkfifo(ToUtf8(fifo).c_str(), 0600), 0);
  EXPECT_EQ(CheckIniFile(fifo).verdict, V::kRefused);  // and returns: nothing opened it
}

// The program, named one of them: one line naming it, exit -1, the file as it was and nothing
// made beside it.
TEST(IniFileCheck, TheProgramRefusesWhatIsNoIniFileAndTouchesNothing) {
  const TempDir dir;
  const String folder = dir.File(u"inst/");
  std::filesystem::create_directories(ToUtf8(folder));
  struct Case {
    const char* name;
    String path;
  };
  const String binary = folder + u"brennic-copy", script = folder + u"setup.sh",
               fifo = folder + u"pipe.ini", sub = folder + u"sub.ini";
  Write(binary, std::string("\x7F"
                            "ELF\x02\x01\x01\0\0\0",
                            10));
  Write(script, "#!/bin/sh\necho hello\n");
  ASSERT_EQ(mkfifo(ToUtf8(fifo).c_str(), 0600), 0);
  std::filesystem::create_directories(ToUtf8(sub));
  const Case cases[] = {{"a program", binary},
                        {"a script", script},
                        {"a FIFO", fifo},
                        {"a folder", sub},
                        {"a device", u"/dev/null"}};
  for (const Case& c : cases) {
    const std::set<std::string> before = Entries(folder);
    const std::string bytes = c.path == fifo || c.path == sub || c.path == u"/dev/null"
                                  ? std::string()
                                  : ReadBytes(c.path);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + c.path}, output), 255) << c.name;
    EXPECT_NE(output.find(ToUtf8(c.path) + "\" is "), std::string::npos) << c.name << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << c.name << output;
    EXPECT_EQ(Entries(folder), before) << c.name;
    if (!bytes.empty()) {
      EXPECT_EQ(ReadBytes(c.path), bytes) << c.name;
    }
    struct stat st;
    ASSERT_EQ(stat(ToUtf8(c.path).c_str(), &st), 0) << c.name;
    EXPECT_FALSE(S_ISREG(st.st_mode) && (c.path == fifo || c.path == u"/dev/null")) << c.name;
  }
}

// A second normal run has nothing left to write back (the ini file is the sample's; one small
// company is enough for the runs).
TEST(IniFileCheck, ASecondRunLeavesTheIniFileByteEqual) {
  const TestInstallation installation(SmallPlan({Company(u"ALFA", 505)}));
  std::string output;
  RunProgram({u"-U:" + installation.IniFile(), u"-INFO"}, output);
  const std::string first = ReadBytes(installation.IniFile());
  struct stat st;
  ASSERT_EQ(stat(ToUtf8(installation.IniFile()).c_str(), &st), 0);
  const mode_t mode = st.st_mode;
  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-INFO"}, output), 0) << output;
  EXPECT_EQ(ReadBytes(installation.IniFile()), first);
  ASSERT_EQ(stat(ToUtf8(installation.IniFile()).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode, mode);
}

}  // namespace
}  // namespace brennic::test
