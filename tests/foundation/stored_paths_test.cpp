/*
 * Checks stored folder and file paths that may carry either kind of slash. A closing delimiter is
 * added in the style the text already uses, and lookups find files whatever the slash or letter
 * case. Drive letters and network shares count as not existing.
 */
#include "foundation/stored_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace brennic {
namespace {

TEST(StoredPaths, AClosingDelimiterIsTheOneTheTextAlreadyUses) {
  // When both kinds occur, the last one decides; with none it is a forward slash. An empty folder
  // stays empty, as a lone slash would mean the root.
  const std::pair<String, String> cases[] = {
      {u"", u""},
      {u"D:\\Att", u"D:\\Att\\"},
      {u"D:\\Att\\", u"D:\\Att\\"},
      {u"/srv/att", u"/srv/att/"},
      {u"att", u"att/"},
      {u"C:\\a/b", u"C:\\a/b/"},  // the last one written
      {u"/srv\\att", u"/srv\\att\\"},
  };
  for (const auto& [folder, expected] : cases) {
    EXPECT_EQ(AddStoredFolderDelimiter(folder), expected) << ToUtf8(folder);
  }
}

TEST(StoredPaths, EitherDelimiterAndAnyLetterCaseFindTheFileButWindowsPlacesNever) {
  test::TempDir dir;
  std::filesystem::create_directories(ToUtf8(dir.File(u"Docs/Sub")));
  std::ofstream(ToUtf8(dir.File(u"Docs/Sub/a.pdf"))) << "x";
  const String root = dir.Path();
  EXPECT_TRUE(StoredFolderExists(root + u"docs\\SUB\\"));
  EXPECT_TRUE(StoredFileExists(root + u"DOCS\\sub\\A.PDF"));
  EXPECT_FALSE(StoredFileExists(root + u"Docs\\Sub"));  // a folder is no file
  EXPECT_FALSE(StoredFolderExists(root + u"Docs/Sub/a.pdf"));
  // The empty String checks that a missing folder doesn't count as existing.
  for (const String& windows : {String(u"C:\\Docs\\"), String(u"c:/"), String(u"\\\\srv\\share\\"),
                                String(u"//srv/share/"), String()}) {
    EXPECT_FALSE(StoredFolderExists(windows)) << ToUtf8(windows);
    EXPECT_FALSE(StoredFileExists(windows + u"a.pdf")) << ToUtf8(windows);
  }
}

}  // namespace
}  // namespace brennic
