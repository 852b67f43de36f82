// Memos over real table files: pages cut and joined again, the one-page writer, the action
// filter, copies, the three delete forms, the settings kept on the company row, the unique-id
// counter (also from two processes at once) and a failed save that leaves the old pages.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_memo_table.h"
#include "tools/sample/sample_record.h"

namespace brennic {
namespace {

constexpr int32_t kTable = 2000;  // any owner table id
constexpr int32_t kRecord = 7;
constexpr int32_t kKind = 3;
constexpr int32_t kMemoUniqueIdCounter = 25088;  // "SO-VQPOSMEMOUNIQUEID"
constexpr int kDraws = 30;                       // per process

std::vector<uint8_t> MemoRowWithUniqueId(int32_t pageId, int32_t uniqueId) {
  return sample::SampleRecord(sample::SampleTable(u"GEMEMO"))
      .Integer(u"TableId", kTable)
      .Integer(u"TableRecordId", kRecord)
      .Integer(u"MiscId", kKind)
      .Integer(u"PageId", pageId)
      .Integer(u"MemoUniqueID", uniqueId)
      .Bytes();
}

// Company ALFA with its company row and memo table, and a database connected to it.
struct Alfa {
  explicit Alfa(const std::function<void(sample::CompanyPlan&)>& adjust = {})
      : company(adjust, {u"GEMEMO", u"GECOMP"}) {
    company.Connect(db);
  }
  int32_t PageLength(int32_t kind, int32_t page) {
    return static_cast<int32_t>(db.GetGeMemo(kTable, kRecord, kind, page).size());
  }

  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

String Repeat(const String& unit, size_t count) {
  String text;
  for (size_t i = 0; i < count; ++i) text += unit;
  return text;
}

TEST(Memos, ASavedMemoIsCutIntoPagesOf2000AndReadBackWhole) {
  Alfa alfa;
  const String text = Repeat(u"Þórður á ", 500);  // 4,500 units, outside ASCII
  alfa.db.SaveGeMemo(kTable, kRecord, kKind, text, u"Athugasemd", 1);
  EXPECT_EQ(alfa.db.GeMemoCount(kTable, kRecord, kKind), 3);
  EXPECT_EQ(alfa.db.GetLastPageID(kTable, kRecord, kKind), 2);
  EXPECT_EQ(alfa.PageLength(kKind, 0), 2000);
  EXPECT_EQ(alfa.PageLength(kKind, 1), 2000);
  EXPECT_EQ(alfa.PageLength(kKind, 2), 500);
  EXPECT_EQ(alfa.db.LoadGeMemo(kTable, kRecord, kKind), text);
  EXPECT_EQ(alfa.db.GeMemoPageName(kTable, kRecord, kKind, 2), u"Athugasemd");

  alfa.db.SaveGeMemo(kTable, kRecord, kKind, u"stutt", u"", 0);  // replaces every page
  EXPECT_EQ(alfa.db.GeMemoCount(kTable, kRecord, kKind), 1);
  EXPECT_EQ(alfa.db.LoadGeMemo(kTable, kRecord, kKind), u"stutt");

  alfa.db.SaveGeMemo(kTable, kRecord, kKind, u"", u"", 0);
  EXPECT_EQ(alfa.db.GeMemoCount(kTable, kRecord, kKind), 0);
  EXPECT_EQ(alfa.db.GetLastPageID(kTable, kRecord, kKind), 0);
  EXPECT_EQ(alfa.db.LoadGeMemo(kTable, kRecord, kKind), u"");
}

int16_t RefuseInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return engine::kStatusDuplicateKey;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST(Memos, ASaveThatFailsAfterTheDeleteLeavesTheOldPages) {
  Alfa alfa;
  const String old = Repeat(u"g", 2500);
  alfa.db.SaveGeMemo(kTable, kRecord, kKind, old, u"", 0);
  SetRecordManagerEntry(&RefuseInserts);
  EXPECT_THROW(alfa.db.SaveGeMemo(kTable, kRecord, kKind, u"nýtt", u"", 0), EvqDatabaseError);
  SetRecordManagerEntry(nullptr);
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_EQ(alfa.db.LoadGeMemo(kTable, kRecord, kKind), old);
}

struct OnePageCase {
  const char* name;
  String text;
  String stored;  // empty: the page is gone
};

class OnePageWrite : public ::testing::TestWithParam<OnePageCase> {};

TEST_P(OnePageWrite, StoresTheTextWithALineEndOrDeletesABlankOne) {
  Alfa alfa;
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 4, u"fyrir", 0, &alfa.db);
  // Through the event the table layer calls.
  alfa.db.OnPutGeMemo(kTable, kRecord, kKind, 4, GetParam().text, u"Síða", 2, nullptr);
  EXPECT_EQ(alfa.db.HasGeMemo(kTable, kRecord, kKind, 4), !GetParam().stored.empty());
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kRecord, kKind, 4), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnePageWrite,
    ::testing::Values(OnePageCase{"PlainText", u"abc", u"abc\r\n"},
                      OnePageCase{"EndsInLineFeed", u"abc\n", u"abc\n"},
                      OnePageCase{"BlanksOnly", u" \t \r\n", u""},
                      OnePageCase{"Empty", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Memos, AnotherDatabaseIsWrittenThroughATableOfItsOwn) {
  Alfa alfa;
  std::unique_ptr<TvqDefaultDatabase> other = alfa.db.Factory(u"ALFA", true);
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 0, u"annar\n", 0, other.get());
  EXPECT_EQ(other->GetGeMemo(kTable, kRecord, kKind, 0), u"annar\n");
  alfa.db.DeleteGeMemo(kTable, kRecord, other.get(), kKind, 0);
  EXPECT_FALSE(alfa.db.HasGeMemo(kTable, kRecord, kKind, 0));
}

TEST(Memos, ReadingByActionJoinsTheMatchingPagesWithTwoLineFeeds) {
  Alfa alfa;
  const auto print = TComboBox_GEMemoAction::_cbGEMemoPrintWithLine;
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 0, u"núll\n", 1, nullptr);
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 1, u"eitt\n", 0, nullptr);
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 2, u"tvö\n", 1, nullptr);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kRecord, kKind, -1, print), u"núll\n\n\ntvö\n");
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kRecord, kKind, 2, print), u"tvö\n");
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kRecord, kKind, 1, print), u"");
}

