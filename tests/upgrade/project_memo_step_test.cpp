// The memos of project journal lines move from the line's identifier to its fixed sequence
// number, head by head, for the heads of lines changed since release 504 was stamped, each memo
// whole; only with release 504 and the batch counter at 10.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "records/base/head_line_fillers.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/pj/journal_line_tables.h"
#include "upgrade/data_update.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// (line table, head, misc id, text)
using Memo = std::tuple<int32_t, int32_t, int32_t, String>;

constexpr int32_t kLines = IDTABLEPJJOURNALLINE;
constexpr int32_t kPosted = IDTABLEPJPOSTEDJOURNALLINE;

std::vector<Memo> Memos(TvqDefaultDatabase& database) {
  const auto memos = database.Factory<TTableGEMemo>();
  memos->SetIndexNumber(1);
  std::vector<Memo> rows;
  for (memos->First(); !memos->Eof(); memos->Next()) {
    rows.emplace_back(memos->vqFieldByName(u"TableId")->GetAsInteger(),
                      memos->vqFieldByName(u"TableRecordId")->GetAsInteger(),
                      memos->vqFieldByName(u"MiscId")->GetAsInteger(),
                      memos->MemoField()->GetAsString());
  }
  return rows;
}

void AddLine(TvqTable& lines, int32_t headId, int32_t identifier, uint32_t fixedNumber,
             TDateTime modified = 0) {
  lines.Append();
  lines.vqFieldByName(u"HeadId")->SetAsInteger(headId);
  lines.vqFieldByName(u"LineIdentifier")->SetAsInteger(identifier);
  SetLineFixedSeqNumber(*lines.FixedFiller(), fixedNumber);
  if (modified != 0) {
    lines.TakeStampRecordsOff();
    lines.vqFieldByName(u"RecordModified")->SetAsDateTime(modified);
  }
  lines.Post();
  lines.SetStampRecordsOn();
}

class ProjectLineMemos : public ::testing::Test {
 protected:
  ProjectLineMemos() : alfa(AlfaAt(479), {u"GEMEMO", u"PJJLINE", u"PJPJLINE", u"PJJOB", u"PJTAXCOD",
                                        u"INTRANS", u"INITEMS", u"GEEMPL", u"INCPWH", u"CURHEADS", u"USERS"}) {
    const auto lines = alfa.database.Factory<TTablePjJournalLine>();
    const auto posted = alfa.database.Factory<TTablePjPostedJournalLine>();
    // Changed after the release stamp the tests write: walked. (Stamped now, they would lie
    // before it, and a walk from the stamp on would not reach them.)
    const TDateTime changed = EncodeDate(2030, 1, 1);
    AddLine(*lines, 5, 101, 1, changed);
    AddLine(*lines, 5, 102, 2, changed);
    AddLine(*lines, 5, 103, 3, changed);
    // Changed before release 504 could have written wrong keys: left alone.
    AddLine(*lines, 8, 101, 1, EncodeDate(2021, 12, 1));
    AddLine(*posted, 5, 101, 4, changed);
    AddMemo(kLines, 5, 101, u"fyrsta");
    AddMemo(kLines, 5, 102, u"önnur");
    AddMemo(kLines, 5, 777, u"villulaus");  // no line has this identifier
    AddMemo(kLines, 6, 101, u"annar haus");
    AddMemo(kLines, 8, 101, u"gamalt");
    AddMemo(kPosted, 5, 101, u"bókuð");
  }

  void AddMemo(int32_t tableId, int32_t headId, int32_t miscId, const String& text,
               const std::vector<std::pair<String, String>>& more = {}) {
    const auto memos = alfa.database.Factory<TTableGEMemo>();
    std::vector<std::pair<String, String>> fields = {{u"TableId", IntToStr(tableId)},
                                                     {u"TableRecordId", IntToStr(headId)},
                                                     {u"MiscId", IntToStr(miscId)}};
    fields.insert(fields.end(), more.begin(), more.end());
    alfa.AddRow(*memos, fields);
    memos->Edit();
    memos->MemoField()->SetAsString(text);
    memos->Post();
  }

  void Settings(int32_t release, int32_t counter) {
    alfa.database.SetSystemCtrlIntNumber(kReleaseStampId, release);
    alfa.database.SetGeCtrlNumber(kRepairCounterId, counter);
  }

  String Backup() const { return alfa.installation.CompanyFolder(u"ALFA") + u"GEMEMO_AFRIT.DAT"; }

  StepInstallation alfa;
};

TEST_F(ProjectLineMemos, NothingChangesUnlessRelease504LeftTheCounterAt10) {
  const std::vector<Memo> before = Memos(alfa.database);
  const struct { int32_t release, counter; } cases[] = {{503, 10}, {505, 10}, {504, 9}, {504, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.release << "/" << c.counter);
    Settings(c.release, c.counter);
    alfa.Run(480);
    EXPECT_EQ(Memos(alfa.database), before);
    EXPECT_EQ(alfa.database.GetGeCtrlNumber(kRepairCounterId), c.counter);
    EXPECT_FALSE(FileExists(Backup()));
  }
}

TEST_F(ProjectLineMemos, TheMemosOfAChangedHeadAreKeyedByTheLinesFixedNumbers) {
  Settings(504, 10);
  alfa.Run(480);
  EXPECT_EQ(Memos(alfa.database), (std::vector<Memo>{
                                      {kLines, 5, 1, u"fyrsta"},
                                      {kLines, 5, 2, u"önnur"},
                                      {kLines, 6, 101, u"annar haus"},
                                      {kLines, 8, 101, u"gamalt"},
                                      {kPosted, 5, 4, u"bókuð"},
                                  }));
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(kRepairCounterId), 11);
  EXPECT_TRUE(FileExists(Backup()));
}

// Every page of a memo moves with its text as it stands ("\r\n" between lines, blanks at their
// ends, Icelandic letters), its name and its action.
TEST_F(ProjectLineMemos, AReKeyedMemoKeepsEveryPageWithItsBytesNameAndAction) {
  const String lines = u"Fyrsta lína  \r\nÞórður á Ísafirði\r\n\r\n  inndregin \r\nÆÐÖ þæð ýú\r\n";
  AddMemo(kLines, 5, 103, lines, {{u"MemoName", u"Athugasemd"}, {u"Action", u"2"}});
  AddMemo(kLines, 5, 103, u"önnur síða \r\n", {{u"PageId", u"1"}, {u"Action", u"1"}});
  Settings(504, 10);
  alfa.Run(480);

  const auto memos = alfa.database.Factory<TTableGEMemo>();
  memos->SetIndexNumber(1);
  memos->SetRange({Variant::Integer(kLines), Variant::Integer(5), Variant::Integer(3)});
  using Page = std::tuple<int32_t, String, int32_t, String>;  // page, name, action, text
  std::vector<Page> pages;
  for (memos->First(); !memos->Eof(); memos->Next()) {
    pages.emplace_back(memos->vqFieldByName(u"PageId")->GetAsInteger(),
                       memos->vqFieldByName(u"MemoName")->GetAsString(),
                       memos->vqFieldByName(u"Action")->GetAsInteger(),
                       memos->MemoField()->GetAsString());
  }
  EXPECT_EQ(pages, (std::vector<Page>{{0, u"Athugasemd", 2, lines},
                                       {1, u"", 1, u"önnur síða \r\n"}}));
}

}  // namespace
}  // namespace brennic::test
