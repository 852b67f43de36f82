// The kernel's value-list interface with the vocabulary installed: the texts, counts and
// look-ups that coded fields and business code rely on.
#include "db/enum_values.h"

#include <gtest/gtest.h>

#include "db/table_ids.h"
#include "foundation/messages.h"
#include "support/enum_value_source_guard.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic {
namespace {

class EnumValues : public ::testing::Test {
 protected:
  void SetUp() override { InstallVocabulary(); }
  // The hook is a global, so one set by a test would go on changing texts in the tests that
  // follow.
  void TearDown() override { EnumValueTextTranslateHook = nullptr; }

  test_support::EnumValueSourceGuard valueLists;
};

// Begins with a text that no list contains, so an expected empty result proves that the function
// cleared it. The last argument asks for translation, which changes nothing while no hook is set.
String TextOf(int32_t list, int32_t value, bool shortText) {
  String text = u"not cleared";
  EnumValueText(list, value, shortText, text, true);
  return text;
}

TEST_F(EnumValues, Texts) {
  struct Case {
    int32_t list, value;
    String shortText, longText;
  };
  // Most lists look at the low byte only: 256 reads as 0. List 9999 takes the whole value, so
  // 123456789 comes back complete in its text. A value outside a list gives an empty text, except
  // in list 71, which has a text for such values as well.
  const Case cases[] = {
      {3, 0, u"Rekstr.", u"Rekstrartekjur"},
      {3, 256, u"Rekstr.", u"Rekstrartekjur"},  // only the low byte counts
      {3, 11, u"Skammt.", u"Skammtímaskuldir"},
      {3, 12, u"", u""},
      {48, 0, u"", u"Nei"},
      {48, 1, u"", u"Já"},
      {48, 2, u"", u""},
      {361, 0, u"", u""},  // no such list
      {71, 0, u"Óskilgreint", u"Óskilgreint"},
      {71, 200, u"Óskilgreint", u"Óskilgreint"},
      {71, -1, u"Óskilgreint", u"Óskilgreint"},
      {9999, IDTABLEGLCHARTOFACCOUNTS, u"GLACCNTS", u"GLACCNTS"},
      {9999, 0, u"", u""},
      {9999, 123456789, u"IdTableConsToFileName:123456789", u"IdTableConsToFileName:123456789"},
      {1051, 2, u"da", u"Danska"},
      {24, 0, u"", u""},
      {24, 5, u"G", u"Gengismunur"},
      {417, 12, u"K", u"Félagsheimilasjóður (K)"},
      {417, 3, u"H", u"Félagsheimilasjóður (H)"},
      {308, 0, u"", u""},
      {451, 41, u"Flokkun", u"Sérflokkun viðskiptavinar"},
      {451, 42, u"", u""},
      {451, 43, u"", u""},
      {549, 2, u"Annað", u"Annarskonar beiðni"},
      {549, 3, u"", u""},
      {401, -1, u"", u"Nafnaskrá"},
      {401, 255, u"", u"Nafnaskrá"},  // -1 is the byte 255
      {401, 0, u"", u"Mögul. viðsk.vinur"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOf(c.list, c.value, true), c.shortText) << c.list << " " << c.value;
    EXPECT_EQ(TextOf(c.list, c.value, false), c.longText) << c.list << " " << c.value;
  }
}

TEST_F(EnumValues, Counts) {
  // For lists 3 and 48 the count is the last value and not the number of texts: list 3 runs from 0
  // to 11 and gives 11. A list that does not exist gives -1, and so does 9999.
  const std::pair<int32_t, int32_t> cases[] = {{3, 11}, {48, 1}, {361, -1}, {9999, -1}, {363, -1},
                                               {71, 2}, {32, 3}, {401, 25}, {0, -1}};
  for (const auto& [list, count] : cases) EXPECT_EQ(EnumValueCount(list), count) << list;
}

TEST_F(EnumValues, ValueOfText) {
  struct Case {
    int32_t list;
    String text;
    bool shortText;
    int32_t value;
  };
  // Numbers are tried before texts. "7a" is neither, and 2147483648 is one more than an int32_t
  // can hold, so both give 0. A result of 0 can therefore mean value 0 or nothing found.
  const Case cases[] = {
      {23, u"skuldunautar", false, 1},  // case-insensitive
      {23, u"SKULDUN.", true, 1},
      {3, u"aðrar eignir", false, 7},
      {23, u"7", false, 7},  // a number is taken as it stands, in range or not
      {23, u"+7", false, 7},
      {23, u"-1", false, -1},
      {23, u"300", false, 300},
      {512, u"80", true, 80},  // before the short text "80" of value 1
      {23, u"7a", false, 0},
      {23, u"2147483648", false, 0},
      {23, u"", false, 0},
      {23, u"Engin slík", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnumValueOfText(c.list, c.text, c.shortText), c.value) << ToUtf8(c.text);
  }
}

// The translate step replaces a text only when asked, and the look-up accepts what it returns.
TEST_F(EnumValues, TranslationHook) {
  EnumValueTextTranslateHook = [](const String&, const String& text, int32_t list, int32_t value,
                                  bool) {
    return list == 48 && value == 1 ? String(u"Yes") : text;
  };
  String text;
  // Without the request for translation the hook is passed over and the list's own text comes
  // back.
  EnumValueText(48, 1, false, text, false);
  EXPECT_EQ(text, u"Já");
  EXPECT_EQ(TextOf(48, 1, false), u"Yes");
  EXPECT_EQ(EnumValueOfText(48, u"yes", false), 1);
  // With the hook set, the look-up compares with the translated texts: "yes" finds value 1, while
  // the untranslated text is no longer found and gives 0.
  EXPECT_EQ(EnumValueOfText(48, u"Já", false), 0);
}

}  // namespace
}  // namespace brennic
