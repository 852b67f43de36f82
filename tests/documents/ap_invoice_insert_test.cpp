// A received invoice as an unposted payables invoice: the head's fields from the document and
// the vendor, merged lines with their breakdown rows, allowance lines, the rounding line,
// attachments, the approvers' notice, and nothing left behind by a failure.
#include <gtest/gtest.h>

#include <functional>

#include "ap_insert_fixture.h"
#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_list.h"
#include "companydb/generated/ap_tables.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic::test {
namespace {

using Plan = UblDocumentPlan;

// Several tests insert more than one document into the same tables, where Head would answer with a
// count. These helpers look at the last row instead, or at the number of rows.
class APInvoiceInsert : public APDocumentInsertTest {
 protected:
  // The fields of the head written last.
  String LastHead(std::initializer_list<const char16_t*> fields) {
    const std::vector<String> rows = Rows(IDTABLEAPINVOICEHEAD, fields);
    return rows.empty() ? String(u"no head") : rows.back();
  }
  // Needs at least one head, since the text "no head" is not a number. The id belongs to the
  // latest insert, so a test with two documents has to fetch the first id before it inserts the
  // second.
  int32_t LastHeadRecId() { return StrToInt(LastHead({u"RecordId"})); }
  String Description(int32_t headRecId) {
    return database->GetGeMemo(IDTABLEAPINVOICEHEAD, headRecId, 401, 0);
  }
  int32_t Count(int32_t tableId) { return database->Factory(tableId, u"COMPANY")->GetRecordCount(); }
};

// Returns the message of a platform Exception, or a fixed text when the call ends normally, so one
// comparison checks both that it raised and why. Other exception types pass through and fail the
// test.
String RaisedBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"nothing raised";
}

