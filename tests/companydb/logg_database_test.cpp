// The event-log database over real table files: the rows Log writes (the long text kept whole in
// the memo register), the rows it does not write, two threads logging at once, a failed write,
// and the texts collected since a mark.
#include "companydb/logg_database.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <thread>

#include "companydb/database_log_callback.h"
#include "companydb/default_database.h"
#include "companydb/event_installation.h"
#include "companydb/repeated_text.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/critical_section.h"
#include "foundation/process_identity.h"
#include "platform/filesystem.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_event_log_table.h"
#include "tables/ge/ge_memo_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using Module = TComboBox_vqLogModule;
using Type = TComboBox_vqLogMessageType;

struct LoggedRow {
  int32_t recordId, threadId, systemModule, logMessageType, linkId, textCount;
  String text, linkToId, fullText;
  double runId;
};

class LoggDatabase_ : public ::testing::Test {
 protected:
  void SetUp() override { test::ConnectTo(main, installation); }
  void TearDown() override {
    owner.reset();  // before the registry frees what is left: the event-log database
    ShutdownDatabaseRegistry();
  }

  // Every row of the log as a fresh table object reads it, FullText readable unless told.
  std::vector<LoggedRow> Rows(bool withFullText = true) {
    auto table = main.Factory<TTableGeEventLog>();
    table->FullText()->SetActive(withFullText);
    const GeEventLogObject& r = *table->Obj();
    std::vector<LoggedRow> rows;
    for (table->First(); !table->Eof(); table->Next()) {
      rows.push_back({r.RecordId()->GetAsInteger(), r.ThreadId()->GetAsInteger(),
                      r.SystemModule()->GetAsInteger(), r.LogMessageType()->GetAsInteger(),
                      r.LinkId()->GetAsInteger(), r.TextCount()->GetAsInteger(),
                      r.Text()->GetAsString(), r.LinkToId()->GetAsString(),
                      table->FullText()->GetAsString(), r.RunId()->GetAsFloat()});
    }
    return rows;
  }

  void Log(const String& text, Module module = Module::_cbvqLogModuleGeneral) {
    LoggDatabase().Log(text, module, Type::_cbvqLogMessage, u"", 0, 0);
  }

  test::TestInstallation installation = test::EventTablesInstallation();
  std::unique_ptr<TvqDefaultDatabase> owner = std::make_unique<TvqDefaultDatabase>();
  TvqDefaultDatabase& main = *owner;
};

using test::Repeat;

TEST_F(LoggDatabase_, ARowHoldsTheArgumentsAndOnlyALongTextGoesToFullText) {
  const String icelandic = u"þæöðáéíóúý";
  const struct {
    String text;
    String storedText, fullText;
  } cases[] = {
      {Repeat(u"a", 200), Repeat(u"a", 200), u""},
      {Repeat(icelandic, 20) + u"Þ", Repeat(icelandic, 20), Repeat(icelandic, 20) + u"Þ"},
  };
  for (const auto& c : cases) {
    LoggDatabase().Log(c.text, Module::_cbvqLogNationUpdate, Type::_cbvqLogError, u"KT-1", 42,
                       3.25);
  }
  const std::vector<LoggedRow> rows = Rows();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].text, cases[i].storedText);
    EXPECT_EQ(rows[i].fullText, cases[i].fullText);
    EXPECT_EQ(rows[i].threadId, static_cast<int32_t>(CurrentThreadId()));
    EXPECT_EQ(rows[i].systemModule, 5);
    EXPECT_EQ(rows[i].logMessageType, 2);
    EXPECT_EQ(rows[i].linkToId, u"KT-1");
    EXPECT_EQ(rows[i].linkId, 42);
    EXPECT_EQ(rows[i].runId, 3.25);
    EXPECT_EQ(rows[i].textCount, 1);
  }
  // The register keeps the long text under the row's id, ended with a line break.
  auto memo = main.Factory<TTableGEMemo>();
  ASSERT_EQ(memo->GetRecordCount(), 1);
  memo->First();
  EXPECT_EQ(memo->vqFieldByName(u"TableRecordId")->GetAsInteger(), rows[1].recordId);
  EXPECT_EQ(memo->vqFieldByName(u"MiscId")->GetAsInteger(), 500);
  EXPECT_EQ(memo->MemoField()->GetAsString(), cases[1].text + u"\r\n");
}

