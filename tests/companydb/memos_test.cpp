// Memos over real table files: pages cut and joined again, the one-page writer, the action
// filter, copies, the three delete forms, the settings kept on the company row, the unique-id
// counter (also from two processes at once) and a failed save that leaves the old pages.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/numbering_fixture.h"
#include "companydb/repeated_text.h"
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

constexpr int32_t kMemoTable = 2000;  // any owner table id
constexpr int32_t kMemoRecord = 7;
constexpr int32_t kMemoKind = 3;
constexpr int32_t kMemoUniqueIdCounter = 25088;  // "SO-VQPOSMEMOUNIQUEID"
constexpr int kDraws = 30;                       // per process

std::vector<uint8_t> MemoRowWithUniqueId(int32_t pageId, int32_t uniqueId) {
  return sample::SampleRecord(sample::SampleTable(u"GEMEMO"))
      .Integer(u"TableId", kMemoTable)
      .Integer(u"TableRecordId", kMemoRecord)
      .Integer(u"MiscId", kMemoKind)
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
    return static_cast<int32_t>(db.GetGeMemo(kMemoTable, kMemoRecord, kind, page).size());
  }

  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

using test::Repeat;

TEST(Memos, ASavedMemoIsCutIntoPagesOf2000AndReadBackWhole) {
  Alfa alfa;
  const String text = Repeat(u"Þórður á ", 500);  // 4,500 units, outside ASCII
  alfa.db.SaveGeMemo(kMemoTable, kMemoRecord, kMemoKind, text, u"Athugasemd", 1);
  EXPECT_EQ(alfa.db.GeMemoCount(kMemoTable, kMemoRecord, kMemoKind), 3);
  EXPECT_EQ(alfa.db.GetLastPageID(kMemoTable, kMemoRecord, kMemoKind), 2);
  EXPECT_EQ(alfa.PageLength(kMemoKind, 0), 2000);
  EXPECT_EQ(alfa.PageLength(kMemoKind, 1), 2000);
  EXPECT_EQ(alfa.PageLength(kMemoKind, 2), 500);
  EXPECT_EQ(alfa.db.LoadGeMemo(kMemoTable, kMemoRecord, kMemoKind), text);
  EXPECT_EQ(alfa.db.GeMemoPageName(kMemoTable, kMemoRecord, kMemoKind, 2), u"Athugasemd");

  alfa.db.SaveGeMemo(kMemoTable, kMemoRecord, kMemoKind, u"stutt", u"", 0);  // replaces every page
  EXPECT_EQ(alfa.db.GeMemoCount(kMemoTable, kMemoRecord, kMemoKind), 1);
  EXPECT_EQ(alfa.db.LoadGeMemo(kMemoTable, kMemoRecord, kMemoKind), u"stutt");

  alfa.db.SaveGeMemo(kMemoTable, kMemoRecord, kMemoKind, u"", u"", 0);
  EXPECT_EQ(alfa.db.GeMemoCount(kMemoTable, kMemoRecord, kMemoKind), 0);
  EXPECT_EQ(alfa.db.GetLastPageID(kMemoTable, kMemoRecord, kMemoKind), 0);
  EXPECT_EQ(alfa.db.LoadGeMemo(kMemoTable, kMemoRecord, kMemoKind), u"");
}

int16_t RefuseInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return engine::kStatusDuplicateKey;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST(Memos, ASaveThatFailsAfterTheDeleteLeavesTheOldPages) {
  Alfa alfa;
  const String old = Repeat(u"g", 2500);
  alfa.db.SaveGeMemo(kMemoTable, kMemoRecord, kMemoKind, old, u"", 0);
  SetRecordManagerEntry(&RefuseInserts);
  EXPECT_THROW(alfa.db.SaveGeMemo(kMemoTable, kMemoRecord, kMemoKind, u"nýtt", u"", 0),
               EvqDatabaseError);
  SetRecordManagerEntry(nullptr);
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_EQ(alfa.db.LoadGeMemo(kMemoTable, kMemoRecord, kMemoKind), old);
}

struct OnePageCase {
  const char* name;
  String text;
  String stored;  // empty: the page is gone
};

