/*
 * Checks the catalogue that builds an Icelandic text from a message number and a list of
 * parameters. A number without an entry gives empty text, and a text that fails to format would
 * start with "E:" and be written to a log file. Parameters are cp1252 bytes, while the result is
 * UTF-16.
 */
#include "foundation/message_catalogue.h"

#include <gtest/gtest.h>

#include "foundation/messages.h"
#include "platform/filesystem.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// Broken texts would write LNGErrors.log: keep it in a private folder.
class MessageCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { SetMessageLogFolder(folder.Path()); }
  void TearDown() override { SetMessageLogFolder(String()); }
  test::TempDir folder;
};

TEST_F(MessageCatalogueTest, NumbersWithoutEntryGiveEmptyText) {
  // 4096 and 4474 lie just outside the range walked by the next test; the five numbers between
  // them are gaps inside it.
  for (int number : {0, 4096, 4111, 4153, 4196, 4421, 4473, 4474, -1})
    EXPECT_EQ(SystemMessageText(number, {"a", "b"}), u"") << number;
}

TEST_F(MessageCatalogueTest, EveryEntryFormats) {
  // A transcription slip (a stray "%", a wrong fill) would show as an "E:" text.
  int entries = 0;
  for (int number = 4097; number <= 4473; ++number) {
    const String text = SystemMessageText(number, {"p1", "p2", "p3"});
    if (text.empty()) continue;
    ++entries;
    EXPECT_NE(text.substr(0, 2), u"E:") << number;
    EXPECT_EQ(text.find(u"%s"), String::npos) << number;
  }
  // 377 numbers are tried, so 33 have no entry. Adding or removing an entry must change this
  // count.
  EXPECT_EQ(entries, 344);
  EXPECT_FALSE(FileExists(folder.File(u"LNGErrors.log")));
}

// Markers are replaced one after another in the text built so far: %1 becomes "%2", which the
// second step turns into B. A marker without a parameter stays visible, as %2 does in 4108. For
// 4437 the spaces inside the parameter go as well, so " A B " gives AB.
TEST_F(MessageCatalogueTest, FillsLineFeedsParametersAndMarkers) {
  struct Case {
    int number;
    std::vector<AnsiStr> parameters;
    const char16_t* expected;
  } cases[] = {
      {4101, {"J\xF3n"}, u"Notandi Jón finnst ekki í notendaskrá."},
      {4101, {}, u"Notandi %1 finnst ekki í notendaskrá."},
      // A parameter that holds a later marker receives that marker's parameter.
      {4101, {"%2", "B"}, u"Notandi B finnst ekki í notendaskrá."},
      {4107,
       {"a.dat", "b.dat", "32"},
       u"Mistókst að afrita skrána\na.dat\nyfir í skrána\nb.dat\n\nVilla númer: 32"},
      {4108,
       {"x.dat"},
       u"Mistókst að setja \"Normal File Attributes\" á skrána\nx.dat\n\nVilla númer: %2"},
      {4437, {" A B "}, u"Misræmi á milli lágmarks upphæðar og prósentu í verkalýðsfélagi AB"},
      {4455,
       {"100", "J\xF3n"},
       u"Athugasemd: Skráð á launalið með taxta núll. Launaliður: 100 Launþegi: Jón"},
      {4465,
       {"J\xF3n", "12", "VR"},
       u"Athugasemd: Rangt stéttarfélag skráð hjá Launþega: Jón. 12 - VR er ekki leyfilegt sem "
       u"stéttarfélag"},
      {4452, {}, u"Athugasemd: Útborguð laun eru í mínus (negatíf) hjá launþega: "},
      {4154,
       {"1", "ABC"},
       u"Verið er að vinna í völdu fyrirtæki af öðrum notanda.\n\nFyrirtæki ABC má ekki fella sem "
       u"stendur."},
      {4154,
       {"2", "ABC"},
       u"Verið er að vinna í völdu fyrirtæki af öðrum notendum.\n\nFyrirtæki ABC má ekki fella "
       u"sem stendur."},
      {4154,
       {},
       u"Verið er að vinna í völdu fyrirtæki af öðrum notendum.\n\nFyrirtæki %2 má ekki "
       u"fella sem stendur."},
      {4188,
       {},
       u"ATHUGIÐ! Í þessu fyrirtæki er ekki valið að nota verslunareininguna.\nEf þú vilt nota "
       u"hana farðu þá í Sölukerfi/Verslunareining/Uppsetning og hakaðu við að \"Nota "
       u"verslunareiningu\""},
      {4472,
       {"J\xF3n", "1.000"},
       u"Jón, 75 prósent afrdáttarregla. Aðrir skattar eða gjöld skert um: 1.000"},
  };
  // The first parameter of 4154 chooses the wording: "1" gives the singular notanda, while "2" or
  // no parameter gives the plural notendum.
  for (const Case& c : cases)
    EXPECT_EQ(SystemMessageText(c.number, c.parameters), c.expected) << c.number;
}

TEST_F(MessageCatalogueTest, ParametersAreCp1252) {
  // The escape \xF3 ends before r because r is no hex digit; a letter from a to f there would be
  // read as part of it.
  EXPECT_EQ(SystemMessageText(4149, {"\xDE\xF3r.dat"}), u"Skráin Þór.dat er ekki til.");
}

}  // namespace
}  // namespace brennic