TEST_F(APInvoiceInsert, TheHeadTakesItsPaymentFieldsFromThePaymentMeansOrTheVendor) {
  const auto means = [](const String& inner) {
    return u"<cac:PaymentMeans>" + inner + u"</cac:PaymentMeans>";
  };
  // The first account, 051526123456, splits into bank 0515, type 26 and account 123456. In the
  // giro case the short values are filled with zeros: branch 15 becomes 0015 and slip 12345
  // becomes 012345, while the account stays the vendor's. Without a payee the payment reference is
  // the supplier's own number.
  const struct {
    const char* name;
    String extra;
    String expected;  // slip|bank|type|account|slip number|payment reference|OCR date|due date
  } cases[] = {
      {"a bank transfer to a whole account without a due date",
       means(u"<cbc:PaymentMeansCode>42</cbc:PaymentMeansCode><cbc:PaymentID>778899</cbc:PaymentID>"
             u"<cac:PayeeFinancialAccount><cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount>"),
       u"0|0515|26|123456|778899|5501692829|02.06.2025|"},
      {"a giro slip with a due date, a branch, an account type and a payee",
       means(u"<cbc:PaymentMeansCode>49</cbc:PaymentMeansCode>"
             u"<cbc:PaymentDueDate>2025-07-01</cbc:PaymentDueDate>"
             u"<cac:PayeeFinancialAccount><cbc:ID>12345</cbc:ID>"
             u"<cbc:AccountTypeCode listID=\"IS\">66</cbc:AccountTypeCode>"
             u"<cac:FinancialInstitutionBranch><cbc:ID> 15 </cbc:ID>"
             u"</cac:FinancialInstitutionBranch></cac:PayeeFinancialAccount>") +
           u"<cac:PayeeParty><cac:PartyIdentification><cbc:ID>4405012230</cbc:ID>"
           u"</cac:PartyIdentification></cac:PayeeParty>",
       u"1|0015|66|004455|012345|4405012230|01.07.2025|01.07.2025"},
      {"no payment means: the vendor's bank account, due on the invoice date",
       u"", u"0|0111|26|004455||5501692829|02.06.2025|"},
      {"a payee account of 0 counts as none",
       means(u"<cbc:PaymentMeansCode>31</cbc:PaymentMeansCode>"
             u"<cac:PayeeFinancialAccount><cbc:ID>0</cbc:ID></cac:PayeeFinancialAccount>"),
       u"0|0111|26|004455||5501692829|02.06.2025|"},
      {"an unknown code is some other payment: the vendor's bank stays; the terms give the due date",
       means(u"<cbc:PaymentMeansCode>ZZ</cbc:PaymentMeansCode>"
             u"<cac:PayeeFinancialAccount><cbc:ID>777</cbc:ID></cac:PayeeFinancialAccount>") +
           u"<cac:PaymentTerms><cbc:PaymentDueDate>2025-08-15</cbc:PaymentDueDate></cac:PaymentTerms>",
       u"4|0111|26|004455||5501692829||15.08.2025"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.id = u"R-" + IntToStr(++number);
    plan.extra = c.extra;
    ASSERT_TRUE(InsertInvoice(plan));
    EXPECT_EQ(LastHead({u"TypeOfPaymentSlip", u"OCRBank", u"OCRBankAccType", u"OCRBankAccount",
                        u"OCRSlipNumber", u"OCRPaymentReference", u"OCRDate", u"DueDate"}),
              c.expected);
  }
}

TEST_F(APInvoiceInsert, TheHeadTakesTheDocumentsReferencesTextsCurrencyAndApprovalStages) {
  // The invoice text is built from this pattern, <R> being the shortened invoice number and <N>
  // the vendor's name. Control 74 decides the later approval stages: with 2 the second and third
  // carry a date, with 0 the second stays 0.
  database->SetGeCtrlString(3, u"Reikn <R> frá <N>");
  database->SetGeCtrlNumber(74, 2);
  database->ClearStoreValue();
  Plan plan;
  // The blanks are trimmed first, then the last twelve of the fifteen letters are kept, which
  // drops "ABC".
  plan.id = u"  ABCDEFGHIJKLMNO ";
  plan.currency = u"EUR";
  plan.note = u"Vörur í júní";
  plan.orderReference = u"4711";
  plan.extra = u"<cac:AccountingCustomerParty><cac:Party><cac:Contact><cbc:ID>TILV-2</cbc:ID>"
               u"</cac:Contact></cac:Party></cac:AccountingCustomerParty>";
  ASSERT_TRUE(InsertInvoice(plan));
  // The date depends on the day of the run, so it is read from the head and the later stages are
  // compared with it. The check against "0" below keeps three empty dates from passing as equal.
  const String today = LastHead({u"ToApprovement"});
  EXPECT_EQ(LastHead({u"InvoiceOrigin", u"OriginRecordId", u"Vendor", u"VendorName",
                      u"InvoiceNumber", u"InvoiceDate", u"Reference", u"DebCred", u"CurAmount",
                      u"CurrencyCode", u"Exchange", u"ToApprovement2", u"ToApprovement3"}),
            u"1|" + IntToStr(ledgerRow) + u"|5501692829|Birgir hf.|DEFGHIJKLMNO|02.06.2025|TILV-2|0|124|EUR|140,5|" +
                today + u"|" + today);
  EXPECT_NE(today, u"0");
  EXPECT_EQ(LastHead({u"Text"}), u"Reikn DEFGHIJKLMNO frá Birgir hf.");
  EXPECT_EQ(Description(LastHeadRecId()), u"Vörur í júní\n\rÞessi reikningur tengist pöntun: 4711.\r\n");

  // The buyer's reference comes before the secondary one; an ISK document takes no rate, and a
  // reference that is not a number adds no sentence.
  plan.id = u"R-2";
  plan.currency = u"ISK";
  plan.orderReference = u"P-4711";
  // The buyer's reference is put in front of the earlier text, so the document holds both
  // references and the test shows which one wins.
  plan.extra = u"<cbc:BuyerReference>KAUP-1</cbc:BuyerReference>" + plan.extra;
  database->SetGeCtrlNumber(74, 0);
  database->ClearStoreValue();
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(LastHead({u"Reference", u"Exchange", u"ToApprovement2"}), u"KAUP-1|1|0");
  EXPECT_EQ(Description(LastHeadRecId()), u"Vörur í júní\r\n");
}

// Both lines go to account 4010 and merge: quantities 2 and 1 make 3, and 124 and 74.4 make 198.4,
// stored as 198 in ISK. The payable amount is that same sum, so no rounding line is added. The
// breakdown rows keep the two source lines apart.
TEST_F(APInvoiceInsert, EqualLinesMergeIntoOneLineWithABreakdownRowEach) {
  UblLinePlan second;
  second.id = u"2";
  second.item = u"V-2";
  second.quantity = 1;
  second.amount = 60;
  second.price = 60;
  second.taxAmount = 14.4;
  Plan plan;
  plan.lines = {UblLinePlan(), second};
  plan.payable = 198.4;
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(Lines({u"InvoiceLineType", u"Account", u"SubAccount", u"Quantity", u"InputAmount"}),
            std::vector<String>{u"0|4010|4010|3|198"});
  // One row per source line, in the merged line's order.
  EXPECT_EQ(Breakdown({u"LineId", u"VendorNumber", u"InvoiceNumber", u"InvoiceDate",
                       u"VendorItemCode", u"InvoiceLineDescription", u"Quantity", u"UnitPrice",
                       u"UnitPriceWithTax", u"ListPrice", u"ListPriceWithTax", u"DiscountPercent",
                       u"NetAmount", u"NetAmountWithTax", u"BruttoAmount", u"BruttoAmountWithTax",
                       u"TaxPercent", u"Tax"}),
            (std::vector<String>{
                u"1|5501692829|R-1|02.06.2025|V-1|Vara|2|50|62|50|62|0|100|124|100|124|24|24",
                u"2|5501692829|R-1|02.06.2025|V-2|Vara|1|60|74|60|74|0|60|74|60|74|24|14,4"}));
  // The merged line's sequence number is what ties the breakdown rows to it, so both rows must
  // carry it.
  const String sequence = Lines({u"SequenceNumber"}).at(0);
  for (const String& row : Breakdown({u"InvoiceLineSequenceNumber"})) EXPECT_EQ(row, sequence);
}

TEST_F(APInvoiceInsert, ADifferenceToTheHeadsAmountBecomesTheRoundingLine) {
  Plan plan;
  // The one line comes to 124 with tax. The remaining 1 goes to 7990, the rounding account of the
  // vendor's ledger code, so that the lines add up to the head's 125.
  plan.payable = 125;
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(Lines({u"Account", u"InputAmount", u"Text"}),
            (std::vector<String>{u"4010|124|", u"7990|1|Mismunur - afrúningur"}));
}

TEST_F(APInvoiceInsert, TheDiscountOfABreakdownRowComesFromTheLinesOrThePricesAllowance) {
  // The plan's line has a quantity of 2 and an amount of 100. An allowance of 100 on a price of
  // 500 is 10 %, as 2 times 500 is 1000. With factor 0.1 and base 200 the list price is 200, the
  // unit price 180 and the discount 2 times 20. A line allowance of 25 on 125 is 20 %, taken of
  // 100.
  const struct {
    const char* name;
    String lineAllowance, priceAllowance;
    bool hasPrice;
    double price;
    // DiscountPercent|Discount|ListPrice|UnitPrice|NetAmount
    String expected;
    std::vector<String> logs;
  } cases[] = {
      {"a price allowance of an amount alone", u"", UblAllowance(100), true, 500,
       u"10|100|500|50|100", {}},
      {"a price allowance by its factor and base", u"", UblAllowance(20, 200, 0.1), true, 180,
       u"10|40|200|180|360", {}},
      {"a line allowance over its base amount", UblAllowance(25, 125), u"", true, 50,
       u"20|20|50|50|100", {}},
      {"a price allowance that cannot be worked out: no price", u"", UblAllowance(100), true, 0,
       u"0|0|50|50|100",
       {u"2|LEDGER|Gat ekki reiknað afslátt á línu 0 fyrir rafrænan reikning með "
        u"MessageLedgerRecId LEDGER, lánardrottinn Birgir hf. "}},
      {"a line allowance without a base amount", UblAllowance(25), u"", true, 50,
       u"0|0|50|50|100",
       {u"2|LEDGER|Gat ekki reiknað afslátt á línu 0 fyrir rafrænan reikning með "
        u"MessageLedgerRecId LEDGER, lánardrottinn Birgir hf. "}},
      {"a line without a price", u"", u"", false, 0, u"0|0|50|50|100", {}},
      {"a price charge counts as a discount and is logged", u"", UblAllowance(100, 0, 0, true),
       true, 500, u"10|100|500|50|100",
       {u"2|LEDGER|AllowanceChargeIndicator in UBL document is set to true. "
        u"MessageLedgerRecId:LEDGER "}},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The service lives as long as the test and its log grows with each insert, so it is emptied
    // before every case.
    service.logs.clear();
    Plan plan;
    plan.id = u"D-" + IntToStr(++number);
    plan.lines[0].lineAllowance = c.lineAllowance;
    plan.lines[0].priceAllowance = c.priceAllowance;
    plan.lines[0].hasPrice = c.hasPrice;
    plan.lines[0].price = c.price;
    ASSERT_TRUE(InsertInvoice(plan));
    EXPECT_EQ(Breakdown({u"DiscountPercent", u"Discount", u"ListPrice", u"UnitPrice",
                         u"NetAmount"})
                  .back(),
              c.expected);
    EXPECT_EQ(service.logs, WithLedgerRow(c.logs));
    // The discount concerns the breakdown row alone. The posted line stays at 124 in all cases,
    // even where the row's net amount becomes 360.
    EXPECT_EQ(Lines({u"InputAmount"}).back(), u"124");
  }
}

TEST_F(APInvoiceInsert, TheTaxOfABreakdownRowIsTheCategorysUnlessTheLineGivesItsOwn) {
  // The rates come from the VAT codes of SetUp, 24 and 11. A unit price of 50 with 11 % is 55.5
  // and is expected as 56, since ISK has no decimals, while the tax is 11 % of 100. With no
  // category, the subtotal's percent is used by itself.
  const struct {
    const char* name;
    String category, percent, subtotal;
    String expected;  // TaxPercent|UnitPriceWithTax|Tax
  } cases[] = {
      {"the category's highest rate", u"S", u"", u"", u"24|62|24"},
      {"the second rate", u"AA", u"", u"", u"11|56|11"},
      {"a subtotal that agrees", u"S", u"", u"24", u"24|62|24"},
      {"the line's own percent", u"AA", u"11", u"", u"11|56|11"},
      {"a subtotal of 0 without a category", u"", u"", u"0", u"0|50|0"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    plan.id = u"T-" + IntToStr(++number);
    plan.lines[0].category = c.category;
    plan.lines[0].percent = c.percent;
    plan.lines[0].subtotalPercent = c.subtotal;
    ASSERT_TRUE(InsertInvoice(plan));
    EXPECT_EQ(Breakdown({u"TaxPercent", u"UnitPriceWithTax", u"Tax"}).back(), c.expected);
  }
}

TEST_F(APInvoiceInsert, ATaxMismatchLeavesNothingOfTheDocument) {
  database->SetGeCtrlNumber(2, 1);
  database->ClearStoreValue();
  // The ledger row gets an attachment first; otherwise the check for leftover links could pass
  // without there having been anything to copy.
  database->CreateGeFileLinkUrl(u"vefur", u"https://x.is/r", IDTABLEGEUBLHEAD, ledgerRow, 0);
  Plan plan;
  // AA stands for 11 % here while the subtotal says 24 %, and this contradiction raises instead of
  // one of them being chosen.
  plan.lines[0].category = u"AA";
  plan.lines[0].subtotalPercent = u"24";
  EXPECT_EQ(RaisedBy([&] { InsertInvoice(plan); }),
            u"Error: tax percent mismatch, InvoiceNumber: R-1");
  EXPECT_EQ(Count(IDTABLEAPINVOICEHEAD), 0);
  EXPECT_EQ(Count(IDTABLEAPINVOICELINE), 0);
  EXPECT_EQ(Count(IDTABLEAPINVOICELINEBREAKDOWN), 0);
  EXPECT_EQ(database->FileLinkCount(IDTABLEAPINVOICEHEAD, -1, 0), 0);
  EXPECT_TRUE(Statuses().empty());
}

// The stored number has lost "123", so the search must shorten the document's id in the same way.
// If it compared all fifteen digits, an invoice already stored would look new.
TEST_F(APInvoiceInsert, ALongInvoiceIdIsStoredByItsLastTwelveAndFoundAgain) {
  Plan plan;
  plan.id = u"123456789012345";
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(LastHead({u"InvoiceNumber"}), u"456789012345");
  EXPECT_TRUE(service.BDocAPInvoiceExists(ReadUblInvoice(UblDocumentText(plan, true))));
}

TEST_F(APInvoiceInsert, ADocumentAllowanceLowersTheInvoiceAndAChargeRaisesIt) {
  Plan plan;
  // The allowance of 100 in category S takes its 24 % along and becomes -124 on the same account
  // as the goods. The one of 10 has no category and stays -10. The payable amount equals the sum
  // of the lines, which keeps a rounding line out of the result.
  plan.allowances = UblAllowance(100, 0, 0, false, u"S") + UblAllowance(10);
  plan.payable = 124 - 124 - 10;
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(Lines({u"InvoiceLineType", u"Quantity", u"Account", u"SubAccount", u"InputAmount",
                   u"Text"}),
            (std::vector<String>{u"0|2|4010|4010|124|", u"0|1|4010|4010|-124|Afsláttur",
                                 u"0|1|4010|4010|-10|Afsláttur"}));

  plan.id = u"R-2";
  // A charge of 30 in category AA becomes 33.3 with 11 % and goes to 4020, the vendor's second
  // expense account. back() is needed because the first invoice's lines are still in the table.
  plan.allowances = UblAllowance(30, 0, 0, true, u"AA");
  plan.payable = 124 + 33.3;
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(Lines({u"Account", u"InputAmount"}).back(), u"4020|33,3");
}

TEST_F(APInvoiceInsert, ADocumentWithoutCountedLinesKeepsItsAllowanceLines) {
  // A line with no item and no worth is not counted, so it produces neither an invoice line nor a
  // breakdown row. The charge is still written, and by itself makes up the payable 50.
  Plan plan;
  plan.lines[0].item = u"";
  plan.lines[0].amount = 0;
  plan.lines[0].taxAmount = 0;
  plan.lines[0].category = u"";
  plan.allowances = UblAllowance(50, 0, 0, true);
  plan.payable = 50;
  ASSERT_TRUE(InsertInvoice(plan));
  EXPECT_EQ(Lines({u"InputAmount", u"Text"}), std::vector<String>{u"50|Afsláttur"});
  EXPECT_EQ(Count(IDTABLEAPINVOICELINEBREAKDOWN), 0);
}

TEST_F(APInvoiceInsert, AnUnknownVendorIsMadeOnlyWhenTheCompanyAsksForIt) {
  EXPECT_EQ(RaisedBy([&] { service.InsertBDocAPInvoice(nullptr, ledgerRow); }),
            u"Invoice from ebComposerWrapper not set");
  // Replacing the number in the finished text changes the supplier everywhere it is named. With
  // the control not yet set, the unknown vendor makes the insert return false, with no head and no
  // log entry.
  const String xml = ReplaceAllText(UblDocumentText(Plan(), true), kVendorId, u"4101692829");
  EXPECT_FALSE(service.InsertBDocAPInvoice(ReadUblInvoice(xml), ledgerRow));
  EXPECT_EQ(Count(IDTABLEAPINVOICEHEAD), 0);
  EXPECT_TRUE(service.logs.empty());

  // From here on unknown vendors are made from the document, so the same text that was declined
  // above is now accepted.
  database->SetGeCtrlNumber(25909, 1);
  database->ClearStoreValue();
  EXPECT_TRUE(service.InsertBDocAPInvoice(ReadUblInvoice(xml), ledgerRow));
  EXPECT_EQ(LastHead({u"Vendor", u"VendorName"}), u"4101692829|Birgir ehf.");
  EXPECT_TRUE(service.VendorExists(u"4101692829", u"ISK"));

  // A vendor that cannot be made is logged against the document's ledger row, and the invoice
  // is still written, to the number it would have had.
  const String invalid = ReplaceAllText(UblDocumentText(Plan(), true), kVendorId, u"123");
  EXPECT_TRUE(service.InsertBDocAPInvoice(ReadUblInvoice(invalid), ledgerRow));
  EXPECT_EQ(service.logs,
            WithLedgerRow({u"1|LEDGER|Gat ekki stofnað sjálfkrafa lánadrottinn. <123> er ekki "
                           u"lögleg kennitala"}));
  EXPECT_EQ(LastHead({u"Vendor", u"VendorName"}), u"123|");
  EXPECT_FALSE(service.VendorExists(u"123", u"ISK"));
}

TEST_F(APInvoiceInsert, TheHeadGetsTheLedgerRowsAttachmentsAndTheApproversANotice) {
  // The vendor asks for approval by its approver, who subscribes to invoice approvals.
  const int32_t anna = User(u"ANNA", u"EA");
  // The approver is named by EA, the code given to the user ANNA above. Vendor, user and
  // subscription have to agree, or no notice is written.
  EditVendor({{u"Approve", Variant::Integer(1)}, {u"Approverer", Variant::Str(u"EA")}});
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  Subscribe(kind, kLinkUser, anna);
  const int32_t web =
      database->CreateGeFileLinkUrl(u"vefur", u"https://x.is/r", IDTABLEGEUBLHEAD, ledgerRow, 0);
  ASSERT_GT(web, 0);
  TFileLinkHelper files(database.get());
  // This attachment's content is kept in the database, unlike the web link, which is just an
  // address. The two kinds show that both reach the head.
  const int32_t stored = files.SaveFileLinkAttachment(
      "%PDF-1.4 reikningur", u"reikningur.pdf", u"", IDTABLEGEUBLHEAD, ledgerRow, 0, 0,
      TComboBox_GeFileLinkType::_cbFlDataInDatabase, u"", u"", u"",
      TComboBox_GeFileLinkDestinationType::_cbFldNotDefined, TComboBox_GeFileLinkStatus::_cbGeFsNone,
      TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
  ASSERT_GT(stored, 0);

  ASSERT_TRUE(InsertInvoice(Plan()));
  const int32_t head = LastHeadRecId();
  auto links = std::make_unique<TGeFileLinkList>();
  database->LoadFileLink(IDTABLEAPINVOICEHEAD, head, 0, links.get());
  // An ASSERT and not an EXPECT, since the elements are indexed right after it. The links are
  // expected in the order they were added to the ledger row.
  ASSERT_EQ(links->size(), 2u);
  EXPECT_EQ((*links)[0]->FileNameShort, u"vefur");
  EXPECT_EQ((*links)[0]->FileData, u"https://x.is/r");
  EXPECT_EQ((*links)[1]->FileNameShort, u"reikningur.pdf");
  EXPECT_EQ(files.GetFileLinkData(*(*links)[1]), u"%PDF-1.4 reikningur");
  // The ledger row keeps its own links.
  EXPECT_EQ(database->FileLinkCount(IDTABLEGEUBLHEAD, ledgerRow, 0), 2);
  // One unread notice for ANNA that points to the new head, not to the ledger row.
  EXPECT_EQ(Statuses(), std::vector<String>{u"ANNA|" + IntToStr(kind) + u"|unread||" +
                                            IntToStr(head)});
}

// Both users subscribe to the same kind of notice, so the approver's code on the vendor alone
// decides who is told. One service handles both invoices, which would show an approver carried
// over from the first to the second.
TEST_F(APInvoiceInsert, EachVendorsInvoiceReachesThatVendorsApprovers) {
  const int32_t kind = Kind(NotifyType::_cbNotifyInvoiceApproval);
  Subscribe(kind, kLinkUser, User(u"ANNA", u"EA"));
  Subscribe(kind, kLinkUser, User(u"BOB", u"EB"));
  EditVendor({{u"Approve", Variant::Integer(1)}, {u"Approverer", Variant::Str(u"EA")}});
  const String other = u"4101692829";
  AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(other)},
                                 {u"SSNumber", Variant::Str(other)},
                                 {u"ExpenceAccount", Variant::Str(u"4010")},
                                 {u"Approve", Variant::Integer(1)},
                                 {u"Approverer", Variant::Str(u"EB")}});
  ASSERT_TRUE(InsertInvoice(Plan()));
  // Fetched before the second insert, after which LastHeadRecId would return the other head.
  const int32_t first = LastHeadRecId();
  const String xml = ReplaceAllText(UblDocumentText(Plan(), true), kVendorId, other);
  ASSERT_TRUE(service.InsertBDocAPInvoice(ReadUblInvoice(xml), ledgerRow));
  const int32_t second = LastHeadRecId();
  EXPECT_EQ(Statuses(),
            (std::vector<String>{u"ANNA|" + IntToStr(kind) + u"|unread||" + IntToStr(first),
                                 u"BOB|" + IntToStr(kind) + u"|unread||" + IntToStr(second)}));
}