// A full text of lines ("\r\n" between, blanks at their ends, Icelandic letters) is kept in the
// register byte for byte: as logged, after an edit of its row, and when FullText is written back
// as it was read. FullText, a zero-terminated text, reads it without its closing line end.
TEST_F(LoggDatabase_, AFullTextOfLinesKeepsItsBytesThroughFullText) {
  const String lines = Repeat(u"Þórður á Ísafirði  \r\n  æðö ýú \r\nLína\r\n", 6);
  Log(lines);
  auto registerText = [this] {
    auto memo = main.Factory<TTableGEMemo>();
    memo->First();
    return memo->MemoField()->GetAsString();
  };
  EXPECT_EQ(registerText(), lines);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].fullText, lines.substr(0, lines.size() - 2));

  auto table = main.Factory<TTableGeEventLog>();
  table->FullText()->SetActive(true);
  table->First();
  table->Edit();
  table->vqFieldByName(u"Counter1")->SetAsInteger(5);
  table->Post();
  EXPECT_EQ(registerText(), lines);
  table->Edit();
  table->SetFullText(table->FullText()->GetAsString());
  table->Post();
  EXPECT_EQ(registerText(), lines);
}

TEST_F(LoggDatabase_, TheCompanyDatabasesEntriesFillWhatTheyLeaveOutWithTheGeneralDefaults) {
  main.Log(u"allt", Module::_cbvqLogNationUpdate, Type::_cbvqAttention, 42, u"KT-1", 3.25);
  main.Log(u"án tengingar", Module::_cbvqLogNationUpdate, Type::_cbvqAttention, 1.5);
  main.Log(u"eftir númeri", 3, 2.5);  // _cbvqDataTransfer
  main.Log(u"eftir tegund", Type::_cbvqLogError, 0.5);
  const struct {
    String text;
    int32_t module, type, linkId;
    String linkToId;
    double runId;
  } expected[] = {
      {u"allt", 5, 1, 42, u"KT-1", 3.25},
      {u"án tengingar", 5, 1, 0, u"", 1.5},
      {u"eftir númeri", 0, 3, 0, u"", 2.5},
      {u"eftir tegund", 0, 2, 0, u"", 0.5},
  };
  const std::vector<LoggedRow> rows = Rows(false);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].text, expected[i].text);
    EXPECT_EQ(rows[i].systemModule, expected[i].module);
    EXPECT_EQ(rows[i].logMessageType, expected[i].type);
    EXPECT_EQ(rows[i].linkId, expected[i].linkId);
    EXPECT_EQ(rows[i].linkToId, expected[i].linkToId);
    EXPECT_EQ(rows[i].runId, expected[i].runId);
  }
}

