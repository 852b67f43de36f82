/*
 * Checks how typed issue numbers are brought to six digits, a year and then the issue, and how a
 * malformed one is reported.
 */
#include "foundation/issue_numbers.h"

#include <gtest/gtest.h>

#include "dialog_capture.h"

namespace brennic {
namespace {

TEST(IssueNumbers, Normalize) {
  // The century turns between 80 and 81: 8012 gives 208012, 8112 gives 198112. Short input is
  // filled with zeros, so 5 becomes 200005, and 12202001 keeps its last six digits.
  const std::pair<const char*, const char*> cases[] = {
      {"", "999999"},     {"202001", "202001"}, {"12202001", "202001"}, {"8012", "208012"},
      {"8112", "198112"}, {"9912", "199912"},   {"5", "200005"},        {"1 2", "200012"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(NormalizeIssueNumber(text), expected) << text;
  EXPECT_EQ(DefaultIssueNumber(), "999999");
}

TEST(IssueNumbers, ValidityAndError) {
  test_support::DialogCapture dialogs;
  EXPECT_TRUE(IsValidIssueNumber("", true));
  EXPECT_TRUE(IsValidIssueNumber("202001", true));
  EXPECT_FALSE(IsValidIssueNumber("20201", false));
  EXPECT_FALSE(IsValidIssueNumber("2020a1", true));
  EXPECT_EQ(IssueNumberErrorText("202001"), u"");
  const String error =
      u"Tölublað þarf að vera 6 tölustafir á forminu ÁÁÁÁTB. T.d. 202001. Formið 2020a1 er rangt!";
  EXPECT_EQ(IssueNumberErrorText("2020a1"), error);
  // The valid number asked about first opened no dialog.
  ASSERT_EQ(dialogs.Texts().size(), 1u);
  EXPECT_EQ(dialogs.Texts()[0], u"Error: " + error);
}

}  // namespace
}  // namespace brennic