class OnePageWrite : public ::testing::TestWithParam<OnePageCase> {};

TEST_P(OnePageWrite, StoresTheTextWithALineEndOrDeletesABlankOne) {
  Alfa alfa;
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 4, u"fyrir", 0, &alfa.db);
  // Through the event the table layer calls.
  alfa.db.OnPutGeMemo(kMemoTable, kMemoRecord, kMemoKind, 4, GetParam().text, u"Síða", 2, nullptr);
  EXPECT_EQ(alfa.db.HasGeMemo(kMemoTable, kMemoRecord, kMemoKind, 4), !GetParam().stored.empty());
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kMemoRecord, kMemoKind, 4), GetParam().stored);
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
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0, u"annar\n", 0, other.get());
  EXPECT_EQ(other->GetGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0), u"annar\n");
  alfa.db.DeleteGeMemo(kMemoTable, kMemoRecord, other.get(), kMemoKind, 0);
  EXPECT_FALSE(alfa.db.HasGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0));
}

TEST(Memos, ReadingByActionJoinsTheMatchingPagesWithTwoLineFeeds) {
  Alfa alfa;
  const auto print = TComboBox_GEMemoAction::_cbGEMemoPrintWithLine;
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0, u"núll\n", 1, nullptr);
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 1, u"eitt\n", 0, nullptr);
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 2, u"tvö\n", 1, nullptr);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kMemoRecord, kMemoKind, -1, print), u"núll\n\n\ntvö\n");
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kMemoRecord, kMemoKind, 2, print), u"tvö\n");
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kMemoRecord, kMemoKind, 1, print), u"");
}

TEST(Memos, CopiesReplaceOrCombineTheTargetPages) {
  Alfa alfa;
  constexpr int32_t kTarget = 8;
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0, u"A\n", u"frá", 1, nullptr);
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind + 1, 0, u"C\n", 0, nullptr);
  alfa.db.InsertUpdateGeMemo(kMemoTable, kTarget, kMemoKind, 0, u"B\n", 0, nullptr);

  alfa.db.CopyGeMemo(kMemoTable, kMemoRecord, kMemoKind, -1, kMemoTable, kTarget, -1, nullptr,
                     nullptr, u"", true);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kTarget, kMemoKind, 0), u"A\nB\n");
  EXPECT_EQ(alfa.db.GeMemoPageName(kMemoTable, kTarget, kMemoKind, 0), u"frá");

  // Every kind of the record, each replacing the target's page.
  alfa.db.CopyGeMemo(kMemoTable, kMemoRecord, -1, -1, kMemoTable, kTarget, -1, nullptr, nullptr,
                     u"nafn", false);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kTarget, kMemoKind, 0), u"A\n");
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kTarget, kMemoKind + 1, 0), u"C\n");
  EXPECT_EQ(alfa.db.GeMemoPageName(kMemoTable, kTarget, kMemoKind, 0), u"nafn");

  // One page into another kind; combining plays no part.
  alfa.db.CopyGeMemo(kMemoTable, kMemoRecord, kMemoKind + 1, 0, kMemoTable, kTarget, kMemoKind,
                     nullptr, nullptr, u"", true);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kTarget, kMemoKind, 0), u"C\n");
}

// Lines as the memo pages keep them: "\r\n" between, blanks at a line's end and start, an empty
// line, Icelandic letters.
const String kLines = u"Fyrsta lína  \r\nÞórður á Ísafirði\r\n\r\n  inndregin \r\nÆÐÖ þæð ýú\r\n";

