// How an entry's text is produced from its source: the message catalogue with its id, the two
// patterns with a line break, the plain format and the table registry.
#include <gtest/gtest.h>

#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "vocabulary/value_list_table.h"
#include "vocabulary/value_text_entry.h"

namespace brennic {
namespace {

using enum TextSource;

class ValueTextSources : public ::testing::Test {
 protected:
  void TearDown() override { MessageFormatHook = nullptr; }
};

TEST_F(ValueTextSources, EachSourceInBothForms) {
  struct Case {
    ValueTextEntry entry;
    int32_t value;
    String shortText, longText;
  };
  const Case cases[] = {
      {{22, kCatalogue, false, 300005594, u"SÍ", u"Sjúkratryggingar Íslands"},
       22,
       u"SÍ",
       u"Sjúkratryggingar Íslands"},
      {{19, kCatalogue, false, 300005593, u"", u"Mobile app"}, 19, u"", u"Mobile app"},
      {{0, kCatalogue, true, 3013066, u"", u"Óskilgreint"}, 7, u"Óskilgreint", u"Óskilgreint"},
      {{91, kCatalogueLineFeed, false, 3049243, u"", u"Items:%sAutomatic"},
       91,
       u"",
       u"Items:\nAutomatic"},
      {{101, kSafeFormatCarriageReturn, false, 0, u"", u"Beiðandi læknir/%ssjúkdómsgr."},
       101,
       u"",
       u"Beiðandi læknir/\rsjúkdómsgr."},
      {{1, kPlainFormat, false, 0, u"GTKCustomerStatus", u"100%% greitt"},
       1,
       u"GTKCustomerStatus",
       u"100% greitt"},
      {{0, kFixed, true, 0, u"", u"Engin"}, 0, u"Engin", u"Engin"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueTextOfEntry(c.entry, c.value, true), c.shortText) << ToUtf8(c.entry.longText);
    EXPECT_EQ(ValueTextOfEntry(c.entry, c.value, false), c.longText) << ToUtf8(c.entry.longText);
  }
}

// The catalogue formatter gets the entry's message id; a fixed short text does not go through it.
TEST_F(ValueTextSources, CatalogueTextsCarryTheirMessageId) {
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return IntToStr(id) + u":" + text + (args.empty() ? u"" : u"+" + args[0].AsString());
  };
  const ValueTextEntry pair{22, kCatalogue, false, 300005594, u"SÍ", u"Sjúkratryggingar Íslands"};
  const ValueTextEntry both{0, kCatalogue, true, 3013066, u"", u"Óskilgreint"};
  const ValueTextEntry lineFeed{91, kCatalogueLineFeed, false, 3049243, u"", u"Items:%sAutomatic"};
  EXPECT_EQ(ValueTextOfEntry(pair, 22, false), u"300005594:Sjúkratryggingar Íslands");
  EXPECT_EQ(ValueTextOfEntry(pair, 22, true), u"SÍ");
  EXPECT_EQ(ValueTextOfEntry(both, 3, true), u"3013066:Óskilgreint");
  EXPECT_EQ(ValueTextOfEntry(lineFeed, 91, false), u"3049243:Items:%sAutomatic+\n");
}

TEST_F(ValueTextSources, TableIdGivesTheFileBaseName) {
  const ValueTextEntry entry{0, kTableFileName, true, 0, u"", u""};
  const int32_t known = TableRegistry().front().id;
  const String baseName(TableRegistry().front().fileName);
  ASSERT_FALSE(baseName.empty());
  for (bool shortText : {false, true}) {
    EXPECT_EQ(ValueTextOfEntry(entry, known, shortText), baseName);
    EXPECT_EQ(ValueTextOfEntry(entry, 0, shortText), u"");
    EXPECT_EQ(ValueTextOfEntry(entry, 123456789, shortText), u"IdTableConsToFileName:123456789");
  }
}

}  // namespace
}  // namespace brennic
