// The records a purchase invoice line turns into when the invoice is booked: journal lines by
// line type (two for payments and offsets), the general-ledger transaction and the vendor
// ledger row, on invoices and credit notes. What the journal line derives itself from these
// fields is its own table's business and not checked here.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "db/table_ids.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap_invoice_lines_fixture.h"
#include "tables/gl/gl_transactions.h"
#include "tables/gl/journal_line_table.h"

namespace brennic::test {
namespace {

class APInvoiceLineConversions : public APInvoiceLinesTest {
 protected:
  // A head of the voucher (a credit note when asked) with one stored line of the type.
  void LineOfType(int32_t type, bool creditNote, const char16_t* voucher = u"B-1") {
    OpenHead();
    heads->Edit();
    heads->Obj()->DebCred()->SetAsInteger(creditNote ? 1 : 0);
    heads->Obj()->Voucher()->SetAsString(voucher);
    heads->Obj()->InvoiceDate()->SetAsDate(PackDateRec(2024, 5, 2));
    heads->Post();
    StoreLine(u"2000", {{u"InvoiceLineType", I(type)},
                        {u"SubAccount", S(u"SUB")},
                        {u"CurAmount", D(100)},
                        {u"InputAmount", D(100)},
                        {u"Quantity", D(2)}});
  }
};

TEST_F(APInvoiceLineConversions, AJournalLineByLineTypeWithTheVendorSideOfPaymentsAndOffsets) {
  const struct {
    int32_t type;
    bool creditNote;
    // Each call: journal type, sub-account, amount.
    std::vector<std::tuple<int32_t, const char16_t*, double>> calls;
  } cases[] = {
      {0, false, {{0, u"          V1", 100}}},
      {0, true, {{0, u"          V1", -100}}},
      // A credit note's payment line of 100: 100 on its own account, -100 on the vendor.
      {1, true, {{0, u"", 100}, {2, u"          V1", -100}}},
      {1, false, {{0, u"", -100}, {2, u"          V1", 100}}},
      {2, false, {{1, u"         SUB", -100}, {2, u"          V1", 100}}},
      {4, false, {{5, u"SUB", 100}}},
      {5, true, {{1, u"SUB", -100}}},
      {6, false, {{2, u"SUB", 100}}},
  };
  auto journals = database->Factory<TTableGLJournalLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << (c.creditNote ? " credit" : ""));
    LineOfType(c.type, c.creditNote);
    for (const auto& [journalType, subAccount, amount] : c.calls) {
      journals->Insert();
      const GLJournalLineObject& journal = *journals->Obj();
      lines->AssignTo(*journals->Obj());
      EXPECT_EQ(journal.JournalType()->GetAsInteger(), journalType);
      if (String(subAccount) != u"") {
        EXPECT_EQ(journal.SubAccount()->GetAsString(), subAccount);
      }
      EXPECT_DOUBLE_EQ(journal.CurAmount()->GetAsFloat(), amount);
      // The journal line right-justifies the voucher in its own width again.
      EXPECT_EQ(journal.Voucher()->GetAsString(), u"         B-1");
      EXPECT_EQ(journal.JournalDate()->GetAsDate(), PackDateRec(2024, 5, 2));
      EXPECT_DOUBLE_EQ(journal.Quantity()->GetAsFloat(), c.creditNote ? -2 : 2);
      EXPECT_EQ(journal.PostOriginCode()->GetAsInteger(), 1);
      EXPECT_FALSE(journals->NoFieldChangeEvent);
      journals->Cancel();
    }
    EXPECT_FALSE(lines->NeedAssignToExtra());
  }
}

// The ledger rows of a credit note carry it in DebCred and the signs; the voucher keeps its
// rightmost ten characters in the vendor ledger.
TEST_F(APInvoiceLineConversions, TheLedgerRowsOfACreditNote) {
  LineOfType(0, true, u"ABCDEFGHIJKL");
  auto glTrans = database->Factory<TTableGlTGrans>();
  glTrans->Insert();
  lines->AssignTo(*glTrans->Obj());
  const GLTransObject& gl = *glTrans->Obj();
  EXPECT_EQ(gl.Origin()->GetAsInteger(), 9);
  EXPECT_EQ(gl.JournalType()->GetAsInteger(), 2);
  EXPECT_EQ(gl.JournalHCode()->GetAsString(), u"AP");
  EXPECT_EQ(gl.DebCred()->GetAsInteger(), 1);
  EXPECT_DOUBLE_EQ(gl.Amount()->GetAsFloat(), -100);
  EXPECT_DOUBLE_EQ(gl.CurAmount()->GetAsFloat(), -100);
  EXPECT_DOUBLE_EQ(gl.ABSAmount()->GetAsFloat(), 100);
  EXPECT_EQ(gl.JournalDate()->GetAsDate(), PackDateRec(2024, 5, 10));  // the line's date
  EXPECT_EQ(gl.Voucher()->GetAsString(), u"ABCDEFGHIJKL");
  glTrans->Cancel();
  auto apTrans = database->Factory<TTableAPTrans>();
  apTrans->Insert();
  lines->AssignTo(*apTrans->Obj());
  const APTransObject& ap = *apTrans->Obj();
  EXPECT_EQ(ap.Origin()->GetAsString(), u"9");
  // Cut to its rightmost ten, then right-justified in the ledger field's own width.
  EXPECT_EQ(ap.Voucher()->GetAsString(), u"  CDEFGHIJKL");
  EXPECT_EQ(ap.DebCred()->GetAsInteger(), 1);
  EXPECT_DOUBLE_EQ(ap.Amount()->GetAsFloat(), -100);
  EXPECT_DOUBLE_EQ(ap.CurAmount()->GetAsFloat(), -100);
  EXPECT_DOUBLE_EQ(ap.InputAmount()->GetAsFloat(), -100);
  EXPECT_EQ(ap.JournalHType()->GetAsInteger(), 1);
  apTrans->Cancel();
}

// A job line books on the job its sub-account names; a job-request line keeps the request (a
// number in the journal line) and books on the request's job.
TEST_F(APInvoiceLineConversions, JobAndJobRequestLinesBookOnTheirJob) {
  InsertRowInto(*database->Factory(IDTABLEGEREQUEST, u"COMPANY"),
                {{u"RequestType", I(1)}, {u"RequestId", S(u"17")}, {u"JobNumber", S(u"J-9")}});
  const struct {
    int32_t type;
    const char16_t *subAccount, *jobRequestId;
  } cases[] = {{3, u"17", u"0"}, {7, u"J-9", u"17"}};
  auto journals = database->Factory<TTableGLJournalLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    LineOfType(c.type, false);
    lines->Edit();
    lines->Obj()->SubAccount()->SetAsString(u"17");
    lines->Obj()->PjAmount()->SetAsFloat(40);
    lines->Post();
    journals->Insert();
    lines->AssignTo(*journals->Obj());
    const GLJournalLineObject& journal = *journals->Obj();
    EXPECT_EQ(journal.JournalType()->GetAsInteger(), 3);
    EXPECT_EQ(journal.SubAccount()->GetAsString(), c.subAccount);
    EXPECT_EQ(journal.JobRequestId()->GetAsString(), c.jobRequestId);
    EXPECT_DOUBLE_EQ(journal.CurAmount()->GetAsFloat(), 100);
    EXPECT_DOUBLE_EQ(journal.PjAmount()->GetAsFloat(), 40);
    EXPECT_FALSE(journals->NoFieldChangeEvent);
    journals->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
