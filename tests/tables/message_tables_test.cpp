// The message and e-document tables: how long a logged request took, where the per-company
// ledger and the installation's tables lie, the UBL heads' file view, and the memo forms of the
// system sheets (a blob) and texts (an ordinary memo).
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "platform/filesystem.h"
#include "platform/datetime.h"
#include "tables/system/message_tables.h"
#include "tables/system_tables_fixture.h"

namespace brennic {
namespace {

using MessageTables = test::SystemTablesTest;

// Stores one head per case with a known distance between its two stamps, then reads the duration
// back both as a number and as text. In the longest case 61500 ms splits into 60000 for 1 min.,
// 1000 for 1 sek. and 500 ms.; the shorter ones show that minutes and seconds are left out when
// there are none.
TEST_F(MessageTables, AMessageHeadShowsTheTimeBetweenItsStamps) {
  struct Case {
    int32_t requestId;
    int milliseconds;  // after the created stamp
    int32_t expectedMs;
    const char16_t* expectedText;
  };
  const Case cases[] = {
      {1, 0, 0, u"0 ms."},  // created and modified in the same millisecond
      {2, 250, 250, u"250 ms."},
      {3, 61500, 61500, u"1 min. 1 sek. 500 ms."},
  };
  const TDateTime created = EncodeDate(2026, 3, 2) + EncodeTime(10, 15, 0, 0);
  auto heads = Open<TTableWSSOAPMessageHead>();
  // With both flags set, Post keeps the stamps written below, on which the expected durations
  // depend.
  heads->NoStampRecordCreated = heads->NoStampRecordModified = true;
  for (const Case& c : cases) {
    heads->Insert();
    heads->vqFieldByName(u"RequestID")->SetAsInteger(c.requestId);
    heads->RecordCreated()->SetAsDateTime(created);
    // A TDateTime counts days, and a day has 86400000 ms. The divisor is a floating-point number
    // because whole-number division would turn 250 ms into 0.
    heads->RecordModified()->SetAsDateTime(created + c.milliseconds / 86400000.0);
    heads->Post();
  }
  heads->ActivateAllCalcFields(false, true);
  heads->SetIndexNumber(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requestId);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(c.requestId)}));
    EXPECT_EQ(heads->RequestTimeMs()->GetAsInteger(), c.expectedMs);
    EXPECT_EQ(heads->RequestTime()->GetAsString(), c.expectedText);
  }
  EXPECT_EQ(heads->RequestTimeMs()->DisplayLabel(), u"Lengd vefkalls í ms");
}

TEST_F(MessageTables, TheUBLLedgerIsTheCompanysAndTheUBLTablesTheInstallations) {
  auto ledger = Open<TTableUBLTransaction>();
  // The ledger is looked for under the company ALFA, the other two files in the system folder
  // shared by the installation.
  EXPECT_TRUE(SameFileName(ledger->Filename(), installation.CompanyTableFile(u"ALFA", u"UBLTRANS")))
      << ToUtf8(ledger->Filename());
  auto constants = Open<TTableUBLConstant>();
  EXPECT_TRUE(SameFileName(constants->Filename(), installation.SystemFolder() + u"UBLCTRLS.DAT"));
  auto heads = Open<TTableUBLHeads>();
  EXPECT_TRUE(SameFileName(heads->Filename(), installation.SystemFolder() + u"UBLHEADS.DAT"));
  EXPECT_EQ(heads->vqFieldByName(u"XMLFileName")->Viewid, 1039);
}

TEST_F(MessageTables, SystemSheetsKeepAMemoLongerThanAnOrdinaryMemo) {
  // The inner block closes the writing table before the second one opens, so the 5000 characters
  // compared at the end come from the stored row and not from a field still in memory.
  const String content(5000, u'x');
  {
    auto sheets = Open<TTableSystemSheets>();
    ASSERT_NE(sheets->MemoField(), nullptr);
    EXPECT_EQ(sheets->MemoField()->DataType(), ftBlob);
    sheets->Insert();
    sheets->vqFieldByName(u"SheetYear")->SetAsString(u"2026");
    sheets->MemoField()->SetAsString(content);
    sheets->Post();
  }
  auto sheets = Open<TTableSystemSheets>();
  sheets->First();
  ASSERT_FALSE(sheets->Eof());
  EXPECT_EQ(sheets->MemoField()->GetAsString(), content);

  auto texts = Open<TTableSystemText>();
  ASSERT_NE(texts->MemoField(), nullptr);
  EXPECT_EQ(texts->MemoField()->DataType(), ftMemo);
}

}  // namespace
}  // namespace brennic
