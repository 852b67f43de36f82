/*
 * Checks a list of text lines that each carry an integer object: editing by index, splitting and
 * joining text, lookup, and loading and saving files. Lines and objects must stay in step through
 * each edit, and an index out of range throws. Text may come in with mixed line ends and in two
 * encodings, but goes out with line feeds and, in files, as UTF-8. The file tests work in a
 * temporary directory of their own.
 */
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/exception.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Objects stay with their lines through inserts and deletes; lines added without one carry 0.
TEST(StringList, ObjectsFollowTheirLines) {
  StringList list;
  list.Add(u"a");
  list.AddObject(u"b", 20);
  list.Add(u"c");
  list.Insert(0, u"first");
  // The list is now first, a, b, c, so index 2 takes out "b" together with its 20.
  list.Delete(2);  // "b"
  list.AddObject(u"d", 40);
  // Four lines are left, so index 4 equals the count: inserting there appends.
  list.Insert(4, u"e");
  const std::vector<std::pair<String, intptr_t>> expected = {
      {u"first", 0}, {u"a", 0}, {u"c", 0}, {u"d", 40}, {u"e", 0}};
  // Asserted, not just expected, because the loop below uses the list's count to index the
  // expected lines.
  ASSERT_EQ(list.Count(), 5);
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list[i], expected[i].first) << i;
    EXPECT_EQ(list.Objects(i), expected[i].second) << i;
  }
  EXPECT_THROW(list.Objects(5), std::out_of_range);
  EXPECT_THROW(list.Objects(-1), std::out_of_range);
  list.SetText(u"x\ny");
  EXPECT_EQ(list.Objects(1), 0);
  list.Clear();
  list.Add(u"z");
  EXPECT_EQ(list.Objects(0), 0);
}

// A line end closes a line instead of opening a new one: "a\n" is one line and "a\n\n" is two. A
// carriage return with its line feed counts once, so "a\n\r\nb" has a single empty line in the
// middle.
TEST(StringList, SetTextSplitsOnEveryLineEnd) {
  struct Case {
    const char16_t* text;
    std::vector<String> lines;
  } cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\n", {u"a"}},
      {u"a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
      {u"a\n\n", {u"a", u""}},
      {u"\n", {u""}},
      {u"a\n\r\nb", {u"a", u"", u"b"}},
  };
  for (const Case& c : cases) {
    StringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << ToUtf8(c.text);
  }
  StringList list;
  list.SetText(u"x\r\ny");
  // Each line gets a line feed when joined, also the last one, which had none in the input.
  EXPECT_EQ(list.Text(), u"x\ny\n");
}

TEST(StringList, EditingAndCaseInsensitiveLookup) {
  StringList list;
  list.Add(u"Þór");
  list.Add(u"b");
  list.Insert(0, u"first");
  list.Insert(3, u"last");
  // The list holds four lines here, so 4 would still append and 5 is the first index refused.
  EXPECT_THROW(list.Insert(5, u"x"), std::out_of_range);
  list.Delete(2);
  EXPECT_THROW(list.Delete(3), std::out_of_range);
  EXPECT_EQ(list.Lines(), (std::vector<String>{u"first", u"Þór", u"last"}));
  // The lookup folds letters beyond ASCII too, and returns the index of the line or -1.
  EXPECT_EQ(list.IndexOf(u"þÓR"), 1);
  EXPECT_EQ(list.IndexOf(u"LAST"), 2);
  EXPECT_EQ(list.IndexOf(u"none"), -1);
}

TEST(StringList, LoadsUtf8OrCp1252AndSavesUtf8) {
  TempDir dir;
  struct Case {
    // The first row starts with a byte order mark, which must not end up in the line. The second
    // is not valid UTF-8 and is therefore read as cp1252, where 0xCD is Í and 0x80 is €.
    std::string bytes;
    std::vector<String> lines;
  } cases[] = {
      {"\xEF\xBB\xBF\xC3\x8Dsland\r\nb", {u"Ísland", u"b"}},
      {"\xCDsland\n\x80", {u"Ísland", u"€"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.File(u"In.txt"), c.bytes);
    StringList list;
    // Loading replaces what was there, so this line must be gone even after the empty file.
    list.Add(u"old content");
    // Written as In.txt and opened as in.TXT: the file is found without regard to letter case.
    list.LoadFromFile(dir.File(u"in.TXT"));
    EXPECT_EQ(list.Lines(), c.lines);
  }
  StringList list;
  list.SetText(u"Ísland\r\n€");
  list.SaveToFile(dir.File(u"out.txt"));
  // Saved without a byte order mark.
  EXPECT_EQ(ReadBytes(dir.File(u"out.txt")), "\xC3\x8Dsland\n\xE2\x82\xAC\n");
}

TEST(StringList, FileErrorsThrowNamingTheFile) {
  TempDir dir;
  StringList list;
  // The second path lies in a directory that does not exist, so the file cannot be created.
  const String missing = dir.File(u"missing.txt"), unwritable = dir.File(u"missing/out.txt");
  const struct {
    String name;
    std::function<void()> action;
  } cases[] = {{missing, [&] { list.LoadFromFile(missing); }},
               {unwritable, [&] { list.SaveToFile(unwritable); }}};
  for (const auto& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no exception for " << ToUtf8(c.name);
    } catch (const EInOutError& e) {
      EXPECT_NE(e.Message().find(c.name), String::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace brennic
