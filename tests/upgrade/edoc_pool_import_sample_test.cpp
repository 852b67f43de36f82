// The vendor-invoice pool through the upgrade: the scanned invoice's link and its recognition
// result come out byte-equal, and the upgraded company still turns them into an unposted
// payables invoice of the vendor, due by its payment term; an import whose write fails leaves the
// scan in the pool and one error row in the event log.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/refused_write.h"
#include "tables/ge/ge_event_log_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

const String kPoolLink = IntToStr(sample::kSamplePoolLinkId);

// The heads of the pool's invoice number.
int32_t ImportedHeads(TvqDefaultDatabase& forn) {
  const std::unique_ptr<TvqTable> heads = forn.Factory(IDTABLEAPINVOICEHEAD, u"COMPANY");
  int32_t count = 0;
  for (heads->First(); !heads->Eof(); heads->Next()) {
    if (Trim(heads->vqFieldByName(u"InvoiceNumber")->GetAsString()) == u"S-300") ++count;
  }
  return count;
}

struct LogRow {
  int32_t type;
  String text;
};
std::vector<LogRow> EventLog(TvqDefaultDatabase& forn) {
  auto log = forn.Factory<TTableGeEventLog>();
  log->FullText()->SetActive(true);
  std::vector<LogRow> rows;
  for (log->First(); !log->Eof(); log->Next()) {
    const String full = log->FullText()->GetAsString();
    rows.push_back({log->vqFieldByName(u"LogMessageType")->GetAsInteger(),
                    full.empty() ? log->vqFieldByName(u"Text")->GetAsString() : full});
  }
  return rows;
}

// A copy of the upgraded sample with FORN as the thread's company on 20 June 2025, and the
// document of the pool's scan as its link keeps it.
class EDocPoolImportSample : public ::testing::Test {
 protected:
  EDocPoolImportSample() {
    SetClock(&clock);
    ConnectToCompany(forn, copy, u"FORN");
    RegisterThreadDatabase(&forn);
    document = forn.LoadGeMemo(file_links::kFileLinkTableId, sample::kSamplePoolLinkId,
                               file_links::kCustomTextMemo);
  }
  ~EDocPoolImportSample() override { SetClock(nullptr); }
  void Import() {
    TFileLinkHelper(&forn).ProcessFileLinkCustomTextData(sample::kSamplePoolLinkId, document);
  }

  FixedClock clock{EncodeDate(2025, 6, 20) + 0.5};
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  String document;
};

TEST_F(EDocPoolImportSample, TheScannedInvoiceComesThroughTheUpgradeAndIsThenImported) {
  ExpectRowsKept(u"GEFILELI", u"RecordId", kPoolLink, 1);
  ExpectRowsKept(u"GEMEMO", u"TableRecordId", kPoolLink, 1);
  EXPECT_EQ(ToUtf8(document), sample::SamplePoolDocument());
  Import();

  const std::unique_ptr<TvqTable> table = forn.Factory(IDTABLEAPINVOICEHEAD, u"COMPANY");
  TvqTable& heads = *table;
  int32_t imported = 0, count = 0;
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (Trim(heads.vqFieldByName(u"InvoiceNumber")->GetAsString()) != u"S-300") continue;
    ++count;
    imported = heads.vqFieldByName(u"RecordId")->GetAsInteger();
    EXPECT_EQ(Trim(heads.vqFieldByName(u"Vendor")->GetAsString()), sample::kSampleEDocVendor);
    EXPECT_EQ(heads.vqFieldByName(u"DueDate")->GetAsDate(), PackDateRec(2025, 7, 2));
  }
  ASSERT_EQ(count, 1);
  TvqTable& links = tables::GeFileLinkTable(forn);
  links.SetIndexNumber(0);
  ASSERT_TRUE(links.Findkey({Variant::Integer(sample::kSamplePoolLinkId)}));
  EXPECT_EQ(links.vqFieldByName(u"TableId")->GetAsInteger(), IDTABLEAPINVOICEHEAD);
  EXPECT_EQ(links.vqFieldByName(u"TableRecordId")->GetAsInteger(), imported);
  EXPECT_EQ(links.vqFieldByName(u"FileId")->GetAsInteger(), 0);
  EXPECT_EQ(links.vqFieldByName(u"Status")->GetAsInteger(),
            static_cast<int32_t>(TComboBox_GeFileLinkStatus::_cbGeFsProcessed));
}

// The head's insert refused: the import is rolled back and not raised, the link keeps its place
// and status, and the failure is one error row of the event log under its own message.
TEST_F(EDocPoolImportSample, AnImportWhoseWriteFailsLeavesTheScanInThePoolAndLogsOneError) {
  TvqTable& links = tables::GeFileLinkTable(forn);
  links.SetIndexNumber(0);
  const auto link = [&] {
    EXPECT_TRUE(links.Findkey({Variant::Integer(sample::kSamplePoolLinkId)}));
    return IntToStr(links.vqFieldByName(u"TableId")->GetAsInteger()) + u"/" +
           IntToStr(links.vqFieldByName(u"TableRecordId")->GetAsInteger()) + u"/" +
           IntToStr(links.vqFieldByName(u"Status")->GetAsInteger());
  };
  const String linkBefore = link();
  const size_t logged = EventLog(forn).size();
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return SafeFormat(text, args) + u" #" + IntToStr(id);
  };
  {
    const RefusedWrite refusal(0, RefusedWrite::Of::kInserts);
    EXPECT_NO_THROW(Import());
    EXPECT_TRUE(RefusedWrite::Refused());
  }
  MessageFormatHook = nullptr;

  EXPECT_EQ(ImportedHeads(forn), 0);
  EXPECT_EQ(link(), linkBefore);
  const std::vector<LogRow> rows = EventLog(forn);
  ASSERT_EQ(rows.size(), logged + 1);
  const LogRow& row = rows.back();
  EXPECT_EQ(row.type, static_cast<int32_t>(TComboBox_vqLogMessageType::_cbvqLogError));
  const String prefix = u"Tókst ekki að stofna reikning.\n";
  EXPECT_EQ(row.text.substr(0, prefix.size()), prefix) << ToUtf8(row.text);
  EXPECT_GT(row.text.size(), prefix.size() + 9) << "the failure's own message is missing";
  EXPECT_EQ(row.text.substr(row.text.size() - 9), u" #3052463") << ToUtf8(row.text);
}

}  // namespace
}  // namespace brennic::test
