// A received invoice as an unposted goods receipt: the head's fields and payment data, each
// line's type or item, discount and unit amount, the VAT check, attachments, and nothing left
// behind by a failure.
#include <gtest/gtest.h>

#include <functional>

#include "poj_insert_fixture.h"
#include "companydb/attachments/file_link_list.h"
#include "companydb/thread_databases.h"
#include "foundation/process_identity.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "support/row_insert.h"

namespace brennic::test {
namespace {

using Plan = UblDocumentPlan;
using POJInvoiceInsert = POJDocumentInsertTest;

TEST_F(POJInvoiceInsert, TheHeadTakesTheDocumentsVendorOrderAndAmounts) {
  // Only a numeric reference fills PurchaseOrderNumber: 4711 becomes the number and the memo holds
  // just the note. PO-17 leaves the number 0 and is kept as text after the note instead.
  const struct {
    const char* name;
    String orderReference;
    String expected;  // PurchaseOrderNumber|notes
  } cases[] = {
      {"a numeric order reference is the order's number", u"4711", u"4711|Athugasemd\r\n"},
      {"another reference is noted after LF CR",
       u"PO-17",
       u"0|Athugasemd\n\rThis order references an order that is not created in the vq system. "
       u"Order reference number: PO-17\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.id = u"R-" + c.orderReference;
    plan.note = u"Athugasemd";
    plan.orderReference = c.orderReference;
    ASSERT_TRUE(Insert(plan));
    const int32_t head = LastHeadRecId();
    EXPECT_EQ(LastHead({u"PurchaseOrderNumber"}) + u"|" +
                  database->GetGeMemo(IDTABLEPOJHEAD, head, 300, 0),
              c.expected);
  }
  // Reads the head of the last round, hence the id R-PO-17. OriginRecordId leads back to the
  // ledger row the document came from.
  EXPECT_EQ(LastHead({u"DebCred", u"POJournalOrigin", u"OriginRecordId", u"VendorName",
                      u"InvoiceNumber", u"InvoiceDate", u"CurrencyCode"}),
            u"0|4|" + IntToStr(ledgerRow) + u"|Birgir hf.|R-PO-17|02.06.2025|ISK");
}

TEST_F(POJInvoiceInsert, TheHeadCarriesThePaymentDataAndTheDueDate) {
  // The account's twelve digits hold three parts: 0515 the bank, 26 the type and 123456 the
  // number. Only the means code differs between the cases that use this, so it alone decides how
  // the parts are laid out.
  const auto means = [](const String& code) {
    return u"<cac:PaymentMeans><cbc:PaymentMeansCode>" + code +
           u"</cbc:PaymentMeansCode><cbc:PaymentDueDate>1970-01-01</cbc:PaymentDueDate>"
           u"<cbc:PaymentID>778899</cbc:PaymentID><cac:PayeeFinancialAccount>"
           u"<cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount></cac:PaymentMeans>";
  };
  // 1970-01-01 has to be taken as no date at all: the cases that carry it, here and in the payment
  // means, expect an empty DueDate.
  const String noDueDate =
      u"<cac:PaymentTerms><cbc:PaymentDueDate>1970-01-01</cbc:PaymentDueDate></cac:PaymentTerms>";
  const struct {
    const char* name;
    String extra;
    // The payment data has fixed widths. Code 42 gives OCR, 0, the bank, the six-digit account,
    // the type, the payment id filled to eight characters and the invoice date as 250602. Code 49
    // gives 1 instead of 0, six blanks for the account, and 123456 filled to eight characters
    // where the payment id stood.
    String goodsmarking, dueDate;
  } cases[] = {
      {"a bank transfer: bank, account, type, payment id, invoice date", means(u"42") + noDueDate,
       String(u"OCR") + u"0" + u"0515" + u"123456" + u"26" + u"778899  " + u"250602", u""},
      {"a giro slip: no account, the slip number after the type", means(u"49") + noDueDate,
       String(u"OCR") + u"1" + u"0515" + u"      " + u"26" + u"123456  " + u"250602", u""},
      {"no payment means: no payment data; the terms' due date",
       u"<cac:PaymentTerms><cbc:PaymentDueDate>2025-07-01</cbc:PaymentDueDate></cac:PaymentTerms>",
       u"", u"01.07.2025"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.id = u"G-" + IntToStr(++number);
    plan.extra = c.extra;
    ASSERT_TRUE(Insert(plan));
    EXPECT_EQ(LastHead({u"Goodsmarking"}), c.goodsmarking);
    EXPECT_EQ(LastHead({u"DueDate"}), c.dueDate);
  }
}

TEST_F(POJInvoiceInsert, TheDiscountComesFromTheLinesOrThePricesAllowance) {
  // The line is named by its index from 0, not by its id in the document. The ledger row's id is
  // known only at run time, so the expected logs go through WithLedgerRow before they are
  // compared.
  const String cannot = u"2|LEDGER|Gat ekki reiknað afslátt á línu 0 fyrir rafrænan reikning með "
                        u"MessageLedgerRecId LEDGER, lánardrottinn Birgir hf. ";
  const struct {
    const char* name;
    // In the cases with a discount, amount over quantity gives the net unit amount, AmountInput.
    // For 4, 180 and 50 that is 45, and the allowance of 20 is 5 a unit, 10 % of the price of 50.
    // For 2, 360 and 180 the price is already net, so VendorPriceInput takes the allowance's base
    // of 200.
    double quantity, amount, price;
    // False for a line without a price: there is then nothing to measure the allowance against,
    // and the unit price of 50 comes from 100 over 2.
    bool hasPrice;
    String lineAllowance, priceAllowance;
    String expected;  // VendorDiscount|VendorPriceInput|AmountInput
    // The whole list is compared, so an empty one also requires that the case logs nothing.
    std::vector<String> logs;
  } cases[] = {
      {"a price allowance by its factor: the base is the vendor's price", 2, 360, 180, true, u"",
       UblAllowance(20, 200, 0.1), u"10|200|180", {}},
      {"a line allowance over its base: a net unit amount", 2, 180, 100, true,
       UblAllowance(20, 200), u"", u"10|100|90", {}},
      {"a line allowance without base: per unit over the price", 4, 180, 50, true,
       UblAllowance(20), u"", u"10|50|45", {}},
      {"a price allowance of an amount alone: net", 3, 270, 100, true, u"", UblAllowance(30),
       u"10|100|90", {}},
      // The unit amount of 0 takes the vendor's price with it (the line's own rule).
      {"a price allowance on quantity 0: no discount, logged", 0, 0, 100, true, u"",
       UblAllowance(30), u"0|0|0", {cannot}},
      {"a line allowance on a line without a price: no discount, logged", 2, 100, 0, false,
       UblAllowance(20), u"", u"0|50|50", {cannot}},
      {"a price charge counts as a discount and is logged", 3, 270, 100, true, u"",
       UblAllowance(30, 0, 0, true), u"10|100|90",
       {u"2|LEDGER|AllowanceChargeIndicator in UBL document is set to true. "
        u"MessageLedgerRecId:LEDGER "}},
      {"no allowance", 2, 100, 50, true, u"", u"", u"0|50|50", {}},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The service is shared by the cases, so messages of the one before would otherwise count
    // against this one.
    service.logs.clear();
    Plan plan;
    plan.id = u"D-" + IntToStr(++number);
    UblLinePlan& line = plan.lines[0];
    line.quantity = c.quantity;
    line.amount = c.amount;
    line.price = c.price;
    line.hasPrice = c.hasPrice;
    line.lineAllowance = c.lineAllowance;
    line.priceAllowance = c.priceAllowance;
    ASSERT_TRUE(Insert(plan));
    EXPECT_EQ(JournalLines({u"VendorDiscount", u"VendorPriceInput", u"AmountInput"}).back(),
              c.expected);
    EXPECT_EQ(service.logs, WithLedgerRow(c.logs));
  }
}

TEST_F(POJInvoiceInsert, EachLineTakesItsTypeTextAndTheDocumentsPercentMustBeTheLinesOwn) {
  Plan plan;
  plan.lines[0].name = u"Vörur";
  UblLinePlan freight;
  freight.id = u"2";
  freight.item = u"F-1";
  freight.name = u"Flutningur";
  // AA belongs to the 11 % account behind F-1's type. The two lines have different rates, so a
  // percent taken once for the whole document would fail on one of them.
  freight.category = u"AA";
  plan.lines.push_back(freight);
  ASSERT_TRUE(Insert(plan));
  EXPECT_EQ(JournalLines({u"HeadId", u"LineInputType", u"InputCode", u"Text", u"TaxPercent"}),
            (std::vector<String>{IntToStr(LastHeadRecId()) + u"|1|7|Vörur|24",
                                 IntToStr(LastHeadRecId()) + u"|1|8|Flutningur|11"}));
}

// A code no line type takes is the vendor's code of an item: the line is that item's.
TEST_F(POJInvoiceInsert, ALineOfAVendorsItemCodeIsALineOfTheLinkedItem) {
  auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  InsertRowInto(*items, {{u"ItemCode", Variant::Str(u"X9")},
                         {u"Description", Variant::Str(u"Skrúfur")},
                         {u"PurchaseTaxCode", Variant::Str(u"V24")}});
  auto stock = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  InsertRowInto(*stock, {{u"ItemCode", Variant::Str(u"X9")}, {u"Warehouse", Variant::Str(u"BG1")}});
  auto links = database->Factory(IDTABLEINITEMVENDOR, u"COMPANY");
  // In this table the vendor's number stands with two leading blanks, while Map passes the same
  // kVendorId without them.
  InsertRowInto(*links, {{u"ItemCode", Variant::Str(u"X9")},
                         {u"Vendor", Variant::Str(u"  " + String(kVendorId))},
                         {u"VendorItemCode", Variant::Str(u"VX-9")}});
  Plan plan;
  // VX-9 is not mapped to a line type, so the look-up has to go on to the vendor link, which leads
  // to X9. LineInputType is then 0, where a mapped type gives 1, and the 24 % comes from the
  // item's tax code V24.
  plan.lines[0].item = u"VX-9";
  ASSERT_TRUE(Insert(plan));
  EXPECT_EQ(JournalLines({u"LineInputType", u"InputCode", u"VendorItemCode", u"TaxPercent"}),
            (std::vector<String>{u"0|X9|VX-9|24"}));
}

TEST_F(POJInvoiceInsert, AVatMismatchLeavesNothingOfTheDocument) {
  // Gives the import something to attach, without which the link count at the end would be 0 in
  // any case.
  database->CreateGeFileLinkUrl(u"vefur", u"https://x.is/r", IDTABLEGEUBLHEAD, ledgerRow, 0);
  Plan plan;
  UblLinePlan freight;
  freight.id = u"2";
  freight.item = u"F-1";
  // Contradicts the 11 % of F-1's type. The valid first line comes before it, so the failure
  // strikes with the document partly imported.
  freight.subtotalPercent = u"24";
  plan.lines.push_back(freight);
  EXPECT_EQ(RaisedMessage([&] { Insert(plan); }),
            u"Vörunúmer \"8\" í rafræna reikningnum númer R-1 frá Birgir hf. er með VSK "
            u"prósentu 24,00 en vörunúmerið sjálft er með 11,00 ");
  EXPECT_EQ(Count(IDTABLEPOJHEAD), 0);
  EXPECT_EQ(Count(IDTABLEPOJLINE), 0);
  EXPECT_EQ(database->FileLinkCount(IDTABLEPOJHEAD, -1, 0), 0);
}

TEST_F(POJInvoiceInsert, ADocumentWithoutCountedLinesIsAHeadWithItsAttachments) {
  database->CreateGeFileLinkUrl(u"vefur", u"https://x.is/r", IDTABLEGEUBLHEAD, ledgerRow, 0);
  Plan plan;
  // Item, amount, price and tax are all emptied, which makes the line one that does not count. The
  // import still succeeds and makes a head.
  plan.lines[0].item = u"";
  plan.lines[0].amount = 0;
  plan.lines[0].price = 0;
  plan.lines[0].taxAmount = 0;
  ASSERT_TRUE(Insert(plan));
  EXPECT_EQ(Count(IDTABLEPOJLINE), 0);
  auto links = std::make_unique<TGeFileLinkList>();
  // The head is asked for its links, not the ledger row, so the one entry found shows that the
  // import carried the attachment over.
  database->LoadFileLink(IDTABLEPOJHEAD, LastHeadRecId(), 0, links.get());
  ASSERT_EQ(links->size(), 1u);
  EXPECT_EQ((*links)[0]->FileData, u"https://x.is/r");
}

// The goods-receipt lines the database of a call holds open for the service.
int OpenReceiptLineTables(TvqDatabase& database) {
  int open = 0;
  for (int i = 0; i < database.DataSetCount(); ++i) {
    // A data set of the database need not be a table; the cast then gives null and the entry is
    // skipped.
    const auto* table = dynamic_cast<const TvqTable*>(database.GetDataSet(i));
    // A closed table that is still registered does not count, since the question is which database
    // the service is working on now.
    if (table != nullptr && table->TableID() == IDTABLEPOJLINE && table->Active()) ++open;
  }
  return open;
}

// One service for documents of two databases of the company, the first freed in between: the
// service's receipt tables and its unit look-up go to each call's database and stay there for
// the next document.
TEST_F(POJInvoiceInsert, TheServiceKeepsItsTablesForTheNextDocumentOnTheDatabaseOfEachCall) {
  Plan plan;
  {
    // A second database object for the same company. It is freed at the end of the block while the
    // service lives on, so anything the service still kept on it would dangle.
    const std::unique_ptr<TvqDefaultDatabase> other = database->Factory(database->Company(), true);
    // The thread's registration is ended before another database takes its place. The fixture
    // keeps its own database, which is registered again after the block.
    CloseThreadDatabase(CurrentThreadId(), false);
    RegisterThreadDatabase(other.get());
    plan.id = u"R-OTHER";
    ASSERT_TRUE(Insert(plan));
    EXPECT_EQ(OpenReceiptLineTables(*other), 1);
    // Together with the count above: the table was opened on the database registered for the call,
    // not on the one the fixture began with.
    EXPECT_EQ(OpenReceiptLineTables(*database), 0);
    // Has to come before the block ends, or the thread would still be registered to a database
    // that has been freed.
    CloseThreadDatabase(CurrentThreadId(), false);
  }
  RegisterThreadDatabase(database.get());
  // Two documents in a row on one database: the count stays at 1 after the second, so the table is
  // used again and not opened once per document.
  for (const char16_t* id : {u"R-1", u"R-2"}) {
    plan.id = id;
    ASSERT_TRUE(Insert(plan)) << ToUtf8(id);
    EXPECT_EQ(OpenReceiptLineTables(*database), 1) << ToUtf8(id);
  }
  // The head of R-OTHER is counted too, although it went in through the other object, because both
  // work on the same company's data.
  EXPECT_EQ(Count(IDTABLEPOJHEAD), 3);
  EXPECT_EQ(JournalLines({u"HeadId"}).size(), 3 * plan.lines.size());
}

TEST(POJInvoiceInsertArguments, ANilDocumentRaises) {
  TBDOCvqDataService service;
  EXPECT_EQ(RaisedMessage([&] { service.InsertBDocPOJInvoice(nullptr, 1); }),
            u"Invoice from ebComposerWrapper not set");
}

}  // namespace
}  // namespace brennic::test
