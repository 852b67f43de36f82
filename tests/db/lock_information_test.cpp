/*
 * Checks the text made from a lock reply: a fixed lead text, then the holder, time, flag names and
 * index.
 */
#include "db/lock_information.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/date_texts.h"

namespace brennic {
namespace {

// The client number appears even when it is 0, while time, flags and index are left out.
TEST(LockInformationText, AnEmptyReplyGivesTheLeadTextOnly) {
  EXPECT_EQ(LockInformationText(TvqLockInformation{}), u" User/Task Number: /0");
}

TEST(LockInformationText, NamesTheHolderTimeAndFlagsInOrder) {
  TvqLockInformation info;
  std::strcpy(info.DisplayName, "J\xF3n");  // cp1252
  info.ClientID.ClientIdentifier = 4711;
  info.TimeInTransaction = 61000;
  info.Flags = 0x8000 | 0x200 | 0x40 | 0x1;
  info.KeyNumber = 3;
  EXPECT_EQ(LockInformationText(info),
            u" User/Task Number: Jón/4711 Time: " + MillisecondsToText(false, false, 61000) +
                u". Implicit Lock,Record Lock,Read Multiple,Key Page, Index: 3");
}

}  // namespace
}  // namespace brennic
