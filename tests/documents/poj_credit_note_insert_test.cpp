// A received credit note as an unposted credit goods receipt: the head's kind and department,
// a discount the line totals show, and its own VAT mismatch.
#include <gtest/gtest.h>

#include "poj_insert_fixture.h"
#include "support/raised_message.h"
#include "support/row_insert.h"

namespace brennic::test {
namespace {

using Plan = UblDocumentPlan;
using POJCreditNoteInsert = POJDocumentInsertTest;

// Both rounds expect the same D3, so the setting must not decide whether the department reaches
// the head. DebCred is 1 for a credit note, where the same field of an invoice's head holds 0.
TEST_F(POJCreditNoteInsert, TheHeadIsACreditWithTheVendorsDepartmentWhetherShownOrNot) {
  for (const int32_t dim1Shown : {0, 1}) {
    SCOPED_TRACE(dim1Shown);
    database->SetGeCtrlNumber(2, dim1Shown);
    database->ClearStoreValue();
    Plan plan;
    // The id differs per round (K-0, K-1) and closes the expected row, so a match proves that
    // LastHead read this round's head and not the one before.
    plan.id = u"K-" + IntToStr(dim1Shown);
    plan.orderReference = u"PO-17";
    ASSERT_TRUE(InsertCredit(plan));
    const int32_t head = LastHeadRecId();
    EXPECT_EQ(LastHead({u"DebCred", u"POJournalOrigin", u"Dim1", u"InvoiceNumber"}),
              u"1|4|D3|" + plan.id);
    // The plan sets no note, yet the memo still opens with the LF CR that otherwise parts the note
    // from the order text.
    EXPECT_EQ(database->GetGeMemo(IDTABLEPOJHEAD, head, 300, 0),
              u"\n\rThis order references an order that is not created in the vq system. Order "
              u"reference number: PO-17\r\n");
  }
}

TEST_F(POJCreditNoteInsert, ALineWithoutAllowancesTakesItsDiscountFromItsTotals) {
  // No allowance is given, so the discount has to follow from quantity, price and amount: 180 over
  // 2 is 90 a unit, 10 % below the price of 100, while 200 over 2 equals the price and gives 0.
  const struct {
    const char* name;
    double amount;
    String expected;  // VendorDiscount|VendorPriceInput|AmountInput
  } cases[] = {
      {"180 of 2 at 100: a tenth off, a net unit amount", 180, u"10|100|90"},
      {"200 of 2 at 100: no discount, the price", 200, u"0|100|100"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.id = u"K-" + IntToStr(++number);
    plan.lines[0].quantity = 2;
    plan.lines[0].price = 100;
    plan.lines[0].amount = c.amount;
    ASSERT_TRUE(InsertCredit(plan));
    EXPECT_EQ(JournalLines({u"VendorDiscount", u"VendorPriceInput", u"AmountInput"}).back(),
              c.expected);
  }
}

TEST_F(POJCreditNoteInsert, ACompanyBarCodeStandsForItsItem) {
  // The document shows only the bar code, which has no mapping of its own. Type 7 can therefore be
  // reached only from bar code to X1 and from X1 to its mapping.
  auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  InsertRowInto(*items, {{u"ItemCode", Variant::Str(u"X1")}});
  AddClassRow(IDTABLEINBARCODES,
              {{u"ItemCode", Variant::Str(u"X1")}, {u"BarCode", Variant::Str(u"5690000000017")}});
  Map(u"X1", u"7");
  Map(u"ABCDEFGHIJKL", u"8");
  const struct {
    const char* name;
    String item, category;
    String expected;  // LineInputType|InputCode
  } cases[] = {
      {"a 13-digit bar code of an item: that item's mapping", u"5690000000017", u"S", u"1|7"},
      {"12 characters that are no bar code: used as they are", u"ABCDEFGHIJKL", u"AA", u"1|8"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.id = u"B-" + IntToStr(++number);
    plan.lines[0].item = c.item;
    // The category has to suit the account of the type the line ends up with: S with type 7 on 24
    // %, AA with type 8 on 11 %. Otherwise the VAT check would stop the import before the mapping
    // could be compared.
    plan.lines[0].category = c.category;
    ASSERT_TRUE(InsertCredit(plan));
    EXPECT_EQ(JournalLines({u"LineInputType", u"InputCode"}).back(), c.expected);
  }
}

TEST_F(POJCreditNoteInsert, AVatMismatchRaisesAndLeavesNothing) {
  Plan plan;
  // F-1 is mapped to type 8 on the 11 % account, so a subtotal of 24 contradicts it. The message
  // names the mapped code 8, not the document's F-1.
  plan.lines[0].item = u"F-1";
  plan.lines[0].subtotalPercent = u"24";
  EXPECT_EQ(RaisedMessage([&] { InsertCredit(plan); }),
            u"Vörunúmer \"8\" í rafræna reikningnum númer R-1 frá Birgir hf. er með VSK "
            u"prósentu 24,00 en vörunúmerið sjálft er með 11,00 ");
  EXPECT_EQ(Count(IDTABLEPOJHEAD), 0);
  EXPECT_EQ(Count(IDTABLEPOJLINE), 0);
}

// A plain TEST without the fixture: no company or ledger row is set up, so the nil check has to
// answer before either is needed.
TEST(POJCreditNoteInsertArguments, ANilDocumentRaises) {
  TBDOCvqDataService service;
  EXPECT_EQ(RaisedMessage([&] { service.InsertBDocPOJCreditNote(nullptr, 1); }),
            u"Invoice from ebComposerWrapper not set");
}

}  // namespace
}  // namespace brennic::test
