// Storing and deleting purchase invoice lines: the VAT line that follows a line bearing VAT, the
// tax code taken from the account, the breakdown rows of a deleted line, and what a store that
// fails in the VAT line leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "support/raised_message.h"
#include "tables/ap_invoice_lines_fixture.h"

namespace brennic::test {
namespace {

class APInvoiceLineStore : public APInvoiceLinesTest {
 protected:
  void RateOfS(double percent) {
    auto codes = database->Factory(IDTABLEGETAXCODES, u"COMPANY");
    codes->SetIndexNumber(1);
    ASSERT_TRUE(codes->Findkey({S(u"S")}));
    codes->Edit();
    codes->vqFieldByName(u"Percent")->SetAsFloat(percent);
    codes->Post();
    database->ClearStoreValue();
  }
};

TEST_F(APInvoiceLineStore, TheVatLineFollowsTheLineThatBearsVat) {
  const String withVat = u"+0 t0 c1 4000 10000 | +1 t1 c2 2710 2400";
  struct Case {
    const char* name;
    const char16_t* account;
    Values line;
    std::function<void()> then;
    String expected;
  } cases[] = {
      {"the account's code splits the VAT off", u"4000", {}, nullptr, withVat},
      {"a code of 0 % writes no VAT line", u"4100", {}, nullptr, u"+0 t0 c0 4100 12400"},
      {"no code on the account: code 1 goes back to 0", u"2000",
       {{u"Code", I(1)}, {u"TaxPercent", D(24)}}, nullptr, u"+0 t0 c0 2000 12400"},
      {"an edit rewrites the VAT line in place", u"4000", {},
       [&] { EditLine({{u"InputAmount", D(6200)}}); },
       u"+0 t0 c1 4000 5000 | +1 t1 c2 2710 1200"},
      // The stale VAT line goes, and the line carries its whole amount again.
      {"a line moved to a 0 % account loses its VAT line", u"4000", {},
       [&] { EditLine({{u"Account", S(u"4100")}}); }, u"+0 t0 c0 4100 12400"},
      {"a line turned into a payment loses its VAT line", u"4000", {},
       [&] { EditLine({{u"InvoiceLineType", I(1)}}); }, u"+0 t0 c0 4000 12400"},
      {"an amount of 0 takes the VAT line away", u"4000", {},
       [&] { EditLine({{u"CurAmount", D(0)}, {u"InputAmount", D(0)}}); }, u"+0 t0 c1 4000 0"},
      {"a payment line bears no VAT", u"4000", {{u"InvoiceLineType", I(1)}},
       nullptr, u"+0 t0 c0 4000 12400"},
      // A row of type 1 right after a line of code 0 is no VAT line of it.
      {"deleting a line of code 0 leaves the row after it", u"2000", {},
       [&] {
         const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
         StoreLine(u"2710", {{u"SequenceNumber", I(sequence + 1)},
                             {u"LineType", I(1)},
                             {u"Code", I(2)},
                             {u"CurAmount", D(100)},
                             {u"InputAmount", D(100)}});
         lines->First();
         lines->Delete();
       },
       u"+0 t1 c2 2710 100"},
      {"deleting the line takes its VAT line", u"4000", {},
       [&] {
         lines->First();
         lines->Delete();
       },
       u""},
      // The head's rewrite of its lines stores them as they stand; the line's own store splits
      // again (the second case's line is stored at 10 %, then edited at 24 %).
      {"a head rewriting its lines leaves the VAT split alone", u"4000", {},
       [&] {
         RateOfS(10);
         heads->Edit();
         heads->Obj()->InvoiceNumber()->SetAsString(u"R-2");
         heads->Post();
       },
       withVat},
      {"the line's own store splits again", u"4000", {},
       [&] {
         RateOfS(24);
         EditLine({});
       },
       withVat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenHead();
    StoreLine(c.account, c.line);
    if (c.then) c.then();
    EXPECT_EQ(StoredLines(), c.expected);
  }
}

TEST_F(APInvoiceLineStore, TheFlagsAndTheLineTellWhatTheStoreDid) {
  OpenHead();
  StoreLine(u"4000");
  EXPECT_TRUE(lines->VSKRecordWasAdded());
  const APInvoiceLineObject& line = *lines->Obj();
  EXPECT_EQ(line.TaxCode()->GetAsString(), u"S");
  EXPECT_EQ(line.SubAccount()->GetAsString(), u"4000");
  EXPECT_DOUBLE_EQ(line.InputAmount()->GetAsFloat(), 12400);
  EditLine({{u"InputAmount", D(6200)}});
  EXPECT_FALSE(lines->VSKRecordWasAdded());
  EXPECT_TRUE(lines->VSKRecordWasChanged());
  EditLine({{u"InvoiceLineType", I(1)}});
  EXPECT_TRUE(lines->VSKRecordWasDeleted());
  EXPECT_EQ(line.TaxCode()->GetAsString(), u"");
  EXPECT_EQ(line.TaxGroup()->GetAsInteger(), 0);
  // A caller's skip holds for one store: the next one takes the account's code again.
  lines->SetSkipTaxcodeAssignment(true);
  EditLine({{u"InvoiceLineType", I(0)}, {u"Account", S(u"2000")}});
  EXPECT_FALSE(lines->SkipTaxcodeAssignment());
  EXPECT_EQ(line.TaxCode()->GetAsString(), u"");
}

// The VAT line's number is taken by an entered line: the store rolls back and says which head
// and number, and the caller's skip is cleared all the same.
TEST_F(APInvoiceLineStore, AVatLineWithoutRoomRollsTheStoreBack) {
  OpenHead();
  StoreLine(u"2000");
  const int32_t sequence = lines->Obj()->SequenceNumber()->GetAsInteger();
  StoreLine(u"2000", {{u"SequenceNumber", I(sequence + 1)}});
  const String before = StoredLines();
  lines->SetSkipTaxcodeAssignment(true);
  lines->First();
  lines->Edit();
  Set({{u"Account", S(u"4000")}, {u"TaxCode", S(u"S")}});
  const String message = RaisedMessage([&] { lines->Post(); });
  EXPECT_NE(message.find(IntToStr(HeadId())), String::npos) << ToUtf8(message);
  EXPECT_NE(message.find(IntToStr(sequence + 1)), String::npos) << ToUtf8(message);
  EXPECT_TRUE(lines->VSKRecordWasAdded());
  EXPECT_FALSE(lines->SkipTaxcodeAssignment());
  lines->Cancel();
  EXPECT_EQ(StoredLines(), before);
}

// Only the deleted line's breakdown rows go (vendor, invoice number, line number).
TEST_F(APInvoiceLineStore, DeletingALineTakesExactlyItsBreakdownRows) {
  OpenHead();
  StoreLine(u"2000");
  const APInvoiceLineObject& line = *lines->Obj();
  const String vendor = line.Vendor()->GetAsString();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  const struct {
    const char16_t* invoice;
    int32_t sequence;
  } rows[] = {{u"R-1", sequence}, {u"R-1", sequence}, {u"R-1", sequence + 1}, {u"R-2", sequence}};
  for (const auto& row : rows) {
    Add(IDTABLEAPINVOICELINEBREAKDOWN, {{u"VendorNumber", Variant::Str(vendor)},
                                        {u"InvoiceNumber", S(row.invoice)},
                                        {u"InvoiceLineSequenceNumber", I(row.sequence)}});
  }
  lines->First();
  lines->Delete();
  auto breakdowns = database->Factory(IDTABLEAPINVOICELINEBREAKDOWN, u"COMPANY");
  String left;
  for (breakdowns->First(); !breakdowns->Eof(); breakdowns->Next()) {
    left += breakdowns->vqFieldByName(u"InvoiceNumber")->GetAsString() + u"/" +
            IntToStr(breakdowns->vqFieldByName(u"InvoiceLineSequenceNumber")->GetAsInteger() -
                     sequence) +
            u" ";
  }
  EXPECT_EQ(left, u"R-1/1 R-2/0 ");
}

}  // namespace
}  // namespace brennic::test