TEST(Memos, LinesKeepTheirEndsAndBlanksThroughWritesCopiesAndPageCuts) {
  Alfa alfa;
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0, kLines, 0, nullptr);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0), kLines);

  alfa.db.CopyGeMemo(kMemoTable, kMemoRecord, kMemoKind, 0, kMemoTable, 8, kMemoKind, nullptr,
                     nullptr, u"", false);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, 8, kMemoKind, 0), kLines);
  alfa.db.CopyGeMemo(kMemoTable, kMemoRecord, -1, -1, kMemoTable, 8, -1, nullptr, nullptr, u"",
                     true);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, 8, kMemoKind, 0), kLines + kLines);

  // A page cut between "\r" and "\n": the pages join again to the same text, also when copied.
  const String cut = Repeat(u"ð", 1999) + u"\r\n" + kLines;
  alfa.db.SaveGeMemo(kMemoTable, 9, kMemoKind, cut, u"", 0);
  EXPECT_EQ(alfa.db.GetGeMemo(kMemoTable, 9, kMemoKind, 1).substr(0, 1), u"\n");
  alfa.db.CopyGeMemo(kMemoTable, 9, -1, -1, kMemoTable, 10, -1, nullptr, nullptr, u"", false);
  EXPECT_EQ(alfa.db.LoadGeMemo(kMemoTable, 9, kMemoKind), cut);
  EXPECT_EQ(alfa.db.LoadGeMemo(kMemoTable, 10, kMemoKind), cut);
}

struct DeleteCase {
  const char* name;
  int32_t miscId, pageId;
  std::vector<bool> left;  // kind 3 pages 0 and 1, kind 4 page 0, another record's page
};

class DeleteForms : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteForms, RemoveOnlyWhatTheyName) {
  Alfa alfa;
  const std::vector<std::pair<int32_t, int32_t>> pages = {
      {kMemoKind, 0}, {kMemoKind, 1}, {kMemoKind + 1, 0}};
  for (const auto& [kind, page] : pages) {
    alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kind, page, u"x", 0, nullptr);
  }
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord + 1, kMemoKind, 0, u"x", 0, nullptr);
  alfa.db.DeleteGeMemo(kMemoTable, kMemoRecord, &alfa.db, GetParam().miscId, GetParam().pageId);
  std::vector<bool> left;
  for (const auto& [kind, page] : pages)
    left.push_back(alfa.db.HasGeMemo(kMemoTable, kMemoRecord, kind, page));
  left.push_back(alfa.db.HasGeMemo(kMemoTable, kMemoRecord + 1, kMemoKind, 0));
  EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteForms,
    ::testing::Values(DeleteCase{"EveryMemoOfTheRecord", -1, -1, {false, false, false, true}},
                      DeleteCase{"EveryPageOfTheKind", kMemoKind, -1, {false, false, true, true}},
                      DeleteCase{"OnePage", kMemoKind, 1, {true, false, true, true}}),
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
  EXPECT_EQ(alfa.db.GetOffice365OAuthSettings(), u"{\"a\":1}");
  EXPECT_EQ(alfa.db.GetLeikbreytirSettings(), u"{\"l\":2}");
  EXPECT_FALSE(alfa.db.OAuthProviderSettingsExists(300));
  alfa.db.SetOAuthProviderSettings(u"{\"p\":3}", 300);
  EXPECT_EQ(alfa.db.LoadGeMemo(IDTABLEGECOMPANY, owner, 300), u"{\"p\":3}");
  EXPECT_EQ(alfa.db.GetOffice365OAuthSettings(), u"{\"a\":1}");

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
  alfa.db.InsertUpdateGeMemo(kMemoTable, kMemoRecord, kMemoKind, 2, u"x", 0, nullptr);
  EXPECT_TRUE(alfa.db.GeMemoExists(kMemoTable, kMemoRecord, kMemoKind, 0));
  EXPECT_TRUE(alfa.db.GeMemoExists(kMemoTable, kMemoRecord, kMemoKind, 2));
  EXPECT_FALSE(alfa.db.GeMemoExists(kMemoTable, kMemoRecord, kMemoKind, 1));
  EXPECT_FALSE(alfa.db.GeMemoExists(kMemoTable, kMemoRecord, kMemoKind - 1, 0));
  EXPECT_FALSE(alfa.db.GeMemoExists(kMemoTable, kMemoRecord, kMemoKind + 1, 0));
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
  const Case cases[] = {{kMemoKind, 5}, {kMemoKind, 6}, {kMemoKind + 1, 1}, {kMemoKind - 1, 1}};
  auto memos = alfa.db.Factory<TTableGEMemo>();
  memos->fIncPageID = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    memos->Insert();
    memos->Obj()->TableId()->SetAsInteger(kMemoTable);
    memos->Obj()->TableRecordId()->SetAsInteger(kMemoRecord);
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
