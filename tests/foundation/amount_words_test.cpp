#include "foundation/amount_words.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

struct WordsCase {
  double amount;
  bool cents;
  const char* joiner;
  const char16_t* words;
};

TEST(AmountWords, IcelandicWords) {
  const WordsCase cases[] = {
      {250, false, "", u"TvöhundruðogFimmtíu"},
      {21, false, "", u"TuttuguogEin"},
      {1100, false, "", u"EittþúsundogEitthundrað"},
      {15000, false, "", u"Fimmtánþúsund"},
      {2000000, false, "", u"Tværmilljónir"},
      {21000000, false, "", u"TuttuguogEinmilljón"},
      {100000000, false, "", u"Eitthundraðmilljónir"},
      {101, false, "", u"EitthundraðogEin"},
      {1001, false, "", u"EittþúsundogEin"},
      {20000, false, "", u"Tuttuguþúsund"},
      {3, false, "", u"þrjár"},
      {8, false, "", u"átta"},
      {19, false, "", u"Nítján"},
      // Nine tens are "níutíu"; the tens word takes the capital as every word of the tables does.
      {90, false, "", u"Níutíu"},
      {1095, false, " ", u"Eitt þúsund Níutíu og Fimm"},
      {4321, false, "", u"FjögurþúsundþrjúhundruðTuttuguogEin"},
      {999999999, false, "",
       u"NíuhundruðNíutíuogNíumilljónirNíuhundruðNíutíuogNíuþúsundNíuhundruðNíutíuogNíu"},
      {1250, false, " ", u"Eitt þúsundTvö hundruð og Fimmtíu"},
      {50, false, " ", u" Fimmtíu"},
      {0, false, "", u""},
      {0, true, "", u" 00/100"},
      {12.5, true, "", u"Tólf 50/100"},
      {12.05, true, " ", u" Tólf 05/100"},
      {0.999, true, "", u"Ein 00/100"},
      {1e9, false, "", u""},
  };
  for (const WordsCase& c : cases) {
    AnsiStr result = "?";
    AmountInWords(c.cents, false, c.joiner, result, c.amount);
    EXPECT_EQ(FromAnsi(result), c.words) << c.amount;
  }
}

TEST(AmountWords, MinusFlagGoesInFront) {
  AnsiStr result;
  AmountInWords(true, true, "", result, 21);
  EXPECT_EQ(FromAnsi(result), u"-TuttuguogEin 00/100");
}

}  // namespace
}  // namespace brennic
