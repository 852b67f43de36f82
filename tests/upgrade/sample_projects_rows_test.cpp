// What the upgrade makes of the old company's project rows (tools/sample/step_rows_projects.cpp):
// the stamp step stamps the job, the heads and the lines that had no modified stamp through plain
// tables, so nothing else of them changes, and every other project row and the memos keep their
// bytes. -O's read test then reads each project file through its class and leaves it as it is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "support/file_bytes.h"
#include "tables/pj/journal_line_tables.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// A row without either stamp: 26.11.1998 plus one second, by "Admin"; a row with a creation
// stamp only: that stamp (3.2.2011 12:00, day 734171) and its creator.
const Fields kFromCreation = {{u"RecordModified", u"734171/43200000"},
                              {u"RecordModifier", u"Palli"}};

const bool kProjectStamps = RegisterExpectedChanges({
    {.table = u"PJJOB",
     .changed = {{.which = {{u"Number", u"V200"}}, .after = kFirstUncreated},
                 {.which = {{u"Number", u"V200-001"}}, .after = kFromCreation}},
     .steps = {437}},
    {.table = u"PJJHEAD",
     .changed = {{.which = {{u"RecordId", u"7711"}}, .after = kFirstUncreated}},
     .steps = {437}},
    {.table = u"PJPJHEAD",
     .changed = {{.which = {{u"RecordId", u"7712"}}, .after = kFromCreation}},
     .steps = {437}},
    // The time the stamp step gives this stampless line.
    {.table = u"PJJLINE",
     .changed = {{.which = {{u"HeadId", u"7711"}, {u"SequenceNumber", u"3"}},
                  .after = {{u"RecordModified", u"729719/2000"}, {u"RecordModifier", u"Admin"}}},
                 {.which = {{u"HeadId", u"7711"}, {u"SequenceNumber", u"4"}},
                  .after = kFromCreation}},
     .steps = {437}},
    {.table = u"PJPJLINE",
     .changed = {{.which = {{u"HeadId", u"7712"}, {u"SequenceNumber", u"2"}},
                  .after = kFromCreation}},
     .steps = {437}},
});

TEST(ProjectTablesSample, TheReadTestReadsEachProjectFileThroughItsClass) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  for (const char16_t* table : {u"PJJOB", u"PJPHASES", u"PJTASKS", u"PJGROUPS", u"PJLCODES",
                                u"PJTAXCOD", u"PJJOBPHA", u"PJJOBTAS", u"PJJHEAD", u"PJPJHEAD",
                                u"PJJOBQEX", u"PJJLINE",  u"PJPJLINE", u"PJSCHEAD", u"PJSCLINE",
                                u"PJGJHEAD", u"PJGJLINE", u"PJBATCH",  u"PJTRANS",  u"PJJBAL"}) {
    SCOPED_TRACE(ToUtf8(table));
    const String file = copy.CompanyTableFile(u"FORN", table);
    const std::string before = ReadBytes(file);
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:FORN\\" + String(table), u"-RT"}, output),
              0)
        << output;
    EXPECT_NE(output.find(" Readtest:" + ToUtf8(table) + ".DAT OK."), std::string::npos) << output;
    EXPECT_EQ(ReadBytes(file), before);
  }
}

// With 149 on, the transaction class also opens the job postings for its voucher fields.
TEST(ProjectTablesSample, TheReadTestReadsTransactionsWithAndWithoutLedgerPostings) {
  constexpr int32_t kPjUseGlBooking = 149;  // "PJ-USEGLBOOKING"
  for (const int32_t useGlBooking : {0, 1}) {
    SCOPED_TRACE(useGlBooking);
    const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
    {
      TvqDefaultDatabase forn;
      ConnectToCompany(forn, copy, u"FORN");
      forn.SetGeCtrlNumber(kPjUseGlBooking, useGlBooking);
    }
    std::vector<std::string> before;
    for (const char16_t* table : {u"PJTRANS", u"PJGJHEAD", u"PJGJLINE"}) {
      before.push_back(ReadBytes(copy.CompanyTableFile(u"FORN", table)));
    }
    std::string output;
    EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile(), u"-O:FORN\\PJTRANS", u"-RT"}, output), 0)
        << output;
    EXPECT_NE(output.find(" Readtest:PJTRANS.DAT OK."), std::string::npos) << output;
    size_t at = 0;
    for (const char16_t* table : {u"PJTRANS", u"PJGJHEAD", u"PJGJLINE"}) {
      EXPECT_EQ(ReadBytes(copy.CompanyTableFile(u"FORN", table)), before[at++]) << ToUtf8(table);
    }
    TvqDefaultDatabase after;
    ConnectToCompany(after, copy, u"FORN");
    EXPECT_EQ(after.GetGeCtrlNumber(kPjUseGlBooking), useGlBooking);
  }
}

TEST(ProjectTablesSample, TheStampStepLeavesEveryOtherProjectRow) {
  for (const char16_t* table : {u"PJPHASES", u"PJTASKS", u"PJGROUPS", u"PJLCODES", u"PJTAXCOD",
                                u"PJJOBPHA", u"PJJOBTAS", u"PJTRANS",  u"PJJBAL",   u"PJGJHEAD",
                                u"PJGJLINE", u"PJBATCH",  u"PJSCHEAD", u"PJSCLINE"}) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_GT(changes.unchanged, 0u);
  }
  for (const char16_t* table : {u"PJJOB", u"PJJHEAD", u"PJPJHEAD", u"PJJLINE", u"PJPJLINE"}) {
    SCOPED_TRACE(ToUtf8(table));
    ExpectOnly(ExpectedChanges(table));
  }
  // The line memos, keyed by head and fixed line number.
  ExpectRowsKept(u"GEMEMO", u"TableRecordId", u"7711", 2);
  ExpectRowsKept(u"GEMEMO", u"TableRecordId", u"7712", 1);
}

// The upgraded lines find their memos where the line class looks: under the fixed line number,
// which for the open head's fourth line is 5, not its identifier.
TEST(ProjectTablesSample, EachUpgradedLineReadsTheMemoOfItsFixedNumber) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  const std::unique_ptr<TTablePjJournalLine> open = forn.Factory<TTablePjJournalLine>();
  const std::unique_ptr<TTablePjJournalLine> posted = forn.Factory<TTablePjPostedJournalLine>();
  for (TTablePjJournalLine* lines : {open.get(), posted.get()}) {
    lines->Close();
    lines->vqFieldByName(u"MemoText", true)->SetActive(true);
    lines->Open();
  }
  const struct {
    TTablePjJournalLine* lines;
    int32_t head, sequence;
    const char* memo;
  } cases[] = {{open.get(), 7711, 1, "Lagnir yfirfarnar"},
               {open.get(), 7711, 2, ""},
               {open.get(), 7711, 4, "Kvoldvinna"},
               {posted.get(), 7712, 1, ""},
               {posted.get(), 7712, 2, "Bokad"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.head) + "/" + std::to_string(c.sequence));
    c.lines->SetIndexNumber(0);
    ASSERT_TRUE(c.lines->Findkey({Variant::Integer(c.head), Variant::Integer(c.sequence)}));
    EXPECT_EQ(ToUtf8(c.lines->vqFieldByName(u"MemoText", true)->GetAsString()), c.memo);
  }
}

}  // namespace
}  // namespace brennic::test
