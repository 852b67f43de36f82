// Fund letters against the fund-kind list's short texts, and fund kinds of stored fund names.
#include "vocabulary/fund_codes.h"

#include <gtest/gtest.h>

#include "vocabulary/enumerations/enumerated_types.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

using Fund = TComboBox_PrFundSALTypeType;
using enum TComboBox_PrFundSALTypeType;

TEST(FundCodes, LettersAreTheFundListsShortTexts) {
  const int32_t list = EnumeratedTypeTraits<Fund>::kValueList;
  for (int kind = 0; kind < EnumeratedTypeTraits<Fund>::kValueCount; ++kind) {
    // The string starts filled so that a function which appends to it, or returns without writing,
    // is caught.
    String letter = u"left over";
    FundTypeLetterCode(static_cast<Fund>(kind), letter);
    EXPECT_EQ(letter, ValueListText(list, kind, true)) << kind;
    // Every kind must have a letter: two empty strings would pass the comparison above.
    EXPECT_EQ(letter.size(), 1u) << kind;
  }
}

TEST(FundCodes, LetterOfKind) {
  struct Case {
    int32_t kind;
    String letter;
  };
  // Only the low byte of the kind counts. 268 is 256 + 12 and gives the K of 12, while 256 + 26
  // falls on 26, the first kind past the last letter. -1 becomes 255 and has no letter either.
  const Case cases[] = {{12, u"K"}, {3, u"H"}, {0, u"!"},   {25, u"Z"},     {26, u""},
                        {255, u""}, {-1, u""}, {268, u"K"}, {256 + 26, u""}};
  for (const Case& c : cases) {
    String letter = u"left over";
    FundTypeLetter(c.kind, letter);
    EXPECT_EQ(letter, c.letter) << c.kind;
  }
}

TEST(FundCodes, KindOfStoredName) {
  struct Case {
    String name;
    Fund kind;
  };
  // Names are compared whole and without regard to case, so a trailing blank is enough to make one
  // unknown. The stored name need not resemble the enumerator, as the third case shows.
  const Case cases[] = {
      {u"Felagsgjald", _cbPrFelagsgjald},
      {u"felagsgjald", _cbPrFelagsgjald},
      {u"Starfsmenntunarsjodur", _cbPrEndurmenntunarsjodur},
      {u"ORLOFSHEIMILASJODUR", _cbPrOrlofsheimilasjodur},
      {u"Sjukrasjodur", _cbPrSjukrasjodur},
      {u"Visindasjodur", _cbPrVisindasjodur},
      {u"Samflotssjodur", _cbPrSamflotssjodur},
      {u"Fjolskyldusjodur", _cbPrFjolskyldusjodur},
      {u"Styrktarsjodur", _cbPrStyrktarsjodur},
      {u"Starfshlutfall", _cbPrUnknown},
      {u"", _cbPrUnknown},
      {u"Felagsgjald ", _cbPrUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(FundTypeOfName(c.name), c.kind) << ToUtf8(c.name);
}

}  // namespace
}  // namespace brennic
