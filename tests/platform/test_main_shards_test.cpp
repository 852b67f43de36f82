// The test programs' main (tests/support/test_main.cpp) under ctest's shards: a test of a shard
// that starts this program again as its child, with a filter naming one test, must have that test
// run and not the child's share of a one-test list; and the tests of one suite run in one shard.
// The tests build the cases themselves (processes that are the shards of a filter, whose test
// starts the program for one test), so that they prove the main's rules however they are run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/child_wait.h"

namespace brennic {
namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

// This program, run with filter and the environment added; its exit code, -1 when it did not
// end by itself.
int RunThisProgram(const std::string& filter, const Environment& environment) {
  const std::string filterArgument = "--gtest_filter=" + filter;
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    const char* argv[] = {"shard-child", filterArgument.c_str(), nullptr};
    ::execv("/proc/self/exe", const_cast<char**>(argv));
    ::_exit(127);
  }
  const int status = test::WaitForChild(pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file the innermost child writes; unset outside the test's children.
const char* Marker() { return std::getenv("SHARD_CHILD_MARKER"); }

// A test of the suite before the one that starts the child.
TEST(ShardedChild, TakesTheFirstShardsPlace) {
  if (Marker() == nullptr) GTEST_SKIP() << "started by the shard test only";
}

// As a two-process test starts its children: the program again, for one test.
TEST(ShardedChild, StartsTheProgramAgainForOneTest) {
  if (Marker() == nullptr) GTEST_SKIP() << "started by the shard test only";
  EXPECT_EQ(RunThisProgram("ShardedChild.WritesTheMarker", {}), 0);
}

TEST(ShardedChild, WritesTheMarker) {
  if (Marker() == nullptr) GTEST_SKIP() << "started by the shard test only";
  std::ofstream(Marker()) << "ran\n";
}

TEST(TestMainShards, AChildThatATestOfAShardStartsRunsTheTestItsFilterNames) {
  test::TempDir dir;
  const std::string marker = ToUtf8(dir.File(u"marker"));
  // Whichever of the two shards runs the suite.
  for (const char* shard : {"0", "1"}) {
    ASSERT_EQ(RunThisProgram("ShardedChild.TakesTheFirstShardsPlace:"
                             "ShardedChild.StartsTheProgramAgainForOneTest",
                             {{"GTEST_TOTAL_SHARDS", "2"},
                              {"GTEST_SHARD_INDEX", shard},
                              {"SHARD_CHILD_MARKER", marker}}),
              0);
  }
  EXPECT_TRUE(std::filesystem::exists(marker))
      << "the child of the shard's test ran no test: it took the shard's place as well";
}

// Each adds the process it runs in to the marker file.
TEST(SuiteShardsChild, FirstNotesItsProcess) {
  if (Marker() == nullptr) GTEST_SKIP() << "started by the shard test only";
  std::ofstream(Marker(), std::ios::app) << ::getpid() << "\n";
}

TEST(SuiteShardsChild, SecondNotesItsProcess) {
  if (Marker() == nullptr) GTEST_SKIP() << "started by the shard test only";
  std::ofstream(Marker(), std::ios::app) << ::getpid() << "\n";
}

TEST(TestMainShards, TheTestsOfOneSuiteRunOnceInOneShard) {
  test::TempDir dir;
  const std::string marker = ToUtf8(dir.File(u"marker"));
  for (const char* shard : {"0", "1", "2"}) {
    ASSERT_EQ(RunThisProgram("SuiteShardsChild.*", {{"GTEST_TOTAL_SHARDS", "3"},
                                                    {"GTEST_SHARD_INDEX", shard},
                                                    {"SHARD_CHILD_MARKER", marker}}),
              0);
  }
  std::ifstream noted(marker);
  std::vector<std::string> processes;
  for (std::string line; std::getline(noted, line);) processes.push_back(line);
  ASSERT_EQ(processes.size(), 2u) << "each test of the suite runs in exactly one shard";
  EXPECT_EQ(processes[0], processes[1]) << "the suite's tests were parted over the shards";
}

}  // namespace
}  // namespace brennic
