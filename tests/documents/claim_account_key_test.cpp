// The claim account key: zero-filled bank and claim parts around "66".
#include "documents/claim_account_key.h"

#include <gtest/gtest.h>

namespace brennic::test {
namespace {

TEST(ClaimAccountKey, PadsEachPartAndKeepsLongerPartsWhole) {
  struct Case {
    int32_t claim;
    const char16_t* bank;
    const char16_t* key;
  };
  const Case cases[] = {
      {1234, u"515", u"051566001234"},
      {7, u"0 515", u"051566000007"},
      {0, u"", u"000066000000"},
      {1234567, u"12345", u"12345661234567"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildClaimAccountKey(c.claim, c.bank), String(c.key)) << c.claim;
  }
}

}  // namespace
}  // namespace brennic::test
