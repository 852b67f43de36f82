#include "foundation/process_identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "foundation/message_dialogs.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

TEST(ProcessIdentity, MainThread) {
  EXPECT_TRUE(IsMainThread(0));
  EXPECT_TRUE(IsMainThread(CurrentThreadId()));
  bool worker = true;
  uint64_t workerId = 0;
  std::thread([&] {
    worker = IsMainThread(0);
    workerId = CurrentThreadId();
  }).join();
  EXPECT_FALSE(worker);
  EXPECT_FALSE(IsMainThread(workerId));
}

TEST(ProcessIdentity, UserComputerAndEnvironment) {
  EXPECT_FALSE(GetWindowsUserName().empty());
  const String computer = GetLocalComputerName();
  EXPECT_FALSE(computer.empty());
  EXPECT_LE(computer.size(), 15u);
  EXPECT_EQ(computer.find(u'.'), String::npos);

  ::setenv("BRENNIC_TEST_VAR", "gildi \xC3\xBE", 1);  // "gildi þ" in UTF-8
  EXPECT_EQ(GetEnvironmentVariableShort("BRENNIC_TEST_VAR"), "gildi \xFE");
  ::unsetenv("BRENNIC_TEST_VAR");
  EXPECT_EQ(GetEnvironmentVariableShort("BRENNIC_TEST_VAR"), "");
}

TEST(ProcessIdentity, NoTerminalSessions) {
  ::setenv("SESSIONNAME", "RDP-Tcp#3", 1);
  ::setenv("CLIENTNAME", "PC-17", 1);
  EXPECT_FALSE(IsTerminalSession());
  EXPECT_EQ(GetTerminalClientName(), GetLocalComputerName());
  ::unsetenv("SESSIONNAME");
  ::unsetenv("CLIENTNAME");
}

TEST(ProcessIdentity, OpeningAMissingFileShowsWhyWithoutStartingAnything) {
  test::TempDir dir;
  std::vector<String> shown;
  DialogLogProc = [&](const String& text, int) { shown.push_back(text); };
  testing::internal::CaptureStderr();
  ShellOpenFile(dir.File(u"nothing.pdf"));
  ShellOpenFile(dir.File(u"no/folder/nothing.pdf"));
  testing::internal::GetCapturedStderr();
  DialogLogProc = nullptr;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], u"Error: The specified file was not found.\nFile: " +
                          dir.File(u"nothing.pdf") + u"\nErrorCode: 2");
  EXPECT_EQ(shown[1], u"Error: The specified path was not found.\nFile: " +
                          dir.File(u"no/folder/nothing.pdf") + u"\nErrorCode: 3");
}

}  // namespace
}  // namespace brennic