TEST_F(APInvoiceInsert, ALinesDepartmentGivesAHeadWithoutApproverItsApprover) {
  database->SetGeCtrlNumber(2, 1);
  database->ClearStoreValue();
  AddClassRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D1")},
                                    {u"DimApproverer", Variant::Str(u"E4")}});
  // The vendor's expense department goes to the line, whose department D1 has approver E4. The
  // head keeps D3 from the ledger code but takes E4 as approver, because it had none of its own.
  EditVendor({{u"ExpenceDim1", Variant::Str(u"D1")}});
  ASSERT_TRUE(InsertInvoice(Plan()));
  EXPECT_EQ(Lines({u"Dim1"}), std::vector<String>{u"D1"});
  EXPECT_EQ(LastHead({u"Dim1", u"ApprovedBy"}), u"D3|E4");
}

TEST_F(APInvoiceInsert, AFailureAfterTheAttachmentsOrTheNoticeLeavesNothingAndNoHook) {
  // Each probe is a callback of the service that runs inside the insert, after the step its name
  // tells. Pointing at it lets one loop arm and disarm both; a probe left armed would make the
  // later inserts fail too.
  const struct {
    const char* name;
    std::function<void()>* probe;
  } cases[] = {
      {"while the attachments are linked", &service.AfterAttachmentsLinked},
      {"while the approvers are notified", &service.AfterApproversNotified},
  };
  // An approver with a subscription and an attachment on the ledger row make sure that both steps
  // have something to write, so that there is something to undo.
  EditVendor({{u"Approve", Variant::Integer(1)}, {u"Approverer", Variant::Str(u"EA")}});
  Subscribe(Kind(NotifyType::_cbNotifyInvoiceApproval), kLinkUser, User(u"ANNA", u"EA"));
  database->CreateGeFileLinkUrl(u"vefur", u"https://x.is/r", IDTABLEGEUBLHEAD, ledgerRow, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *c.probe = [] { throw Exception(u"injected"); };
    EXPECT_EQ(RaisedBy([&] { InsertInvoice(Plan()); }), u"injected");
    *c.probe = nullptr;
    // The throw comes when head, lines and breakdown rows have already been written, so empty
    // tables here mean they were taken back and not that the insert stopped early.
    EXPECT_EQ(Count(IDTABLEAPINVOICEHEAD), 0);
    EXPECT_EQ(Count(IDTABLEAPINVOICELINE), 0);
    EXPECT_EQ(Count(IDTABLEAPINVOICELINEBREAKDOWN), 0);
    EXPECT_EQ(database->FileLinkCount(IDTABLEAPINVOICEHEAD, -1, 0), 0);
    EXPECT_TRUE(Statuses().empty());
  }
  // The hook went with the failed calls: the service names no head (the one it had is gone).
  auto lines = Open<TTableAPInvoiceLine>();
  // A line with a department is what would make the service look for its head's approver. Calling
  // DoAfterLinePost directly must do without a head, as the failed insert's object no longer
  // exists. The line is cancelled, so it is never stored.
  lines->Insert();
  lines->Obj()->Dim1()->SetAsString(u"D1");
  service.DoAfterLinePost(*lines);
  lines->Cancel();
  // The same service can still insert after two failures, and a count of exactly one confirms that
  // neither failure left a head.
  EXPECT_TRUE(InsertInvoice(Plan()));
  EXPECT_EQ(Count(IDTABLEAPINVOICEHEAD), 1);
}

}  // namespace
}  // namespace brennic::test
