// The payables lines of a received document: each line's account, text, reference and departments
// from the vendor's item mappings or the vendor, and equal lines folded into one.
#include "documents/edoc/ap_invoice_line_merger.h"

#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "edoc_destinations.h"
#include "edoc_lookup_fixture.h"
#include "foundation/packed_dates.h"
#include "foundation/token_texts.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// These tests feed small UBL documents through the reading code, let a merge model take its values
// from each line, and check the model alone or after a merger has folded it with others. The
// tables filled before each test tie two VAT percents to two accounts and a vendor, so the
// expected account can be worked out from a line's percent. Tests add mappings and settings of
// their own, always before the model reads its line, because that is when an account, reference or
// department is chosen. The merger changes the models it is given, so a model's list of source
// lines must be read before it is handed over.
class APInvoiceLineMerger : public EDocLookupTest {
 protected:
  // VAT codes of 24 % and 11 %, an expense account for each, and the supplier's vendor with the
  // 24 % account first.
  void SetUp() override {
    // Both codes are in force from 2020-01-01. A document dated 2025-06-01 therefore finds two
    // percents, and one dated in 2019 finds neither of them.
    for (const auto& [code, percent] : {std::pair{u"V24", 24.0}, std::pair{u"V11", 11.0}}) {
      AddClassRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(code)},
                                      {u"Percent", Variant::Double(percent)},
                                      {u"InUse", Variant::Boolean(true)},
                                      {u"ValidFromDate", Variant::Integer(PackDateRec(2020, 1, 1))}});
    }
    // The percent of an account is reached through its VAT code: 4010 leads to V24 and 24 %, 4020
    // to V11 and 11 %.
    Account(u"4010", u"V24");
    Account(u"4020", u"V11");
    // The department given here is the fallback that the department test expects when the document
    // names none that is known. The vendor has no second department, so that one stays empty
    // unless a mapping gives it.
    AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(kSupplierId)},
                                   {u"ExpenceAccount", Variant::Str(u"4010")},
                                   {u"ExpenceAccountVAT2", Variant::Str(u"4020")},
                                   {u"Dim1", Variant::Str(u"D-VEN")}});
  }
  void Account(const String& number, const String& taxCode) {
    AddClassRow(IDTABLEGLCHARTOFACCOUNTS,
                {{u"Number", Variant::Str(number)}, {u"TaxCode", Variant::Str(taxCode)}});
  }
  // An empty currency makes a mapping that is not tied to one currency, and an empty account
  // leaves the choice to the vendor's accounts. The breakdown flag comes back through the last
  // argument of SetData and must be passed on to the merger, which keeps such lines apart.
  void Map(const String& item, const String& account, const String& currency, bool breakdown) {
    AddClassRow(IDTABLEAPINVOICELINEMAPPING,
                {{u"DestinationType", Variant::Integer(static_cast<int32_t>(kPayables))},
                 {u"VendorNumber", Variant::Str(kSupplierId)},
                 {u"VendorItemCode", Variant::Str(item)},
                 {u"CurrencyCodeFrom", Variant::Str(currency)},
                 {u"MapToAccount", Variant::Str(account)},
                 {u"InvoiceLineBreakdown", Variant::Boolean(breakdown)}});
  }
  // The models of the invoice's lines, merged in line order.
  TAPInvoiceLineMerger Merged(const IBDOCDataService::Invoice& invoice) {
    TAPInvoiceLineMerger merger;
    for (int32_t i = 0; i < invoice->GetInvoiceLineCount(); ++i) {
      // Each line gets a fresh model, so nothing from the line before it can leak into the next.
      auto model = std::make_unique<TAPInvoiceLineMergeModel>();
      bool breakdown = false;
      model->SetData(kSupplierId, *invoice, invoice->GetInvoiceLine(i), u"HEAD", breakdown);
      merger.AddInvoiceLine(*model, breakdown);
      // The merger takes the source lines out of the model it is given, whether it starts a new
      // merged line or adds to an existing one. The model is empty afterwards and can be dropped.
      EXPECT_TRUE(model->InvoiceLineList().empty());
    }
    return merger;
  }
  // The list holds its lines by a more general type, and the result of the cast is used without a
  // check, so this helper is for models filled from invoices and not from credit notes.
  static std::vector<String> LineIds(const TAPInvoiceLineMergeModel& model) {
    std::vector<String> ids;
    for (const auto& line : model.InvoiceLineList()) {
      ids.push_back(std::dynamic_pointer_cast<const IvqBDocsInvoiceLine>(line)->GetLineId());
    }
    return ids;
  }
};