TEST(Memos, CopiesReplaceOrCombineTheTargetPages) {
  Alfa alfa;
  constexpr int32_t kTarget = 8;
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 0, u"A\n", u"frá", 1, nullptr);
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind + 1, 0, u"C\n", 0, nullptr);
  alfa.db.InsertUpdateGeMemo(kTable, kTarget, kKind, 0, u"B\n", 0, nullptr);

  alfa.db.CopyGeMemo(kTable, kRecord, kKind, -1, kTable, kTarget, -1, nullptr, nullptr, u"", true);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kTarget, kKind, 0), u"A\nB\n");
  EXPECT_EQ(alfa.db.GeMemoPageName(kTable, kTarget, kKind, 0), u"frá");

  // Every kind of the record, each replacing the target's page.
  alfa.db.CopyGeMemo(kTable, kRecord, -1, -1, kTable, kTarget, -1, nullptr, nullptr, u"nafn",
                     false);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kTarget, kKind, 0), u"A\n");
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kTarget, kKind + 1, 0), u"C\n");
  EXPECT_EQ(alfa.db.GeMemoPageName(kTable, kTarget, kKind, 0), u"nafn");

  // One page into another kind; combining plays no part.
  alfa.db.CopyGeMemo(kTable, kRecord, kKind + 1, 0, kTable, kTarget, kKind, nullptr, nullptr,
                     u"", true);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kTarget, kKind, 0), u"C\n");
}

// Lines as the memo pages keep them: "\r\n" between, blanks at a line's end and start, an empty
// line, Icelandic letters.
const String kLines = u"Fyrsta lína  \r\nÞórður á Ísafirði\r\n\r\n  inndregin \r\nÆÐÖ þæð ýú\r\n";

TEST(Memos, LinesKeepTheirEndsAndBlanksThroughWritesCopiesAndPageCuts) {
  Alfa alfa;
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 0, kLines, 0, nullptr);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, kRecord, kKind, 0), kLines);

  alfa.db.CopyGeMemo(kTable, kRecord, kKind, 0, kTable, 8, kKind, nullptr, nullptr, u"", false);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, 8, kKind, 0), kLines);
  alfa.db.CopyGeMemo(kTable, kRecord, -1, -1, kTable, 8, -1, nullptr, nullptr, u"", true);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, 8, kKind, 0), kLines + kLines);

  // A page cut between "\r" and "\n": the pages join again to the same text, also when copied.
  const String cut = Repeat(u"ð", 1999) + u"\r\n" + kLines;
  alfa.db.SaveGeMemo(kTable, 9, kKind, cut, u"", 0);
  EXPECT_EQ(alfa.db.GetGeMemo(kTable, 9, kKind, 1).substr(0, 1), u"\n");
  alfa.db.CopyGeMemo(kTable, 9, -1, -1, kTable, 10, -1, nullptr, nullptr, u"", false);
  EXPECT_EQ(alfa.db.LoadGeMemo(kTable, 9, kKind), cut);
  EXPECT_EQ(alfa.db.LoadGeMemo(kTable, 10, kKind), cut);
}

