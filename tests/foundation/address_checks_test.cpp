#include "foundation/address_checks.h"

#include <gtest/gtest.h>

#include "support/scoped_country.h"

namespace brennic {
namespace {

TEST(AddressChecks, EmailAddress) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"jon@dæmi.is", false},  // the domain takes no accented letters
      {u"jon.jonsson@daemi.is", true},
      {u"Þórður_Ólafs%1+x-y@mail.daemi.co.uk", true},
      {u"JON@DAEMI.IS", true},
      {u"a@b@c.is", false},  // "@" is not a character of the local part
      {u"a,b@c.is", false},
      {u"a;b@c.is", false},
      {u"<a>@c.is", false},
      {u"a b@c.is", false},
      {u"a@c.i", false},
      {u"a@cis", false},
      {u"@c.is", false},
      {u"", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(IsValidEmailAddress(text), valid) << ToUtf8(text);
}

TEST(AddressChecks, EmailList) {
  test_support::ScopedCountry iceland(u"IS");
  const std::pair<const char16_t*, bool> cases[] = {
      {u"a@b.is", true},
      {u"a@b.is; c@d.is,e@f.is", true},
      {u"a@b.is;;c@d.is", false},  // an empty address between two separators
      {u"a@b.is;c@d.is ", false},  // the last address keeps its trailing blank
      {u"a@b.is;x", false},
      {u"   ", false},
      {u"", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidEmailList(text), valid) << ToUtf8(text);
}

TEST(AddressChecks, X400Address) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"", true},
      {u"/c=is/a=x400/o=daemi", true},
      {u"/C=IS/ADMD=X/S=JON", true},
      {u"/C=IS/P=X", false},
      {u"/A=X", false},
      {u"/C=IS;/A=X", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(IsValidX400Address(text), valid) << ToUtf8(text);
}

TEST(AddressChecks, CardTypesAndMasks) {
  const std::pair<const char16_t*, int> types[] = {
      {u"4111111111111111", 1}, {u"4222222222222", 1},       {u"41111111111111", 0},
      {u"5500000000000004", 2}, {u"5600000000000004", 0},    {u"340000000000009", 3},
      {u"370000000000002", 3},  {u"4111 1111 1111 1111", 0}, {u"", 0},
  };
  for (const auto& [text, type] : types) EXPECT_EQ(GetCreditCardType(text), type) << ToUtf8(text);

  const std::pair<const char16_t*, const char16_t*> masks[] = {
      {u"4111111111111234", u"411111******1234"},
      {u"41111111111", u"411111*1111"},
      {u"1234567890", u"************7890"},
      {u"12", u"************0012"},
      {u"", u"************0000"},
      {u"VCard_123456789012", u"************"},
  };
  for (const auto& [text, masked] : masks) EXPECT_EQ(MaskCardNumber(text), masked) << ToUtf8(text);
}

TEST(AddressChecks, SmallCodes) {
  EXPECT_EQ(FormatSevenCharCode(u"1234567"), u"123456-7");
  EXPECT_EQ(FormatSevenCharCode(u"123456"), u"123456");
  const std::pair<const char*, int> banks[] = {{"0101", 1}, {"05", 2}, {"0300", 3}, {"1122", 4},
                                               {"07", 5},   {"02", 0}, {"0", 0},    {"", 0}};
  for (const auto& [code, kind] : banks) EXPECT_EQ(BankLedgerKind(code), kind) << code;
}

}  // namespace
}  // namespace brennic
