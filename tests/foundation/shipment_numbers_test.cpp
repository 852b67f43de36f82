/*
 * Checks the shipment number: 18 characters followed by a check character, stored plain or shown
 * in hyphenated groups. CheckShipmentNumber compares or fills in the check character that
 * ShipmentNumberCheckChar calculates, changes the caller's text when completing, and reports
 * errors through dialogs, which DialogCapture collects here.
 */
#include "foundation/shipment_numbers.h"

#include <gtest/gtest.h>

#include "dialog_capture.h"

namespace brennic {
namespace {

using test_support::DialogCapture;

TEST(ShipmentNumbers, CheckCharacter) {
  EXPECT_EQ(ShipmentNumberCheckChar(AnsiStr(18, '0')), '0');
  // With 17 characters there is nothing to calculate from, and the zero character says so.
  EXPECT_EQ(ShipmentNumberCheckChar(AnsiStr(17, '0')), '\0');
  EXPECT_EQ(ShipmentNumberCheckChar("A12345678901234567"), 'B');
  EXPECT_EQ(ShipmentNumberCheckChar("B00000000000000000"), 'B');
  // A blank adds 36 whatever its position: one blank leaves the remainder 36.
  EXPECT_EQ(ShipmentNumberCheckChar(" 00000000000000000"), static_cast<char>(198));
}

TEST(ShipmentNumbers, FormatInGroups) {
  // The groups hold 1, 3, 4, 1, 2, 3, 4 and 1 characters, 19 in all. Missing ones become blanks,
  // so A1234 fills two groups in part, and anything past the 19th is dropped. Existing hyphens are
  // removed first, which makes formatting twice harmless.
  EXPECT_EQ(FormatShipmentNumber(""), " -   -    - -  -   -    - ");
  EXPECT_EQ(FormatShipmentNumber("A12345678901234567B"), "A-123-4567-8-90-123-4567-B");
  EXPECT_EQ(FormatShipmentNumber("A-123-4567-8-90-123-4567-B"), "A-123-4567-8-90-123-4567-B");
  EXPECT_EQ(FormatShipmentNumber("A12345678901234567BXYZ"), "A-123-4567-8-90-123-4567-B");
  EXPECT_EQ(FormatShipmentNumber("A1234"), "A-123-4   - -  -   -    - ");
  EXPECT_EQ(RemoveDashesShort("A-1-2"), "A12");
}

TEST(ShipmentNumbers, CheckIgnoresHyphensAndReportsTheRightCharacter) {
  DialogCapture dialogs;
  AnsiStr number = "A-123-4567-8-90-123-4567-B";
  EXPECT_TRUE(CheckShipmentNumber(number, 30, true, false));
  EXPECT_EQ(number, "A-123-4567-8-90-123-4567-B");
  number = "";
  EXPECT_TRUE(CheckShipmentNumber(number, 30, true, false));
  EXPECT_TRUE(dialogs.Texts().empty());

  number = "A12345678901234567C";
  EXPECT_FALSE(CheckShipmentNumber(number, 30, true, false));
  number = "A12345678901234567";
  EXPECT_FALSE(CheckShipmentNumber(number, 30, true, false));
  // The third argument governs the message: three calls fail in this test, but this one adds no
  // text, leaving two.
  EXPECT_FALSE(CheckShipmentNumber(number, 30, false, false));
  ASSERT_EQ(dialogs.Texts().size(), 2u);
  EXPECT_EQ(dialogs.Texts()[0],
            u"Error: Samkvæmt vartölu sendingarnúmers er innslegið sendingarnúmer C.\nRétt "
            u"vartala ætti að vera B");
  EXPECT_EQ(dialogs.Texts()[1], u"Error: Sendingarnúmerið verður að fylla út að fullu.");
}

TEST(ShipmentNumbers, CompletingAppendsTheCheckCharacter) {
  DialogCapture dialogs;
  // These are 18 characters once the hyphens are gone; the completed number comes back without
  // them.
  AnsiStr number = "A-123-4567-8-90-123-4567";
  EXPECT_TRUE(CheckShipmentNumber(number, 19, true, true));
  EXPECT_EQ(number, "A12345678901234567B");
  // A wrong 19th character is replaced, never kept beside the right one.
  number = "A12345678901234567C";
  EXPECT_TRUE(CheckShipmentNumber(number, 19, true, true));
  EXPECT_EQ(number, "A12345678901234567B");
  // Only 17 characters, so there is no check character to add. This is the one message of the
  // test, as the two completions were silent.
  number = "A1234567890123456";
  EXPECT_FALSE(CheckShipmentNumber(number, 19, true, true));
  EXPECT_EQ(dialogs.Texts().size(), 1u);
}

}  // namespace
}  // namespace brennic