TEST_F(APInvoiceLineMerger, EqualLinesFoldIntoOneAndABreakdownMappingKeepsItsLinesApart) {
  Map(u"KEEP", u"4010", u"", true);
  // The EUR row is added before the general one and carries an account of its own, 4999. If the
  // currency were ignored and the first row taken, the account check for 4010 would fail.
  Map(u"EUR-ONLY", u"4999", u"EUR", false);
  Map(u"EUR-ONLY", u"4010", u"", false);
  const struct {
    const char* name;
    std::vector<String> items;
    int32_t referenceSwitch;
    std::vector<std::vector<String>> lineIds;  // each merged line's source lines
  } cases[] = {
      {"three equal lines", {u"A", u"B", u"C"}, 0, {{u"1", u"2", u"3"}}},
      {"a breakdown mapping", {u"A", u"KEEP", u"KEEP", u"B"}, 0,
       {{u"1", u"4"}, {u"2"}, {u"3"}}},
      {"an other-currency mapping passed over", {u"EUR-ONLY", u"A"}, 0, {{u"1", u"2"}}},
      {"the invoice number as reference", {u"A", u"B"}, 2, {{u"1", u"2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets the switch again before its lines are modelled, so no case inherits the value
    // of the one before. With 2 the reference is the invoice number R-1, and with 0 it is empty,
    // although u"HEAD" is passed in as head text in both.
    database->SetGeCtrlNumberEx(u"AP-IRREFERENCE", c.referenceSwitch);
    const TAPInvoiceLineMerger merger = Merged(Invoice(c.items));
    // The sizes must agree before the loop below indexes the merged lines by the expected ones.
    ASSERT_EQ(merger.MergedLineList().size(), c.lineIds.size());
    for (size_t i = 0; i < c.lineIds.size(); ++i) {
      const TAPInvoiceLineMergeModel& line = *merger.MergedLineList()[i];
      EXPECT_EQ(LineIds(line), c.lineIds[i]) << i;
      // Each source line brings a quantity of 1 and an amount of 124 with VAT, so three folded
      // lines give 3 and 372.
      EXPECT_DOUBLE_EQ(line.Quantity, c.lineIds[i].size()) << i;
      EXPECT_DOUBLE_EQ(line.InputAmount, 124.0 * c.lineIds[i].size()) << i;
      EXPECT_EQ(line.Account, u"4010") << i;
      EXPECT_EQ(line.SubAccount, line.Account) << i;
      EXPECT_EQ(line.Reference, c.referenceSwitch == 2 ? u"R-1" : u"") << i;
    }
  }
}

// A model that carries several source lines hands them over last first.
TEST_F(APInvoiceLineMerger, AModelsSourceLinesArriveLastFirst) {
  const TAPInvoiceLineMerger first = Merged(Invoice({u"A", u"B", u"C"}));
  // The reference points into the first merger, which must therefore outlive every use of it
  // below.
  TAPInvoiceLineMergeModel& carried = *first.MergedLineList()[0];
  ASSERT_EQ(LineIds(carried), (std::vector<String>{u"1", u"2", u"3"}));
  TAPInvoiceLineMerger second;
  second.AddInvoiceLine(carried, false);
  // The copy is made after the first call has emptied the model. It still brings its amount, so
  // the total is 372 + 372 = 744, but no source lines, so the merged line lists three and not six.
  second.AddInvoiceLine(*TAPInvoiceLineMergeModel::CopyOf(carried), false);
  ASSERT_EQ(second.MergedLineList().size(), 1u);
  EXPECT_EQ(LineIds(*second.MergedLineList()[0]), (std::vector<String>{u"3", u"2", u"1"}));
  EXPECT_DOUBLE_EQ(second.MergedLineList()[0]->InputAmount, 2 * 372.0);
  EXPECT_TRUE(carried.InvoiceLineList().empty());
}

// A line of one line extension amount 100 at the category's percent, without a tax total.
String LineAt(const String& item, const String& category) {
  // The category carries no percent, so the percent has to be found from the category itself: S
  // gives 24 and AA gives 11 in the tests below. The item and category go into the XML as they
  // are, so they must not hold characters that need escaping.
  return u"<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity>2</cbc:InvoicedQuantity>"
         u"<cbc:LineExtensionAmount>100</cbc:LineExtensionAmount><cac:Item><cbc:Name>Vara"
         u"</cbc:Name><cac:SellersItemIdentification><cbc:ID>" +
         item +
         u"</cbc:ID></cac:SellersItemIdentification><cac:ClassifiedTaxCategory><cbc:ID>" +
         category + u"</cbc:ID></cac:ClassifiedTaxCategory></cac:Item></cac:InvoiceLine>";
}

// A mapping without an account lets the vendor's second account be tried: at 11 % the first, 4010,
// has 24 % and is passed over for 4020. Without a mapping only the first account is considered,
// and when its percent differs from the line's the account is left empty.
TEST_F(APInvoiceLineMerger, TheAccountFollowsTheLinesVatPercent) {
  Map(u"MAPPED", u"", u"", false);
  const struct {
    const char* name;
    const char16_t* item;
    const char16_t* category;
    double percent, amount;
    const char16_t* account;
  } cases[] = {
      {"mapped without an account, 24 %", u"MAPPED", u"S", 24, 124, u"4010"},
      {"mapped without an account, 11 %: the second account", u"MAPPED", u"AA", 11, 111,
       u"4020"},
      {"no mapping, 24 %", u"X", u"S", 24, 124, u"4010"},
      {"no mapping, 11 %: the default account has 24 %", u"X", u"AA", 11, 111, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is built without lines and the new one is put in just before the closing tag,
    // so it is the line at index 0.
    const auto invoice = ReadUblInvoice(ReplaceAllText(Document(u"Invoice", u"R-1", {}), u"</Invoice>",
                                                       LineAt(c.item, c.category) + u"</Invoice>"));
    TAPInvoiceLineMergeModel model;
    // Starting from true shows that SetData writes the flag itself, also when no mapping is found.
    bool breakdown = true;
    model.SetData(kSupplierId, *invoice, invoice->GetInvoiceLine(0), u"", breakdown);
    EXPECT_FALSE(breakdown);
    EXPECT_DOUBLE_EQ(model.ItemTaxPercent, c.percent);
    EXPECT_DOUBLE_EQ(model.InputAmount, c.amount);
    EXPECT_DOUBLE_EQ(model.Quantity, 2);
    EXPECT_EQ(model.Account, c.account);
    EXPECT_EQ(model.SubAccount, c.account);
    EXPECT_EQ(model.InvoiceLineList().size(), 1u);
  }
}

// A line that gives its own percent still asks its category first, so a date with fewer than two
// VAT percents in force refuses it; on a date with them the line's own percent stands.
TEST_F(APInvoiceLineMerger, ALinesOwnPercentStandsOnlyWhenTheVatPercentsAreInForce) {
  // This code is in force a year before the other two. On 2019-06-01 it is the only percent, and
  // on 2025-06-01 there are three.
  AddClassRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"V7")},
                                  {u"Percent", Variant::Double(7)},
                                  {u"InUse", Variant::Boolean(true)},
                                  {u"ValidFromDate", Variant::Integer(PackDateRec(2019, 1, 1))}});
  const struct {
    const char* name;
    const char16_t* kind;
    const char16_t* date;
    const char16_t* outcome;
  } cases[] = {
      {"an invoice line, three percents in force", u"Invoice", u"2025-06-01", u"7 % 107"},
      {"a credit-note line, three percents in force", u"CreditNote", u"2025-06-01", u"7 % 107"},
      {"an invoice line, one percent in force", u"Invoice", u"2019-06-01", u"refused"},
      {"a credit-note line, one percent in force", u"CreditNote", u"2019-06-01", u"refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const String kind = c.kind;
    const bool invoice = kind == u"Invoice";
    // Invoices and credit notes differ here only in the names of the line and quantity tags, so
    // one text serves both kinds.
    const String tag = invoice ? u"InvoiceLine" : u"CreditNoteLine";
    const String quantity = invoice ? u"InvoicedQuantity" : u"CreditedQuantity";
    const String line =
        u"<cac:" + tag + u"><cbc:ID>1</cbc:ID><cbc:" + quantity + u">2</cbc:" + quantity +
        u"><cbc:LineExtensionAmount>100</cbc:LineExtensionAmount><cac:Item><cbc:Name>Vara"
        u"</cbc:Name><cac:SellersItemIdentification><cbc:ID>X</cbc:ID>"
        u"</cac:SellersItemIdentification><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID>"
        u"<cbc:Percent>7</cbc:Percent></cac:ClassifiedTaxCategory></cac:Item></cac:" +
        tag + u">";
    String text = ReplaceAllText(Document(kind, u"R-1", {}), u"</" + kind + u">",
                                 line + u"</" + kind + u">");
    // The document is built with the date 2025-06-01, so this changes nothing in the first two
    // cases and moves the last two back to 2019.
    text = ReplaceAllText(text, u"2025-06-01", c.date);
    // The model stands outside the lambda because its percent and amount are read after the call
    // has returned.
    TAPInvoiceLineMergeModel model;
    bool breakdown = false;
    const String raised = RaisedMessage([&] {
      if (invoice) {
        const auto document = ReadUblInvoice(text);
        model.SetData(kSupplierId, *document, document->GetInvoiceLine(0), u"", breakdown);
      } else {
        const auto document = ReadUblCreditNote(text);
        model.SetData(kSupplierId, *document, document->GetCreditNoteLine(0), u"", breakdown);
      }
    });
    // A line that goes through gives its percent and amount as text, 100 at 7 % being "7 % 107". A
    // message other than the expected refusal is kept whole, so that a failure shows what was
    // raised.
    const String outcome =
        raised == kNothingRaised
            ? FloatToStr(model.ItemTaxPercent) + u" % " + FloatToStr(model.InputAmount)
            : raised.find(u"Finn ekki virðisaukaskattsflokka") != String::npos ? u"refused"
                                                                              : raised;
    EXPECT_EQ(outcome, c.outcome);
  }
}

// The line is the same as in the 11 % case without a mapping, where the account stays empty
// because 4010 has 24 %. Here the percents are not compared and 4010 is taken.
TEST_F(APInvoiceLineMerger, ACompanyWithoutVatTakesTheVendorsFirstAccount) {
  TvqTable& company = tables::GeCompTable(*database);
  database->CurrentGeCompanyObject();
  company.Edit();
  company.vqFieldByName(u"SkipVATIncompany")->SetAsBoolean(true);
  company.Post();
  // This comes after the change is posted and before the line is read, so that a value kept from
  // before the change cannot decide the result.
  database->ClearStoreValue();
  const auto invoice = ReadUblInvoice(ReplaceAllText(Document(u"Invoice", u"R-1", {}),
                                                     u"</Invoice>", LineAt(u"X", u"AA") +
                                                                        u"</Invoice>"));
  TAPInvoiceLineMergeModel model;
  bool breakdown = false;
  model.SetData(kSupplierId, *invoice, invoice->GetInvoiceLine(0), u"", breakdown);
  EXPECT_EQ(model.Account, u"4010");
  EXPECT_EQ(model.SubAccount, u"4010");
}

TEST_F(APInvoiceLineMerger, TheDepartmentsComeFromTheMappingTheDocumentOrTheVendor) {
  // Only these two departments are known. D-NONE is not among them, so the document's value is
  // dropped and the vendor's D-VEN is used.
  for (const char16_t* department : {u"D-DOC", u"D-PEP"}) {
    AddClassRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(department)}});
  }
  // The mapping comes before the document: M1 wins over the known D-DOC, and M1 and M2 are taken
  // although neither is added as a department.
  AddClassRow(IDTABLEAPINVOICELINEMAPPING,
              {{u"DestinationType", Variant::Integer(static_cast<int32_t>(kPayables))},
               {u"VendorNumber", Variant::Str(kSupplierId)},
               {u"VendorItemCode", Variant::Str(u"MAPPED")},
               {u"MapToAccount", Variant::Str(u"4010")},
               {u"MapToDim1", Variant::Str(u"M1")},
               {u"MapToDim2", Variant::Str(u"M2")}});
  // With this identifier in the head, the accounting cost is preferred to the cost code, so D-PEP
  // wins over D-DOC when both are given.
  const String peppol = u"<cbc:CustomizationID>urn:cen.eu:en16931:2017#compliant#urn:fdc:"
                        u"peppol.eu:2017:poacc:billing:3.0</cbc:CustomizationID>";
  const struct {
    const char* name;
    bool dim1InUse;
    const char16_t* item;
    String head;  // put before the issue date
    const char16_t* dim1;
    const char16_t* dim2;
  } cases[] = {
      {"the document's department", true, u"X",
       u"<cbc:AccountingCostCode>D-DOC</cbc:AccountingCostCode>", u"D-DOC", u""},
      {"an unknown department: the vendor's", true, u"X",
       u"<cbc:AccountingCostCode>D-NONE</cbc:AccountingCostCode>", u"D-VEN", u""},
      {"a Peppol document's department", true, u"X",
       peppol + u"<cbc:AccountingCostCode>D-DOC</cbc:AccountingCostCode>"
                u"<cbc:AccountingCost> D-PEP </cbc:AccountingCost>",
       u"D-PEP", u""},
      {"the mapping's departments", true, u"MAPPED",
       u"<cbc:AccountingCostCode>D-DOC</cbc:AccountingCostCode>", u"M1", u"M2"},
      {"the first department not in use", false, u"X",
       u"<cbc:AccountingCostCode>D-DOC</cbc:AccountingCostCode>", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With the first department switched off, the field stays empty even though both the document
    // and the vendor name one.
    database->SetGeCtrlNumber(2, c.dim1InUse ? 1 : 0);
    database->ClearStoreValue();
    const auto invoice = ReadUblInvoice(ReplaceAllText(Document(u"Invoice", u"R-1", {c.item}),
                                                       u"<cbc:IssueDate>",
                                                       c.head + u"<cbc:IssueDate>"));
    TAPInvoiceLineMergeModel model;
    bool breakdown = false;
    model.SetData(kSupplierId, *invoice, invoice->GetInvoiceLine(0), u"", breakdown);
    // The Peppol case writes its department with a space on each side and it is still recognised.
    // The comparison trims the first department, while the second must match exactly.
    EXPECT_EQ(Trim(model.Dim1), c.dim1);
    EXPECT_EQ(model.Dim2, c.dim2);
  }
}

}  // namespace
}  // namespace brennic::test
