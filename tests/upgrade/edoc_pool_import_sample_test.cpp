// The vendor-invoice pool through the upgrade: the scanned invoice's link and its recognition
// result come out byte-equal, and the upgraded company still turns them into an unposted
// payables invoice of the vendor, due by its payment term.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

const String kPoolLink = IntToStr(sample::kSamplePoolLinkId);

TEST(EDocPoolImportSample, TheScannedInvoiceComesThroughTheUpgradeAndIsThenImported) {
  ExpectRowsKept(u"GEFILELI", u"RecordId", kPoolLink, 1);
  ExpectRowsKept(u"GEMEMO", u"TableRecordId", kPoolLink, 1);

  FixedClock clock(EncodeDate(2025, 6, 20) + 0.5);
  SetClock(&clock);
  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  RegisterThreadDatabase(&forn);
  const String document = forn.LoadGeMemo(file_links::kFileLinkTableId, sample::kSamplePoolLinkId,
                                          file_links::kCustomTextMemo);
  EXPECT_EQ(ToUtf8(document), sample::SamplePoolDocument());
  TFileLinkHelper(&forn).ProcessFileLinkCustomTextData(sample::kSamplePoolLinkId, document);
  SetClock(nullptr);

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

}  // namespace
}  // namespace brennic::test