struct DeleteCase {
  const char* name;
  int32_t miscId, pageId;
  std::vector<bool> left;  // kind 3 pages 0 and 1, kind 4 page 0, another record's page
};

class DeleteForms : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteForms, RemoveOnlyWhatTheyName) {
  Alfa alfa;
  const std::vector<std::pair<int32_t, int32_t>> pages = {{kKind, 0}, {kKind, 1}, {kKind + 1, 0}};
  for (const auto& [kind, page] : pages) {
    alfa.db.InsertUpdateGeMemo(kTable, kRecord, kind, page, u"x", 0, nullptr);
  }
  alfa.db.InsertUpdateGeMemo(kTable, kRecord + 1, kKind, 0, u"x", 0, nullptr);
  alfa.db.DeleteGeMemo(kTable, kRecord, &alfa.db, GetParam().miscId, GetParam().pageId);
  std::vector<bool> left;
  for (const auto& [kind, page] : pages) left.push_back(alfa.db.HasGeMemo(kTable, kRecord, kind, page));
  left.push_back(alfa.db.HasGeMemo(kTable, kRecord + 1, kKind, 0));
  EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteForms,
    ::testing::Values(DeleteCase{"EveryMemoOfTheRecord", -1, -1, {false, false, false, true}},
                      DeleteCase{"EveryPageOfTheKind", kKind, -1, {false, false, true, true}},
                      DeleteCase{"OnePage", kKind, 1, {true, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoSettings, AreKeptOnTheCompanyRowAndRemovedByAnEmptyText) {
  Alfa alfa;
  const int32_t owner = alfa.db.CurrentGeCompanyObject().RecordId()->GetAsInteger();
  alfa.db.SetOffice365AuthSettings(u"{\"a\":1}");
  alfa.db.SetOffice365AuthToken(Repeat(u"t", 2100));
  alfa.db.SetLeikbreytirSettings(u"{\"l\":2}");
  EXPECT_TRUE(alfa.db.Office365OAuthSettingsExists());
  EXPECT_TRUE(alfa.db.Office365OAuthTokenExists());
  EXPECT_EQ(alfa.db.GetOffice365OAuthToken(), Repeat(u"t", 2100));
  EXPECT_EQ(alfa.db.LoadGeMemo(IDTABLEGECOMPANY, owner, 26358), u"{\"l\":2}");
  // A provider numbered as a fixed kind shares its memo.
  EXPECT_EQ(alfa.db.GetOAuthProviderSettings(204), u"{\"a\":1}");
  EXPECT_FALSE(alfa.db.OAuthProviderSettingsExists(300));

  alfa.db.ClearOffice365AuthToken();
  EXPECT_FALSE(alfa.db.Office365OAuthTokenExists());
  EXPECT_FALSE(alfa.db.Office365OAuthSettingsExists());
  alfa.db.SetLeikbreytirSettings(u"");
  EXPECT_FALSE(alfa.db.LeikbreytirSettingsExists());
}

TEST(MemoSettings, TheSynchronisationSettingsHangOnCompanyRowOne) {
  Alfa alfa;
  alfa.db.UpdateZadedarSyncSettings(u"{\"s\":true}");
  EXPECT_EQ(alfa.db.GetGeMemo(IDTABLEGECOMPANY, 1, 209, 0), u"{\"s\":true}\r\n");
  EXPECT_EQ(alfa.db.GetZadedarSyncSettings(), u"{\"s\":true}\r\n");
}

TEST(MemoExists, PageZeroAcceptsAnyPageOfTheKindOnly) {
  Alfa alfa;
  alfa.db.InsertUpdateGeMemo(kTable, kRecord, kKind, 2, u"x", 0, nullptr);
  EXPECT_TRUE(alfa.db.GeMemoExists(kTable, kRecord, kKind, 0));
  EXPECT_TRUE(alfa.db.GeMemoExists(kTable, kRecord, kKind, 2));
  EXPECT_FALSE(alfa.db.GeMemoExists(kTable, kRecord, kKind, 1));
  EXPECT_FALSE(alfa.db.GeMemoExists(kTable, kRecord, kKind - 1, 0));
  EXPECT_FALSE(alfa.db.GeMemoExists(kTable, kRecord, kKind + 1, 0));
}

TEST(MemoUniqueId, AFirstCounterStartsAboveTheIdsInUse) {
  Alfa alfa([](sample::CompanyPlan& plan) {
    plan.rows = {{u"GEMEMO", {MemoRowWithUniqueId(0, 41), MemoRowWithUniqueId(1, 17)}}};
  });
  EXPECT_EQ(alfa.db.GetNextMemoUniqueID(), 42);
  EXPECT_EQ(alfa.db.GetGeCtrlNumber(kMemoUniqueIdCounter), 42);
  EXPECT_EQ(alfa.db.GetNextMemoUniqueID(), 43);
}

TEST(MemoUniqueId, AnEmptyMemoTableStartsAtOne) {
  Alfa alfa;
  EXPECT_EQ(alfa.db.GetNextMemoUniqueID(), 1);
  EXPECT_EQ(alfa.db.GetNextMemoUniqueID(), 2);
}

TEST(MemoPages, APostWithIncPageIdTakesThePageAfterTheRecordsLastOfItsKind) {
  Alfa alfa([](sample::CompanyPlan& plan) {
    plan.rows = {{u"GEMEMO", {MemoRowWithUniqueId(4, 0), MemoRowWithUniqueId(2, 0)}}};
  });
  struct Case {
    int32_t kind;
    int32_t page;
  };
  // A kind with pages continues after the highest; a kind without starts at 1.
  const Case cases[] = {{kKind, 5}, {kKind, 6}, {kKind + 1, 1}, {kKind - 1, 1}};
  auto memos = alfa.db.Factory<TTableGEMemo>();
  memos->fIncPageID = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    memos->Insert();
    memos->Obj()->TableId()->SetAsInteger(kTable);
    memos->Obj()->TableRecordId()->SetAsInteger(kRecord);
    memos->Obj()->MiscId()->SetAsInteger(c.kind);
    memos->Post();
    EXPECT_EQ(memos->Obj()->PageId()->GetAsInteger(), c.page);
  }
}

TEST(MemoUniqueId, StampingTheCurrentMemoTakesTheCompanysNextId) {
  Alfa alfa([](sample::CompanyPlan& plan) {
    plan.rows = {{u"GEMEMO", {MemoRowWithUniqueId(0, 41)}}};
  });
  auto memos = alfa.db.Factory<TTableGEMemo>();
  EXPECT_EQ(memos->GetNextDefaultMemoUniqueID(), 42);
  memos->First();
  memos->StampCurrentMemoWithUniqueID();
  memos->First();
  EXPECT_EQ(memos->Obj()->MemoUniqueID()->GetAsInteger(), 42);
  EXPECT_EQ(memos->GetNextDefaultMemoUniqueID(), 43);
}

// Each child takes kDraws ids and writes them to CHILD_OUT + its index, one a line.
TEST(MemoUniqueIdChild, Draw) {
  bool written = false;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(test::ChildIndex()));
    for (int i = 0; i < kDraws; ++i) out << db.GetNextMemoUniqueID() << "\n";
    written = out.good();
  }
  ShutdownDatabaseRegistry();
  std::_Exit(written ? 0 : 3);
}

