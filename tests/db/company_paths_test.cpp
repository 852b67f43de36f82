/*
 * Checks how a database composes company paths, which ids it refuses, and how a folder already on
 * the disk changes the spelling. The path composition and id tests need no real folder; the other
 * two work in a temporary one.
 */
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// Turns a refusal into its message, so a test can compare the whole text; "(none)" means that the
// path was accepted.
String PathError(const TvqDatabase& db, const String& id, bool checkDir) {
  try {
    db.DataCompanyPath(id, checkDir);
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(none)";
}

TEST(CompanyPaths, JoinTheCompanyFolderWithoutATrailingDelimiter) {
  TvqDatabase db;
  db.SetDirectory(u"/data");
  EXPECT_EQ(db.DataCompanyPath(u"0001", false), u"/data/COMPANY/0001");
  EXPECT_EQ(db.DataCompanyFileNamePath(u"0001", 8196, false), u"/data/COMPANY/0001/GLTRANS.DAT");
}

TEST(CompanyPaths, RefuseIdsThatCouldLeaveTheCompanyFolder) {
  TvqDatabase db;
  db.SetDirectory(u"/data");
  const String suffix = u"- TvqDatabase.DataCompanyPath";
  EXPECT_EQ(PathError(db, u"", false), u"Company not set." + suffix);
  // The last id gives its length, 3, because reading the literal up to its zero would leave just
  // "a" and lose the embedded zero.
  for (const String& id : {String(u".."), String(u"../0001"), String(u"0001/.."), String(u"a/b"),
                           String(u"a\\b"), String(u"123456789"), String(u"."),
                           String(u"a\0b", 3)}) {
    EXPECT_EQ(PathError(db, id, false), u"Invalid company id \"" + id + u"\"." + suffix)
        << ToUtf8(id);
  }
  // Eight characters are accepted, while the nine of "123456789" above are refused.
  EXPECT_EQ(PathError(db, u"12345678", false), u"(none)");
}

TEST(CompanyPaths, CheckDirWantsTheFolder) {
  test::TempDir dir;
  TvqDatabase db;
  db.SetDirectory(dir.Path());
  const String path = dir.File(u"COMPANY/0001");
  EXPECT_EQ(PathError(db, u"0001", true),
            u"Directory " + path + u" not found.- TvqDatabase.DataCompanyPath");
  ASSERT_TRUE(ForceDirectories(path));
  EXPECT_EQ(db.DataCompanyPath(u"0001", true), path);
}

// Messages name the folder as the disk spells it: "Company" where the data area is "COMPANY".
TEST(CompanyPaths, AnExistingFolderIsSpelledAsOnTheDisk) {
  test::TempDir dir;
  ASSERT_TRUE(ForceDirectories(dir.File(u"Company/Alfa")));
  TvqDatabase db;
  db.SetDirectory(dir.Path());
  db.SetCompany(u"ALFA");
  EXPECT_EQ(db.DataCompanyPath(u"ALFA", true), dir.File(u"Company/Alfa"));
  TvqTable table;
  table.SetDatabase(&db);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  EXPECT_EQ(table.Directory(), dir.File(u"Company/Alfa/"));
  // The whole path falls back to the composed spelling, so even the parent reads "COMPANY"
  // although "Company" exists.
  db.SetCompany(u"BETA");  // not on the disk: as composed
  EXPECT_EQ(table.Directory(), dir.File(u"COMPANY/BETA/"));
}

}  // namespace
}  // namespace brennic
