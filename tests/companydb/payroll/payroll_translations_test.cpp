// The description of a pay-slip line in another language over one fixture of translations and
// system texts: the pay code's own translation first, the system texts next, the text before the
// last space joined again with the rest, and the description itself when nothing is found; and
// the screen texts' formatting.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_list.h"
#include "records/definitions/generated/pr_records.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic {
namespace {

using test::I;
using test::S;

// The translations use these numbers as their LanguageId, while the system texts are stored under
// codes: English is matched with "en" and Danish with "da".
constexpr int32_t kEnglish = 1;
constexpr int32_t kDanish = 2;
// A number that has no language code, so no system text can be found for it and the description
// comes back unchanged.
constexpr int32_t kNoCode = 9;

// The sources word their texts differently, so an expected string also tells where it came from:
// "Day work" is the pay code's own translation, "Daytime" the system text for the same word.
class PayrollTranslations : public test::PayrollTablesTest {
 protected:
  PayrollTranslations()
      : PayrollTablesTest({u"PRGENPC", u"PRPELAPC", u"PROTHPC", u"GETRANSL", u"SYSTEXTS",
                           u"PRPSLINE"}) {
    InstallVocabulary();  // the language codes of value list 1051
    for (const char16_t* code : {u"G1", u"G2", u"G3"}) {
      Add(u"PrGeneralPaymentCodeTable", {{u"Code", S(code)}});
    }
    Add(u"PrOtherPaymentCodeTable", {{u"Code", S(u"901")}});
    // The rows of one text share table, field and sequence number.
    Translate(IDTABLEPRGENERALPAYMENTCODES, 1, {{0, u"Dagvinna"}, {kEnglish, u"Day work"}});
    // Orlof stands under two tables with different English texts, so the result shows whether the
    // table of the line's own pay code was used.
    Translate(IDTABLEPRGENERALPAYMENTCODES, 2, {{0, u"Orlof"}, {kEnglish, u"Holiday pay"}});
    // Code X9 is in no pay-code table and its expected text is "Overtime", so this translation
    // must not be reached through the description alone.
    Translate(IDTABLEPRGENERALPAYMENTCODES, 3, {{0, u"Yfirvinna"}, {kEnglish, u"Not this one"}});
    Translate(IDTABLEPROTHERPAYMENTCODES, 4, {{0, u"Orlof"}, {kEnglish, u"Vacation"}});
    SystemText(10, {{u"is", u"Dagvinna"}, {u"en", u"Daytime"}});
    SystemText(11, {{u"is", u"Yfirvinna"}, {u"en", u"Overtime"}, {u"da", u"Overarbejde"}});
    // There is no English text here: with X9, Orlof stays Orlof in English, while G2 in Danish,
    // which has no translation of its own, becomes Ferie.
    SystemText(12, {{u"is", u"Orlof"}, {u"da", u"Ferie"}});
    line.CreateFields(database.get());
  }

  void Translate(int32_t tableId, int32_t sequence,
                 std::initializer_list<std::pair<int32_t, const char16_t*>> texts) {
    for (const auto& [language, text] : texts) {
      Add(u"GeTranslateTable", {{u"TableId", I(tableId)}, {u"LanguageId", I(language)},
                                {u"Text", S(text)}, {u"FieldName", S(u"Description")},
                                {u"SequenceNumber", I(sequence)}});
    }
  }
  void SystemText(int32_t component,
                  std::initializer_list<std::pair<const char16_t*, const char16_t*>> texts) {
    for (const auto& [language, text] : texts) {
      test::InsertRowInto(tables::SystemTextTable(*database),
                          {{u"LanguageID", S(language)}, {u"ComponentId", I(component)},
                           {u"HintText", S(text)}});
    }
  }
  // One line object serves all cases, so both fields are set every time and nothing remains from
  // the case before.
  String Translated(const char16_t* code, const char16_t* description, int32_t language) {
    line.PaymentCode()->SetAsString(code);
    line.Description()->SetAsString(description);
    return database->PrGetTranslateText(line, language);
  }

  PrPaySlipLineObject line;
};

TEST_F(PayrollTranslations, ALineIsTranslatedByItsPayCodeTheSystemTextsOrThroughItsFirstPart) {
  struct Case {
    const char* name;
    const char16_t* code;
    const char16_t* description;
    int32_t language;
    const char* expected;
  };
  // With G2, "Orlof 10,17%" has no translation as a whole; its first part Orlof becomes "Holiday
  // pay", and joined with the rest this gives "Holiday pay 10,17%". A single word such as Bónus
  // has no first part to try.
  const Case cases[] = {
      {"the pay code's translation wins over the system text", u"G1", u"Dagvinna", kEnglish,
       "Day work"},
      {"a percentage after the translated first part", u"G2", u"Orlof 10,17%", kEnglish,
       "Holiday pay 10,17%"},
      {"the translation of the code's own table", u"901", u"Orlof 10,17%", kEnglish,
       "Vacation 10,17%"},
      {"one word without any translation", u"G3", u"Bónus", kEnglish, "Bónus"},
      {"language 0 gives the Icelandic text", u"G1", u"Dagvinna", 0, "Dagvinna"},
      {"a system text when the table has none in the language", u"G2", u"Orlof 8,33%", kDanish,
       "Ferie 8,33%"},
      {"a code in no pay-code table uses the system texts only", u"X9", u"Yfirvinna 1",
       kEnglish, "Overtime 1"},
      {"a code in no table without a system text", u"X9", u"Orlof", kEnglish, "Orlof"},
      {"a language without a code finds nothing", u"X9", u"Yfirvinna 1", kNoCode,
       "Yfirvinna 1"},
      {"a first part that is translated nowhere", u"G3", u"Bónus 5", kEnglish, "Bónus 5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(Translated(c.code, c.description, c.language)), c.expected) << c.name;
  }
}

TEST_F(PayrollTranslations, ScreenTextsAreFormattedOrGivenBackAsTheyStand) {
  EXPECT_EQ(database->GetTranslateText(u"%s: %d", {FormatArg(String(u"Fjöldi")), FormatArg(3)}, 1),
            u"Fjöldi: 3");
  // The arguments do not fit the format, being a string and one too few, so the format itself
  // comes back and nothing is raised.
  EXPECT_EQ(database->GetTranslateText(u"%d af %d", {FormatArg(String(u"x"))}, 1), u"%d af %d");
  // The caller owns the list, hence the unique_ptr. It is expected to exist but to hold no items,
  // even for a text of two lines.
  const std::unique_ptr<StringList> items = database->GetTranslateComboText(u"Já\nNei", 1);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Count(), 0);
}

}  // namespace
}  // namespace brennic
