/*
 * Checks the usage text built for a given program name: the line count, and the exact wording of
 * the first two lines and the last.
 */
#include "upgrade/usage.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(UsageText, SixteenLinesLedByTheProgramName) {
  const std::vector<String> lines = UsageLines(u"brennic");
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], u"brennic [-u:InifileName,-vqpos:Tabfilepath,Datapath] ...");
  EXPECT_EQ(lines[1], u"{[-f:Filter -x:Filename1,Filename2..]|[-O:company\\file [-SO -RT -CV]]}");
  EXPECT_EQ(lines[15], u"-CV check version if rebuild");
}

}  // namespace
}  // namespace brennic
