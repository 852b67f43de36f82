#include "foundation/messages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "foundation/locale_manager.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/format_settings_guard.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// A private log folder, the Icelandic conventions and a clock pinned to 14 December 2024
// 19:47:03 UTC.
class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageLogFolder(folder.Path());
    SetClock(&clock);
    TheLocaleManager.SetRuntimeFormattingOptionsAsVQOptions();
  }
  void TearDown() override {
    SetClock(nullptr);
    SetMessageLogFolder(String());
    MessageFormatHook = nullptr;
    TranslateByIdHook = nullptr;
    EnumValueTextTranslateHook = nullptr;
  }
  std::string Log() const { return test::ReadBytes(folder.File(u"LNGErrors.log")); }
  bool LogExists() const { return FileExists(folder.File(u"LNGErrors.log")); }

  test::TempDir folder;
  test_support::FormatSettingsGuard guard;
  FixedClock clock{EncodeDate(2024, 12, 14) + EncodeTime(19, 47, 3, 0), 0};
};

TEST_F(MessagesTest, KeepsMarkersWhileFormatting) {
  struct Case {
    const char16_t* text;
    FormatArgs args;
    const char16_t* expected;
  } cases[] = {
      {u"Notandi %1 og %s.", {String(u"Jón")}, u"Notandi %1 og Jón."},
      {u"%2 fyrst, svo %1 og %d", {7}, u"%2 fyrst, svo %1 og 7"},
      {u"Alls %10 stykki", {}, u"Alls %10 stykki"},
      {u"%s%8", {u'\n'}, u"\n%8"},
      // The first "_#2" of the result is the argument's: it is restored, the text's own stays.
      {u"%s og %2", {String(u"a_#2b")}, u"a%2b og _#2"},
      // No specifier: the text as it is, whatever the arguments; a marker of the text's own
      // still comes back as the marker it stands for.
      {u"Sölureikningi", {}, u"Sölureikningi"},
      {u"Birgðadagbók", {String(u"x")}, u"Birgðadagbók"},
      {u"Liður _#1", {}, u"Liður %1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatCatalogMessage(c.text, c.args, 3000001), c.expected) << ToUtf8(c.text);
  EXPECT_FALSE(LogExists());
}

// The field captions of the item, fabrication and group tables end in a percent sign meant
// literally; a sign that cannot begin a specifier stays a sign, and nothing reaches the log.
TEST_F(MessagesTest, APercentSignThatBeginsNoSpecifierIsKeptLiterally) {
  struct Case {
    const char16_t* text;
    FormatArgs args;
    const char16_t* expected;
  } cases[] = {
      {u"VSK %", {}, u"VSK %"},
      {u"Framlegð %", {}, u"Framlegð %"},
      {u"Lsj mótfrl %", {}, u"Lsj mótfrl %"},
      {u"% af heild", {}, u"% af heild"},
      {u"Álagning %s % af %d", {String(u"A"), 5}, u"Álagning A % af 5"},
      // What formatted before still does.
      {u"Framl. [1] %%", {}, u"Framl. [1] %"},
      {u"100%% og %s%%", {String(u"5")}, u"100% og 5%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatCatalogMessage(c.text, c.args, 3018343), c.expected) << ToUtf8(c.text);
  EXPECT_FALSE(LogExists());
}

TEST_F(MessagesTest, BrokenTextGivesErrorTextAndStampedLogLine) {
  const String text = u"%s númer %s á hreyfingar eða tengdur við skrár.";
  const String error = u"E:3024729 \"" + text + u"\"";
  EXPECT_EQ(FormatCatalogMessage(text, {String(u"Vara")}, 3024729), error);
  // Only the first "%1" is protected: the second reaches the formatter.
  const String twice = u"Skrá %1 og %1";
  EXPECT_EQ(FormatCatalogMessage(twice, {}, 3011487), u"E:3011487 \"" + twice + u"\"");
  EXPECT_EQ(Log(), ToUtf8(u"14.12.2024 19:47:03   " + error + u"\n" +
                          u"14.12.2024 19:47:03   E:3011487 \"" + twice + u"\"\n"));
}

TEST_F(MessagesTest, HasTransactionsMessage) {
  EXPECT_EQ(FormatHasTransactionsMessage(u"Vörunúmer", u"A-1"),
            u"Vörunúmer númer A-1 á hreyfingar eða tengdur við skrár.");
}

TEST_F(MessagesTest, AssignedHookReplacesEverything) {
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return text + u"|" + String(1, static_cast<char16_t>(u'0' + args.size())) + u"|" +
           (id == 5 ? u"5" : u"?");
  };
  EXPECT_EQ(FormatCatalogMessage(u"%1 %1 %s", {}, 5), u"%1 %1 %s|0|5");
  EXPECT_FALSE(LogExists());
  MessageFormatHook = [](const String&, const FormatArgs&, int32_t) -> String {
    throw std::runtime_error("hook");
  };
  EXPECT_THROW(FormatCatalogMessage(u"x", {}, 1), std::runtime_error);
}

TEST_F(MessagesTest, GuardedFormattersFallBackToTheText) {
  EXPECT_EQ(SafeFormat(u"%s og %d", {String(u"a"), 2}), u"a og 2");
  EXPECT_EQ(SafeFormat(u"%s og %d", {String(u"a")}), u"%s og %d");
  EXPECT_EQ(SafeFormat(u"%1 %s", {String(u"a")}), u"%1 %s");  // no marker protection here

  EXPECT_EQ(TranslateById(u"is", 3, u"Janúar"), u"Janúar");
  TranslateByIdHook = [](const String& lang, int32_t id, const String& text) {
    if (id == 0) throw std::runtime_error("no text");
    return lang + u":" + text;
  };
  EXPECT_EQ(TranslateById(u"is", 3, u"Janúar"), u"is:Janúar");
  EXPECT_EQ(TranslateById(u"is", 0, u"Janúar"), u"Janúar");

  const String longText(300, u'x');
  EXPECT_EQ(EnumValueTextHook(u"is", longText, 1, 2, true), String(255, u'x'));
  EnumValueTextTranslateHook = [](const String&, const String& text, int32_t, int32_t value,
                                  bool) -> String {
    if (value < 0) throw std::runtime_error("bad value");
    return text + text;
  };
  EXPECT_EQ(EnumValueTextHook(u"is", u"Já", 1, 2, true), u"JáJá");
  EXPECT_EQ(EnumValueTextHook(u"is", u"Já", 1, -1, true), u"Já");
  EXPECT_EQ(EnumValueTextHook(u"is", String(200, u'y'), 1, 2, true).size(), 255u);
}

TEST_F(MessagesTest, TextLinesAreUtf8AndReplaceOrAppend) {
  const String file = folder.File(u"run.log");
  WriteTextLine(u"fyrsta", file, false);
  WriteTextLine(u"önnur", file, true);
  WriteLogLine(u"þriðja", file, false);
  EXPECT_EQ(test::ReadBytes(file), ToUtf8(u"fyrsta\nönnur\nþriðja\n"));
  WriteTextLine(u"ein lína €", file, false);
  EXPECT_EQ(test::ReadBytes(file), ToUtf8(u"ein lína €\n"));
}

// A line is never written through a symbolic link: it would go wherever the link leads.
TEST_F(MessagesTest, NoLineIsWrittenThroughALink) {
  test::WriteBytes(folder.File(u"kept.log"), "kept\n");
  for (const bool append : {true, false}) {
    for (const char16_t* target : {u"kept.log", u"made.log"}) {
      SCOPED_TRACE(ToUtf8(target) + (append ? " appended" : " replaced"));
      const String link = folder.File(u"link.log");
      ASSERT_EQ(::symlink(ToUtf8(folder.File(target)).c_str(), ToUtf8(link).c_str()), 0);
      EXPECT_NO_THROW(WriteTextLine(u"lína", link, append));
      EXPECT_EQ(test::ReadBytes(folder.File(u"kept.log")), "kept\n");
      EXPECT_FALSE(FileExists(folder.File(u"made.log")));
      ::unlink(ToUtf8(link).c_str());
    }
  }
}

TEST_F(MessagesTest, WritingToAMissingFolderIsSwallowed) {
  const String file = folder.File(u"missing/x.log");
  EXPECT_NO_THROW(WriteLogLine(u"lína", file, true));
  EXPECT_NO_THROW(WriteTextLine(u"lína", file, false));
  EXPECT_FALSE(DirectoryExists(folder.File(u"missing")));
}

TEST_F(MessagesTest, ErrorLogStandsBesideTheProgramByDefault) {
  SetMessageLogFolder(String());
  EXPECT_EQ(MessageErrorLogFileName(), ProgramDirectory() + u"LNGErrors.log");
  // The fallback is for a program folder that cannot be written; this one can.
  SetMessageLogFallbackFolder(u"/nonexistent/ini/");
  EXPECT_EQ(MessageErrorLogFileName(), ProgramDirectory() + u"LNGErrors.log");
  SetMessageLogFallbackFolder(String());
}

}  // namespace
}  // namespace brennic
