// The main of every test program. ctest runs a program as a few shards, each a process that runs
// its share of the tests (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX). Once GoogleTest
// has chosen the shard's tests the two variables are taken out of the environment: a test that
// starts this program again as its own child, with a filter naming one test, must run that test
// and not the child's share of a one-test list.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ShardVariablesLeaveTheEnvironment : public ::testing::Environment {
 public:
  // GoogleTest sets the environments up after it has filtered and sharded the tests.
  void SetUp() override {
    ::unsetenv("GTEST_TOTAL_SHARDS");
    ::unsetenv("GTEST_SHARD_INDEX");
    ::unsetenv("GTEST_SHARD_STATUS_FILE");
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ShardVariablesLeaveTheEnvironment);
  return RUN_ALL_TESTS();
}