// Two processes draw at once, with the counter row there or made by whichever comes first.
void ExpectTwoProcessesNeverTakeTheSameId(bool counterRowExists) {
  test::RegistryShutdown shutdown;
  test::NumberingCompany company(
      [counterRowExists](sample::CompanyPlan& plan) {
        if (counterRowExists) plan.controlNumbers = {{u"SO-VQPOSMEMOUNIQUEID", 0}};
      },
      {u"GEMEMO", u"GECOMP"});
  const std::string out = ToUtf8(company.installation.Root()) + "out";
  ASSERT_TRUE(test::RunChildren(company, 2, "MemoUniqueIdChild.Draw", {{"CHILD_OUT", out}}));
  std::set<int> ids;
  for (int child = 0; child < 2; ++child) {
    std::ifstream in(out + std::to_string(child));
    for (int id; in >> id;) EXPECT_TRUE(ids.insert(id).second) << id << " taken twice";
  }
  EXPECT_EQ(ids.size(), 2u * kDraws);
}

TEST(MemoUniqueId, TwoProcessesNeverTakeTheSameId) { ExpectTwoProcessesNeverTakeTheSameId(true); }

TEST(MemoUniqueId, TwoProcessesThatBothFindNoCounterRowNeverTakeTheSameId) {
  ExpectTwoProcessesNeverTakeTheSameId(false);
}

}  // namespace
}  // namespace brennic
