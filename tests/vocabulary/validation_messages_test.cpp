// The validation messages: the committed table against its listing (codes, ids, the texts with
// a percent sign, quotes or two blanks) and what ValidationErrorText makes of a code.
#include "vocabulary/validation_messages.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <utility>

#include "foundation/messages.h"
#include "platform/numbers.h"
#include "vocabulary/validation_message_table.h"

namespace brennic {
namespace {

// Both ends of a range belong to it, so {496, 497} gives two codes and {314, 314} would give one.
// A range whose end is below its start adds nothing.
std::set<int32_t> CodesIn(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  std::set<int32_t> codes;
  for (const auto& [first, last] : ranges) {
    for (int32_t code = first; code <= last; ++code) codes.insert(code);
  }
  return codes;
}

TEST(ValidationMessages, TableMatchesItsListing) {
  std::set<int32_t> codes, withoutId, percent, quoted, twoBlanks;
  std::map<int32_t, std::set<int32_t>> codesById;
  int32_t previous = 0;
  for (const ValidationMessage& m : ValidationMessages()) {
    // Starting from 0 and rising strictly, the codes must be positive, and none can occur twice.
    EXPECT_GT(m.code, previous) << "codes must rise";
    previous = m.code;
    codes.insert(m.code);
    // Id 0 marks a message without a catalogue id, so the bounds on ids do not apply to it.
    if (m.messageId == 0) {
      withoutId.insert(m.code);
    } else {
      EXPECT_GE(m.messageId, 3000774) << m.code;
      EXPECT_LE(m.messageId, 3053695) << m.code;
      // Codes are gathered under their id to find the ids that serve more than one code.
      codesById[m.messageId].insert(m.code);
    }
    const String pattern(m.pattern);
    // In a pattern a doubled percent sign stands for one in the finished text: code 56 is shown
    // ending in "100%.".
    if (pattern.find(u"%%") != String::npos) percent.insert(m.code);
    if (pattern.find(u'"') != String::npos) quoted.insert(m.code);
    if (pattern.find(u"  Staðs.:") != String::npos) twoBlanks.insert(m.code);
    EXPECT_FALSE(pattern.empty()) << m.code;
    EXPECT_LE(pattern.size(), kShortStringMax) << m.code;
    // A character that the ANSI code page cannot hold would come back changed, so this round trip
    // admits only texts which survive the conversion.
    EXPECT_EQ(FromAnsi(ToAnsi(pattern)), pattern) << m.code;
  }
  // The ranges below hold 313, 47, 84, 31, 2, 41 and 17 codes, which makes 535.
  EXPECT_EQ(codes.size(), 535u);
  EXPECT_EQ(
      codes,
      CodesIn(
          {{1, 313}, {315, 361}, {378, 461}, {463, 493}, {496, 497}, {4097, 4137}, {4144, 4160}}));
  EXPECT_EQ(withoutId, (std::set<int32_t>{4160}));
  std::map<int32_t, std::set<int32_t>> shared;
  for (const auto& [id, ofId] : codesById) {
    // Four ids serve two codes each, so a code cannot be worked back from its id.
    if (ofId.size() > 1) shared[id] = ofId;
  }
  EXPECT_EQ(shared, (std::map<int32_t, std::set<int32_t>>{{3000838, {65, 4136}},
                                                          {3011888, {338, 4145}},
                                                          {3021706, {427, 433}},
                                                          {3021707, {428, 434}}}));
  EXPECT_EQ(percent, (std::set<int32_t>{56, 63, 4123}));
  EXPECT_EQ(quoted, (std::set<int32_t>{168, 169, 392, 403, 405, 480, 4157}));
  EXPECT_EQ(twoBlanks.size(), 49u);
}

// A shifted row would put an Icelandic text among the English ones.
TEST(ValidationMessages, EnglishTextsHaveNoIcelandicLetters) {
  const std::set<int32_t> english = CodesIn({{378, 381}, {383, 387}, {401, 402}, {463, 474}});
  // The size is checked first because a mistyped range would quietly leave rows out of the loop.
  // The ranges hold 4, 5, 2 and 12 codes.
  ASSERT_EQ(english.size(), 23u);
  for (const ValidationMessage& m : ValidationMessages()) {
    if (!english.contains(m.code)) continue;
    // The search stops at the first character that is any one of these letters, so a single one is
    // enough to fail.
    EXPECT_EQ(m.pattern.find_first_of(u"áðéíóúýþæöÁÐÉÍÓÚÝÞÆÖ"), std::u16string_view::npos)
        << m.code;
  }
}

TEST(ValidationMessages, TextOfCode) {
  struct Case {
    int32_t code;
    String text;
  };
  // Among plain texts stand patterns with a percent sign (56, 4123), two blanks in a row (239) and
  // inner quotes (4157), and the one message without an id (4160).
  const Case cases[] = {
      {1, u"Dagsetningu má ekki vanta"},
      {447, u"Eining er ekki lögleg UBL eining. Sjá einingatöflu í birgðakerfi"},
      {448, u"Eining finnst ekki í einingatöflu"},
      {56, u"Afsláttarprósenta má ekki fara yfir 100%."},
      {4123, u"90 % af brúttó þyngd í tollskýrsluhaus er meiri en nettó þyngd tolllína"},
      {239, u"Afgreiðslumáti finnst ekki í skrá.  Staðs.: Miðhluti reits 1"},
      {4157, u"Starfsmaður er ekki með stöðu \"Virkur\""},
      {4160, u"Þetta vörunúmer er til á reikning en er hunsað"},
      {497, u"Verkbeiðni er reikningsfærð og því ekki hægt að bæta við kostnaði eða tíma."},
  };
  for (const Case& c : cases) {
    // An unknown code has to clear the string as well, so both loops start with text in it.
    String text = u"left over";
    ValidationErrorText(c.code, text);
    EXPECT_EQ(text, c.text) << c.code;
  }
  // the gaps of the ranges and everything outside them
  const int32_t withoutText[] = {0,    314,  362,  377,  462, 494,     495,    498,
                                 4096, 4138, 4143, 4161, -1,  INT_MAX, INT_MIN};
  for (int32_t code : withoutText) {
    String text = u"left over";
    ValidationErrorText(code, text);
    EXPECT_EQ(text, u"") << code;
  }
}

// Every code but one goes through the catalogue under its own id, shared and out-of-step ids
// included, and with no arguments.
class ValidationMessagesThroughHook : public ::testing::Test {
 protected:
  // The hook is a global, so it must be cleared after each test, or later tests would get their
  // messages through it. TearDown runs even when the test body has failed.
  void TearDown() override { MessageFormatHook = nullptr; }
};

TEST_F(ValidationMessagesThroughHook, CatalogueGetsTheCodesId) {
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return IntToStr(id) + u":" + IntToStr(static_cast<int64_t>(args.size())) + u":" + text;
  };
  struct Case {
    int32_t code;
    String text;
  };
  // Codes 65 and 4136 share an id and arrive with the same one. Code 4160 has none, and its text
  // comes back without the prefix, so it does not pass through the hook.
  const Case cases[] = {
      {65, u"3000838:0:Ekki er til nægjanlegt magn á lager og negatífar birgðir eru ekki leyfðar"},
      {4136,
       u"3000838:0:Ekki er til nægjanlegt magn á lager og negatífar birgðir eru ekki leyfðar"},
      {316, u"3001084:0:Vantar að fylgiskjalamerkja skilagrein."},
      {4160, u"Þetta vörunúmer er til á reikning en er hunsað"},
  };
  for (const Case& c : cases) {
    String text;
    ValidationErrorText(c.code, text);
    EXPECT_EQ(text, c.text) << c.code;
  }
}

}  // namespace
}  // namespace brennic
