// The sample's open purchase invoice on the upgraded company, through the invoice classes: a
// head whose text is edited keeps its line, one whose due date changes rewrites it, and the head
// becomes a vendor ledger row on the account of its vendor's ledger code.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using sample::kSampleOpenInvoiceHead;

// The head's lines as "text due-date;".
String InvoiceLines(TvqDefaultDatabase& database) {
  auto lines = database.Factory(IDTABLEAPINVOICELINE, u"COMPANY");
  lines->SetIndexNumber(0);
  lines->SetRange({Variant::Integer(kSampleOpenInvoiceHead)},
                  {Variant::Integer(kSampleOpenInvoiceHead)});
  String text;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    text += lines->vqFieldByName(u"Text")->GetAsString() + u" " +
            IntToStr(static_cast<int32_t>(lines->vqFieldByName(u"DueDate")->GetAsDate())) + u";";
  }
  return text;
}

// Texts without the blanks of right-justified codes.
String Text(TvqField* field) { return Trim(field->GetAsString()); }

class SampleInvoiceHeadRows : public testing::Test {
 protected:
  SampleInvoiceHeadRows() {
    ConnectToCompany(forn, copy, u"FORN");
    heads = forn.Factory<TTableAPInvoiceHead>();
  }
  void FindHead() {
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(kSampleOpenInvoiceHead)}));
  }

  const TestInstallation copy = TestInstallation::CopyOf(SharedUpgradedSample().after);
  TvqDefaultDatabase forn;
  std::unique_ptr<TTableAPInvoiceHead> heads;
};

TEST_F(SampleInvoiceHeadRows, AnEditedHeadKeepsOrRewritesItsLine) {
  const String dueDate = IntToStr(static_cast<int32_t>(PackDateRec(2024, 7, 10)));
  EXPECT_EQ(ToUtf8(InvoiceLines(forn)), ToUtf8(u"Vorur " + dueDate + u";"));
  auto lines = forn.Factory<TTableAPInvoiceLine>();
  heads->ActiveDetail(lines.get());
  FindHead();
  heads->Edit();
  heads->Obj()->Text()->SetAsString(u"Kaup breytt");
  heads->Post();
  EXPECT_EQ(ToUtf8(InvoiceLines(forn)), ToUtf8(u"Vorur " + dueDate + u";"));
  FindHead();
  heads->Edit();
  heads->Obj()->DueDate()->SetAsDate(PackDateRec(2024, 8, 1));
  heads->Post();
  heads->ActiveDetail(nullptr);
  EXPECT_EQ(ToUtf8(InvoiceLines(forn)),
            ToUtf8(u"Vorur " + IntToStr(static_cast<int32_t>(PackDateRec(2024, 8, 1))) + u";"));
}

TEST_F(SampleInvoiceHeadRows, TheHeadBecomesAVendorLedgerRow) {
  FindHead();
  auto ledger = forn.Factory<TTableAPTrans>();
  ledger->Insert();
  heads->AssignTo(*ledger->Obj());
  const APTransObject& row = *ledger->Obj();
  EXPECT_EQ(ToUtf8(Text(row.DebCred())), "1");
  EXPECT_EQ(ToUtf8(Text(row.CurAmount())), "-1000");
  EXPECT_EQ(ToUtf8(Text(row.APRecordType())), "2");
  EXPECT_EQ(ToUtf8(Text(row.Origin())), "9");
  EXPECT_EQ(ToUtf8(Text(row.LedgerAccount())), "2410");
  EXPECT_EQ(ToUtf8(Text(row.Dim1())), "D40");
  EXPECT_EQ(ToUtf8(Text(row.Voucher())), "88");
  ledger->Cancel();
}

}  // namespace
}  // namespace brennic::test
