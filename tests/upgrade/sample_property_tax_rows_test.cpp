// The old company's property-tax assessment through the upgrade: no step converts it, so its
// rows and the blobs of its raw files keep their bytes, and the import reloads the five files
// from the upgraded blobs to the lines they were stored with.
#include <gtest/gtest.h>

#include <array>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "tables/gl/property_tax/csv_text_lines.h"
#include "tables/gl/property_tax/fastegj_controller.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

struct NoMessages : TFastegjMessageSink {
  void Information(const String&) override {}
  void Warning(const String&) override {}
  void Error(const String&) override {}
};

TEST(SamplePropertyTaxRows, TheUpgradeKeepsTheAssessmentAndItsRawFiles) {
  const struct {
    const char16_t* table;
    size_t rows;
  } kept[] = {{u"GLFASTAL", 1}, {u"GLFASTGD", 2}, {u"GLFASTEG", 1}, {u"GLFASTSK", 1}};
  for (const auto& [table, rows] : kept) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  for (const char16_t* table : {u"GEMEMOHE", u"GEMEMOLI"}) {
    SCOPED_TRACE(ToUtf8(table));
    EXPECT_TRUE(ChangesOf(table).Empty());
  }
}

TEST(SamplePropertyTaxRows, TheUpgradedBlobsReloadToTheStoredLines) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  RegisterThreadDatabase(&forn);
  forn.SetGeCtrlNumber(16410, 2);
  NoMessages messages;
  TFastegjController controller(messages);
  const int32_t id = sample::SamplePropertyTaxAssessmentId();
  ASSERT_TRUE(controller.All5SavedStringListsExist(u"2024001", id));
  std::array<TCsvStringList, 5> lists;  // gjoldteg, gbr, g, f, d
  controller.LoadAll5CsvStringLists(u"2024001", id, lists[4], lists[3], lists[2], lists[1],
                                    lists[0]);
  const auto& files = sample::SamplePropertyTaxRawFiles();
  ASSERT_EQ(files.size(), lists.size());
  for (size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(ToUtf8(files[i].idString));
    EXPECT_EQ(lists[i].Lines, CsvLinesFromBytes(files[i].bytes).Lines);
    EXPECT_EQ(lists[i].Encoding, TCsvEncoding::Ansi);
  }
  controller.ProcessAll5CsvStringLists(lists[0], lists[1], lists[4], lists[3], lists[2]);
  String name;
  controller.FindAssetName(u"F100", name);
  EXPECT_EQ(name, u"Hús");
  ForgetThreadDatabase(&forn);
}

}  // namespace
}  // namespace brennic::test
