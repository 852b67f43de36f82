// The main of every test program. ctest runs a program as a few shards, each a process that runs
// its share of the tests (GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX). A shard takes whole test
// suites: GoogleTest would deal the tests out one by one and so part the tests of one fixture
// over every shard, each paying again for what the fixture makes once per process (a sample
// installation written through the record manager). The two variables are taken out of the
// environment before GoogleTest reads them: a test that starts this program again as its own
// child, with a filter naming one test, must run that test and not the child's share of a
// one-test list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ShardVariablesLeaveTheEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ::unsetenv("GTEST_SHARD_STATUS_FILE"); }
};

// The suites of the other shards join the filter's negative patterns. Each suite goes to the
// shard that has the fewest tests so far, in the order the program registers them, which every
// shard of the program sees alike.
void KeepThisShardsSuites() {
  const char* totalText = std::getenv("GTEST_TOTAL_SHARDS");
  const char* indexText = std::getenv("GTEST_SHARD_INDEX");
  if (totalText == nullptr || indexText == nullptr) return;
  const int total = std::atoi(totalText), index = std::atoi(indexText);
  ::unsetenv("GTEST_TOTAL_SHARDS");
  ::unsetenv("GTEST_SHARD_INDEX");
  if (total <= 1) return;
  const ::testing::UnitTest& program = *::testing::UnitTest::GetInstance();
  std::vector<int> tests(static_cast<size_t>(total), 0);
  std::string others;
  for (int i = 0; i < program.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *program.GetTestSuite(i);
    const auto lightest = std::min_element(tests.begin(), tests.end());
    *lightest += suite.total_test_count();
    if (lightest - tests.begin() != index) {
      if (!others.empty()) others += ':';
      others += std::string(suite.name()) + ".*";
    }
  }
  if (others.empty()) return;
  std::string filter = GTEST_FLAG_GET(filter);
  if (filter.find('-') == std::string::npos) {
    filter += '-';
  } else if (filter.back() != '-') {
    filter += ':';
  }
  GTEST_FLAG_SET(filter, filter + others);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  KeepThisShardsSuites();
  ::testing::AddGlobalTestEnvironment(new ShardVariablesLeaveTheEnvironment);
  return RUN_ALL_TESTS();
}
