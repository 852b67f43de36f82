#include <gtest/gtest.h>

#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "upgrade/recovery_check.h"
#include "upgrade/sync_fixture.h"

namespace brennic::test {
namespace {

// A data folder with company "C1" whose vendors and virtual-card files are sample tables.
class RecoveryCheckTest : public SyncTest {
 protected:
  RecoveryCheckTest() {
    db.SetDirectory(dir.Path());
    db.SetTableDefPath(Templates());
    db.SetCompany(u"C1");
    db.SetConnected(true);
  }
  ~RecoveryCheckTest() override { db.SetConnected(false); }
  String Folder() const { return dir.File(u"Company/C1/"); }
  String Recovery() const { return Folder() + u"_Recovery_/"; }
  void Make(const String& folder, const String& name, int records) {
    ForceDirectories(folder);
    MakeTable(folder, name, SampleLayout({{IdSegment()}}), SampleRecords(records));
  }
  std::vector<std::string> Run(int32_t subVersion) {
    std::vector<std::string> lines;
    TRecoveryCheck(db, subVersion, [&](const String& line) { lines.push_back(Utf8(line)); })
        .RecoveryCheck();
    return lines;
  }
  TvqDatabase db;
};

TEST_F(RecoveryCheckTest, OnlyAtSubVersion498WithARecoveryFolder) {
  Make(Folder(), u"APVEND.DAT", 120);
  for (const int32_t version : {497, 499, 498}) {
    EXPECT_TRUE(Run(version).empty()) << version;  // no recovery folder yet at 498
  }
  Make(Recovery(), u"Done_APVEND.DAT", 125);
  for (const int32_t version : {497, 499}) EXPECT_TRUE(Run(version).empty()) << version;
  EXPECT_FALSE(FileExists(Recovery() + u"Recovery.log"));
}

TEST_F(RecoveryCheckTest, WritesEachDifferenceToTheLogAndTheConsole) {
  Make(Folder(), u"APVEND.DAT", 120);
  Make(Recovery(), u"Done_APVEND.DAT", 125);
  Make(Folder(), u"ARVCARD.DAT", 7);
  Make(Recovery(), u"Done_ARVCARD.DAT", 3);
  const std::vector<std::string> expected{
      "Recordcount:120 [125] - Taflan: " + Utf8(Folder()) + "APVEND.DAT [X]",
      "Recordcount:7 [3] - Taflan: " + Utf8(Folder()) + "ARVCARD.DAT [ ]"};
  EXPECT_EQ(Run(498), expected);
  EXPECT_EQ(ReadBytes(Recovery() + u"Recovery.log"), expected[0] + "\n" + expected[1] + "\n");
}

TEST_F(RecoveryCheckTest, OnlyTheVendorsCopyAndAnUnreadableTableEndAsLines) {
  Make(Folder(), u"APVEND.DAT", 2);
  Make(Recovery(), u"Done_APVEND.DAT", 2);
  EXPECT_TRUE(Run(498).empty());  // equal counts, and no second copy: silence
  WriteBytes(Recovery() + u"Done_ARVCARD.DAT", "not a table");
  const std::vector<std::string> lines = Run(498);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Villa: ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace brennic::test
