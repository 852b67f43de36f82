// The test programs' main (tests/support/test_main.cpp) under ctest's shards: a test of a shard
// that starts this program again as its child, with a filter naming one test, must have that test
// run and not the child's share of a one-test list. The test builds the case itself (a process
// that is the second of two shards, whose test starts the program for one test), so that it
// proves the main's rule however it is run.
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
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file the innermost child writes; unset outside the test's children.
const char* Marker() { return std::getenv("SHARD_CHILD_MARKER"); }

// The first test of the two-shard process, so that the next one falls to the second shard.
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
  ASSERT_EQ(RunThisProgram("ShardedChild.TakesTheFirstShardsPlace:"
                           "ShardedChild.StartsTheProgramAgainForOneTest",
                           {{"GTEST_TOTAL_SHARDS", "2"},
                            {"GTEST_SHARD_INDEX", "1"},
                            {"SHARD_CHILD_MARKER", marker}}),
            0);
  EXPECT_TRUE(std::filesystem::exists(marker))
      << "the child of the shard's test ran no test: it took the shard's place as well";
}

}  // namespace
}  // namespace brennic
