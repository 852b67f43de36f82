/*
 * Checks that the blank masks and the date separator follow the installation country, and that a
 * separator typed by the user takes precedence.
 */
#include "foundation/date_mask_texts.h"

#include <gtest/gtest.h>

#include "foundation/locale_manager.h"

namespace brennic {
namespace {

TEST(DateMaskTexts, FollowTheLocaleLayout) {
  EXPECT_EQ(BlankDateText(true), "  .  ");
  EXPECT_EQ(BlankDateText(false), "  .  .    ");
  EXPECT_EQ(BlankTimeText(true), "  :  ");
  EXPECT_EQ(BlankTimeText(false), "  :  :  ");
  InstallationCountryCode = u"SE";
  EXPECT_EQ(BlankDateText(false), "    -  -  ");
  EXPECT_EQ(DateSeparatorOfText(u"2024"), '-');
  // The country is a global; the next test needs it back at IS to get the dot for "1205".
  InstallationCountryCode = u"IS";
}

TEST(DateMaskTexts, SeparatorTheUserTyped) {
  EXPECT_EQ(DateSeparatorOfText(u" 12/05"), '/');
  EXPECT_EQ(DateSeparatorOfText(u"1205"), '.');
  EXPECT_EQ(DateSeparatorOfText(u"\u0141"), '\x41');  // the low byte of the unit
}

}  // namespace
}  // namespace brennic
