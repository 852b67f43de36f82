// What the run makes of the sample's menus: the installation batch stores the standard menu, the
// changed-menu repair imports vqMain.Mnu and vqMenu-PjJournal.Mnu (vqOld has no file) and builds
// vqMain again, so the stored menus are the direct build (sequence 0) and the project journal
// (sequence 1), with one actions row per id of the standard menu.
#include <gtest/gtest.h>

#include "foundation/file_helpers.h"
#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "upgrade/standard_menu_ids.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The heads' record ids follow from the order of the writes: the batch's vqMain (1) goes with
// the import, whose vqMain takes the free 1 again and vqPj 2; the rebuilt vqMain is 3.
const bool kMenus = RegisterExpectedChanges(StoredMenus(u"3", u"2"));

TEST(SampleMenus, TheStoredDigestIsTheStandardMenuFilesAndTheRunSaysNothingOfMenus) {
  const UpgradedSample& run = SharedUpgradedSample();
  EXPECT_EQ(StandardMenuIds().size(), 2084u);
  EXPECT_EQ(run.output.find("menu"), std::string::npos) << run.output;
  const String digest = FileMD5Text(run.after.Root() + u"Menu/vqMain.Mnu");
  bool found = false;
  const sample::SampleTableDef& values = sample::SampleTable(u"CTRLVALU");
  TableFileReader reader(run.after.SystemFolder() + u"CTRLVALU.DAT");
  for (const std::vector<uint8_t>& row : reader.Records()) {
    if (TextField(values, row, u"Key") != u"VQ-MAINMNUCHECKSUM") continue;
    found = true;
    EXPECT_EQ(TextField(values, row, u"StringValue"), digest);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace brennic::test
