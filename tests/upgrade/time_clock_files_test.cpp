// The time clock over the upgraded sample: the open and posted stamp files pass the read test,
// and step 395's new post of FORN's short stamps leaves the first stamp's memo as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/table_ids.h"
#include "support/sample/table_file_reader.h"
#include "support/text_has.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kStampMemo = 100;

TEST(TimeClockFiles, TheOpenAndPostedStampFilesPassTheReadTest) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  for (const char* table : {"GEOTC", "GEPTCTRN"}) {
    SCOPED_TRACE(table);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:FORN\\" + FromUtf8(table), u"-RT"}, output),
              0)
        << output;
    EXPECT_TRUE(Has(output, std::string(" Readtest:") + table + ".DAT OK.")) << output;
  }
}

// The memo pages of a stamp, as text after their fixed part.
std::vector<std::string> StampMemoPages(const TestInstallation& installation, int32_t stampId) {
  const sample::SampleTableDef& memo = sample::SampleTable(u"GEMEMO");
  TableFileReader reader(installation.CompanyTableFile(u"FORN", u"GEMEMO"));
  std::vector<std::string> pages;
  for (const std::vector<uint8_t>& row : reader.Records()) {
    if (IntegerField(memo, row, u"TableId") != IDTABLEGETIMECLOCKTRANSACTIONS ||
        IntegerField(memo, row, u"TableRecordId") != stampId ||
        IntegerField(memo, row, u"MiscId") != kStampMemo) {
      continue;
    }
    pages.emplace_back(row.begin() + memo.RecordLength(), row.end());
  }
  return pages;
}

TEST(TimeClockFiles, TheNewPostOfAShortStampWithTextLeavesItsMemo) {
  const UpgradedSample& sample = SharedUpgradedSample();
  ASSERT_EQ(sample.exitCode, 0) << sample.output;
  const sample::SampleTableDef& stamps = sample::SampleTable(u"GETCTRNS");
  TableFileReader reader(sample.after.CompanyTableFile(u"FORN", u"GETCTRNS"));
  const std::vector<std::vector<uint8_t>> rows = reader.Records();
  ASSERT_FALSE(rows.empty());
  // The first stamp is a working day with a Text: one the step posts again.
  ASSERT_EQ(TextField(stamps, rows.front(), u"Employee"), u"E1");
  ASSERT_EQ(TextField(stamps, rows.front(), u"Text"), u"Vakt");
  const int32_t stampId = IntegerField(stamps, rows.front(), u"RecordId");
  const std::vector<std::string> before = StampMemoPages(sample.before, stampId);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(StampMemoPages(sample.after, stampId), before);
}

}  // namespace
}  // namespace brennic::test
