#include "foundation/path_parts.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace brennic {
namespace {

TEST(PathParts, LastPartAndFolderPart) {
  struct Case {
    String path, last, folder;
  };
  const Case cases[] = {
      {u"C:\\abc\\abc", u"abc", u"C:\\abc\\"},  // the trailing part, though its text repeats
      {u"noslash", u"noslash", u""},
      {u"dir\\", u"", u"dir\\"},
      {u"/srv/data/file.dat", u"file.dat", u"/srv/data/"},
      {u"mixed/sub\\name", u"name", u"mixed/sub\\"},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractLastPathPart(c.path), c.last) << ToUtf8(c.path);
    EXPECT_EQ(RemoveLastPathPart(c.path), c.folder) << ToUtf8(c.path);
  }
}

TEST(PathParts, AddPathDelimiterTrimsAndAddsOnce) {
  struct Case {
    String path, expected;
  };
  const Case cases[] = {
      {u"   ", u""},
      {u"", u""},
      {u" \t/data/x \r\n", u"/data/x/"},
      {u"/data/x/", u"/data/x/"},
      {u"C:\\Data\\", u"C:\\Data\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddPathDelimiter(c.path, true), c.expected) << ToUtf8(c.path);
    EXPECT_EQ(AddPathDelimiter(c.path, false), c.expected) << ToUtf8(c.path);
  }
  EXPECT_EQ(AddBackslashShort("abc"), "abc/");
  EXPECT_EQ(AddBackslashShort(std::string(300, 'a')).size(), 255u);
}

TEST(PathParts, InvalidFileNameCharacters) {
  EXPECT_EQ(MakeValidFileName(u"C:\\Data\\a:b?c.txt"), u"C:\\Data\\a_b_c.txt");
  EXPECT_EQ(ReplaceInvalidFileNameChars(u"C:\\Data\\a:b?c.txt"), u"C__Data_a_b_c.txt");
  EXPECT_EQ(ReplaceInvalidFileNameChars(u";=+<>|\"[]/\\§$%{}'?:@()"), String(22, u'_'));
  EXPECT_EQ(ReplaceInvalidFileNameChars(u"Þóra á-Ö.txt"), u"Þóra á-Ö.txt");
  EXPECT_EQ(MakeValidFileName(u"a<b>.txt"), u"a_b_.txt");
}

TEST(PathParts, UncPaths) {
  EXPECT_TRUE(IsUNCPath(u"\\\\srv\\share"));
  EXPECT_TRUE(IsUNCPath(u"C:\\a\\\\b"));
  EXPECT_FALSE(IsUNCPath(u"/srv/share"));
  EXPECT_EQ(UNCHostName(u"\\\\srv\\share\\x"), u"srv");
  EXPECT_EQ(UNCHostName(u"\\\\srv"), u"");
  try {
    UNCHostName(u"/srv/share");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Path /srv/share is not a valid UNC path.");
  }
}

TEST(PathParts, Extensions) {
  EXPECT_EQ(ReplaceFileExt(u"/d/file.old.dat", u".bak"), u"/d/file.old.bak");
  EXPECT_EQ(ReplaceFileExt(u"/d.x/file", u".bak"), u"/d.x/file.bak");
  EXPECT_EQ(RemoveFileExtShort("GECOMP.DAT"), "GECOMP");
  EXPECT_EQ(RemoveFileExtShort("noext"), "noext");
  EXPECT_EQ(ExtractFileNameShort("C:\\a\\b.txt"), "b.txt");
  EXPECT_EQ(FileExtNoDotShort("b.txt"), "txt");
  EXPECT_EQ(FileExtNoDotShort("b"), "");
}

TEST(PathParts, ExpandMakesAbsolute) {
  const AnsiStr expanded = ExpandUNCFileNameShort("sub\\file.txt");
  ASSERT_FALSE(expanded.empty());
  EXPECT_EQ(expanded.front(), '/');
  EXPECT_TRUE(expanded.ends_with("sub/file.txt"));
  EXPECT_EQ(ExpandUNCFileNameShort("/abs/x"), "/abs/x");
}

}  // namespace
}  // namespace brennic