TEST_F(LoggDatabase_, AnEmptyTextOrADatabaseWithoutCompanyWritesNothing) {
  Log(u"");
  TvqLoggDatabase withoutCompany;  // not the process's: that one is connected
  EXPECT_NO_THROW(withoutCompany.Log(u"Texti", Module::_cbvqLogModuleGeneral,
                                     Type::_cbvqLogMessage, u"", 0, 0));
  withoutCompany.MessageBookmark(Module::_cbvqLogModuleGeneral);
  EXPECT_EQ(withoutCompany.GetMessageCount(), 0);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(LoggDatabase_, DialogTextsGoToTheGeneralModuleWhenTheirSettingIsOn) {
  ApplicationKind = 6;
  main.SetGeCtrlNumber(25741, 1);  // error dialogs on, the others off
  DatabaseLogCallback(u"Villa kom upp", 2);
  DatabaseLogCallback(u"Question: Halda áfram?", 0);
  ApplicationKind = 0;
  DatabaseLogCallback(u"Önnur villa", 2);
  const std::vector<LoggedRow> rows = Rows(false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, u"Villa kom upp");
  EXPECT_EQ(rows[0].systemModule, 0);
  EXPECT_EQ(rows[0].logMessageType, 2);
}

TEST_F(LoggDatabase_, RowsOfTwoThreadsAreAllWrittenEachWithItsThreadId) {
  constexpr int kRowsPerThread = 25;
  LoggDatabase();  // made on the main thread, as the program does
  auto logFromThread = [this](const String& name) {
    for (int i = 0; i < kRowsPerThread; ++i) Log(name);
    return static_cast<int32_t>(CurrentThreadId());
  };
  auto first = std::async(std::launch::async, logFromThread, u"fyrsti");
  auto second = std::async(std::launch::async, logFromThread, u"annar");
  const std::map<String, int32_t> threadOf = {{u"fyrsti", first.get()}, {u"annar", second.get()}};
  std::map<String, int> counts;
  for (const LoggedRow& row : Rows()) {
    EXPECT_EQ(row.threadId, threadOf.at(row.text));
    ++counts[row.text];
  }
  EXPECT_EQ(counts, (std::map<String, int>{{u"annar", kRowsPerThread}, {u"fyrsti", kRowsPerThread}}));
}

TEST_F(LoggDatabase_, AFailedWriteReturnsQuietlyWritesNothingAndFreesTheLock) {
  // The full text cannot be stored without the memo register: the row's post fails.
  DeleteFileAt(installation.CompanyTableFile(u"ALFA", u"GEMEMO"));
  EXPECT_NO_THROW(Log(Repeat(u"x", 201)));
  auto lockFromOtherThread = std::async(std::launch::async, [] {
    TvqLockGuard guard(GlobalDatabaseLock());
    return true;
  });
  ASSERT_EQ(lockFromOtherThread.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(lockFromOtherThread.get());
  Log(u"stutt");
  const std::vector<LoggedRow> rows = Rows(false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, u"stutt");
}

TEST_F(LoggDatabase_, TheTextsOfTheMarkedModuleSinceTheMarkAreCollectedOncePerMark) {
  TvqLoggDatabase& logg = LoggDatabase();
  EXPECT_EQ(logg.MessageCount(), 0);
  EXPECT_EQ(logg.GetMessageItems(0), u"");
  // A mark on an empty log still marks.
  logg.MessageBookmark(Module::_cbvqLogCSVImport);
  Log(u"fyrir fyrstu", Module::_cbvqLogCSVImport);
  Log(u"almennt");
  EXPECT_EQ(logg.GetMessageCount(), 1);

  logg.MessageBookmark(Module::_cbvqLogCSVImport);
  const String longText = Repeat(u"ð", 250);
  Log(u"fyrsta", Module::_cbvqLogCSVImport);
  Log(u"annars staðar", Module::_cbvqLogUBLMessages);
  Log(longText, Module::_cbvqLogCSVImport);
  ASSERT_EQ(logg.GetMessageCount(), 2);
  EXPECT_EQ(logg.GetMessageItems(0), u"fyrsta");
  EXPECT_EQ(logg.GetMessageItems(1), longText);
  // Answered again unchanged until the next mark.
  Log(u"seinna", Module::_cbvqLogCSVImport);
  EXPECT_EQ(logg.GetMessageCount(), 2);
  logg.MessageBookmark(Module::_cbvqLogCSVImport);
  Log(u"eftir nýtt merki", Module::_cbvqLogCSVImport);
  ASSERT_EQ(logg.GetMessageCount(), 1);
  EXPECT_EQ(logg.GetMessageItems(0), u"eftir nýtt merki");
}

}  // namespace
}  // namespace brennic
