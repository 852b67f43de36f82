// Where the reader finds each value of an invoice and a credit note: one table of getters over a
// full document and over one that has none of the elements.
#include <gtest/gtest.h>

#include <functional>

#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_documents.h"
#include "support/format_settings_guard.h"

namespace brennic::test {
namespace {

String Shown(const String& text) { return text; }
// The stream writes at most six significant digits, so 6820.5 stays "6820.5" but 1000000 would
// show as "1e+06". Values put in the fixtures should fit in six digits, or the rows cannot tell
// neighbouring values apart.
String Shown(double value) { return NumberText(value); }
String Shown(int32_t value) { return NumberText(value); }
// Without this overload a bool would be promoted to int32_t and show as "1" or "0", and the rows
// that expect "true" or "false" would fail.
String Shown(bool value) { return value ? u"true" : u"false"; }
String Shown(const AnsiStr& bytes) { return FromAnsi(bytes); }

// The getter's value as text, "null" for a null part.
template <class Part, class Read>
String Of(const Part& part, Read read) {
  // read runs only on a part that exists, so one lambda serves the full and the bare document.
  // Calls can be nested: the inner call's "null" is a String and passes through Shown unchanged. A
  // nested row therefore shows "null" whether the outer or the inner part is missing.
  return part ? Shown(read(*part)) : String(u"null");
}

// The party's identification and its legal company ID differ only in the hyphen, so a getter that
// read the other element would show. The country code is in lower case because the reader is
// expected to give it as written. These constants are initialised in the order they stand in:
// kParty has to come before kParties, which copies it, and the pieces before kFullInvoice.
const String kParty =
    u"<cac:Party><cac:PartyIdentification><cbc:ID>510101-1234</cbc:ID></cac:PartyIdentification>"
    u"<cac:PartyName><cbc:Name>Seljandi hf.</cbc:Name></cac:PartyName>"
    u"<cac:PostalAddress><cbc:StreetName>Aðalgata 1</cbc:StreetName>"
    u"<cbc:PostalZone>101</cbc:PostalZone><cac:Country><cbc:IdentificationCode>is"
    u"</cbc:IdentificationCode></cac:Country></cac:PostalAddress>"
    u"<cac:PartyLegalEntity><cbc:CompanyID>5101011234</cbc:CompanyID></cac:PartyLegalEntity>"
    u"</cac:Party>";

// Shared by the invoice and the credit note. Elements that are easy to mix up hold different
// values: DEILD-A is the cost code and DEILD-P the cost, and the document's own ID is INV-7 while
// the order reference holds an ID of PO-5. Of the two notes only the first is expected back.
const String kHead =
    u"<cbc:CustomizationID>urn:fdc:peppol.eu:2017:poacc:billing:3.0</cbc:CustomizationID>"
    u"<cbc:ID>INV-7</cbc:ID><cbc:IssueDate>2024-01-10</cbc:IssueDate>"
    u"<cbc:DueDate>2024-02-09</cbc:DueDate><cbc:Note>Fyrsta</cbc:Note><cbc:Note>Önnur</cbc:Note>"
    u"<cbc:DocumentCurrencyCode>ISK</cbc:DocumentCurrencyCode>"
    u"<cbc:AccountingCostCode>DEILD-A</cbc:AccountingCostCode>"
    u"<cbc:AccountingCost>DEILD-P</cbc:AccountingCost><cbc:BuyerReference>TILV-1</"
    u"cbc:BuyerReference>"
    u"<cac:OrderReference><cbc:ID>PO-5</cbc:ID></cac:OrderReference>";

// The customer has just the two values the buyer's getters need: the department D-9 in its address
// and the contact ID TILV-2, which is expected as the secondary reference text. The supplier has
// neither, so a reader that looked in the wrong party would give an empty text or null.
const String kParties =
    u"<cac:AccountingSupplierParty>" + kParty +
    u"</cac:AccountingSupplierParty>"
    u"<cac:AccountingCustomerParty><cac:Party><cac:PostalAddress><cbc:Department>D-9"
    u"</cbc:Department></cac:PostalAddress><cac:Contact><cbc:ID>TILV-2</cbc:ID></cac:Contact>"
    u"</cac:Party></cac:AccountingCustomerParty>";

// The amount is in EUR while the document's currency is ISK, so the charge's currency has to come
// from the attribute of its own Amount. The base amount has no currencyID. The numbers fit
// together: 0.1 of 5000 is 500.
const String kCharge =
    u"<cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator>"
    u"<cbc:AllowanceChargeReason>Flutningur</cbc:AllowanceChargeReason>"
    u"<cbc:MultiplierFactorNumeric>0.1</cbc:MultiplierFactorNumeric>"
    u"<cbc:Amount currencyID=\"EUR\">500</cbc:Amount><cbc:BaseAmount>5000</cbc:BaseAmount>"
    u"<cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>24</cbc:Percent></cac:TaxCategory>"
    u"</cac:AllowanceCharge>";

// The two totals differ so that GetAmount (payable, 6800) and GetInputAmount (tax inclusive,
// 6820.5) cannot be swapped unseen. The blanks around 6800 have to be passed over, and the
// fraction in 6820.5 shows whether "." is taken as the decimal sign.
const String kTotal =
    u"<cac:LegalMonetaryTotal><cbc:TaxInclusiveAmount currencyID=\"ISK\">6820.5"
    u"</cbc:TaxInclusiveAmount><cbc:PayableAmount currencyID=\"ISK\"> 6800 </cbc:PayableAmount>"
    u"</cac:LegalMonetaryTotal>";

// A line: quantity is its quantity element's name.
String Line(const String& quantity) {
  // The same names stand at several depths on purpose. The tax subtotal has category S with 24 %
  // while the item has Z with 0 %. The line has its own charge with the indicator "false", and its
  // price has another with the indicator "1". A reader that searched all descendants rather than
  // the direct children would count two charges on the line where the rows expect one.
  return u"<cbc:ID>1</cbc:ID><cbc:" + quantity + u" unitCode=\"EA\">2.5</cbc:" + quantity +
         u"><cbc:LineExtensionAmount>5000</cbc:LineExtensionAmount>"
         u"<cac:OrderLineReference><cbc:LineID>3</cbc:LineID></cac:OrderLineReference>"
         u"<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator>"
         u"<cbc:Amount>100</cbc:Amount></cac:AllowanceCharge>"
         u"<cac:TaxTotal><cbc:TaxAmount>1200</cbc:TaxAmount><cac:TaxSubtotal><cac:TaxCategory>"
         u"<cbc:ID>S</cbc:ID><cbc:Percent>24</cbc:Percent></cac:TaxCategory></cac:TaxSubtotal>"
         u"</cac:TaxTotal>"
         u"<cac:Item><cbc:Name>Skrúfur</cbc:Name><cac:SellersItemIdentification><cbc:ID>SK-1"
         u"</cbc:ID></cac:SellersItemIdentification><cac:ClassifiedTaxCategory><cbc:ID>Z</cbc:ID>"
         u"<cbc:Percent>0</cbc:Percent></cac:ClassifiedTaxCategory></cac:Item>"
         u"<cac:Price><cbc:PriceAmount>2000</cbc:PriceAmount>"
         u"<cbc:BaseQuantity unitCode=\"EA\">1</cbc:BaseQuantity>"
         u"<cac:AllowanceCharge><cbc:ChargeIndicator>1</cbc:ChargeIndicator>"
         u"<cbc:Amount>10</cbc:Amount></cac:AllowanceCharge></cac:Price>";
}

// Holds three payment dates, one for each getter: 9 February in the head, 1 February in the
// payment means and 5 February, with a zone mark, in the payment terms. Reference 0 is embedded
// and reference 1 external, and the rows rely on that order. The base64 text is broken by a
// newline that decoding has to pass over. The second line has only an ID and a quantity with an
// empty unit code, for the values a line gives when its elements are missing.
const String kFullInvoice = UblInvoice(
    kHead +
    u"<cac:AdditionalDocumentReference><cbc:ID>A1</cbc:ID>"
    u"<cbc:DocumentTypeCode>130</cbc:DocumentTypeCode><cac:Attachment>"
    u"<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" filename=\"r.pdf\">aMOt\n"
    u"w7A=</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>"
    u"<cac:AdditionalDocumentReference><cbc:ID>A2</cbc:ID><cac:Attachment>"
    u"<cac:ExternalReference><cbc:URI>https://x.is/a</cbc:URI></cac:ExternalReference>"
    u"</cac:Attachment></cac:AdditionalDocumentReference>" +
    kParties +
    u"<cac:PayeeParty><cac:PartyIdentification><cbc:ID>PAYEE-1</cbc:ID></cac:PartyIdentification>"
    u"</cac:PayeeParty>"
    u"<cac:PaymentMeans><cbc:PaymentMeansCode>42</cbc:PaymentMeansCode>"
    u"<cbc:PaymentDueDate>2024-02-01</cbc:PaymentDueDate><cbc:PaymentID>KR-3</cbc:PaymentID>"
    u"<cac:PayeeFinancialAccount><cbc:ID>010126654321</cbc:ID>"
    u"<cbc:AccountTypeCode listID=\"IS:BT\">26</cbc:AccountTypeCode>"
    u"<cac:FinancialInstitutionBranch><cbc:ID>0101</cbc:ID></cac:FinancialInstitutionBranch>"
    u"</cac:PayeeFinancialAccount></cac:PaymentMeans>"
    u"<cac:PaymentTerms><cbc:PaymentDueDate>2024-02-05Z</cbc:PaymentDueDate></cac:PaymentTerms>" +
    kCharge + kTotal + u"<cac:InvoiceLine>" + Line(u"InvoicedQuantity") +
    u"</cac:InvoiceLine><cac:InvoiceLine><cbc:ID>2</cbc:ID>"
    u"<cbc:InvoicedQuantity unitCode=\"\">1</cbc:InvoicedQuantity></cac:InvoiceLine>");

// The one element here is read by none of the rows, so the body is not empty and yet every getter
// in the table has to give its absent value.
const String kBareInvoice = UblInvoice(u"<cbc:UBLVersionID>2.1</cbc:UBLVersionID>");

// Seconds of 00:00 UTC: 10 January, 1, 5 and 9 February 2024.
constexpr char16_t kJan10[] = u"1704844800";

struct InvoiceRow {
  // Only a label for the failure message; it takes no part in choosing what is read.
  const char* getter;
  std::function<String(const IvqBDocsInvoice&)> read;
  // The text expected from kFullInvoice and from kBareInvoice, in the form Shown and Of write it.
  // An empty text, "0" and "null" are three different answers here: a missing text, a number or
  // count of zero, and a part that is not there.
  String full, bare;
};

// Runs one table over two documents. A new getter needs only one row with its two expected texts,
// and its element has to be in kFullInvoice for the first of them to mean anything.
TEST(UblInvoiceReader, EachGetterReadsItsElementOrTheAbsentValue) {
  using I = const IvqBDocsInvoice&;
  // Both helpers take an index and hand on whatever the getter gives, including null for an index
  // outside the count. Rows that use them capture by value, so the stored functions hold their own
  // copies.
  const auto line = [](I d, int32_t i) { return d.GetInvoiceLine(i); };
  const auto reference = [](I d, int32_t i) { return d.GetAdditionalDocRef(i); };
  // The bare column also fixes differences between like getters: a missing issue date is "0" but a
  // missing due date is the empty text. Callers can depend on either, so the two must not be made
  // alike without looking at them.
  const InvoiceRow rows[] = {
      {"GetInvoiceId", [](I d) { return d.GetInvoiceId(); }, u"INV-7", u""},
      {"GetCustomizationId", [](I d) { return d.GetCustomizationId(); },
       u"urn:fdc:peppol.eu:2017:poacc:billing:3.0", u""},
      {"GetOrderReferenceId", [](I d) { return d.GetOrderReferenceId(); }, u"PO-5", u""},
      {"GetIssueDate", [](I d) { return d.GetIssueDate(); }, kJan10, u"0"},
      {"GetDueDate", [](I d) { return d.GetDueDate(); }, u"1707436800", u""},
      {"GetDocumentCurrencyCode", [](I d) { return d.GetDocumentCurrencyCode(); }, u"ISK", u""},
      {"GetNote (the first)", [](I d) { return d.GetNote(); }, u"Fyrsta", u""},
      {"GetReferenceText", [](I d) { return d.GetReferenceText(); }, u"TILV-1", u""},
      {"GetSecondaryReferenceText", [](I d) { return d.GetSecondaryReferenceText(); }, u"TILV-2",
       u""},
      {"GetDepartmentCode",
       [](I d) {
         // The bare invoice is expected to give an empty text here, not "null": the accounting
         // reference exists even when the document has neither cost element.
         return Of(d.GetAccountingReference(), [](auto& r) { return r.GetDepartmentCode(); });
       },
       u"DEILD-A", u""},
      {"GetPeppolDepartmentCode",
       [](I d) {
         return Of(d.GetAccountingReference(), [](auto& r) { return r.GetPeppolDepartmentCode(); });
       },
       u"DEILD-P", u""},
      {"GetBuyerDepartment/GetDepartmentRef/GetCode",
       [](I d) {
         // Unlike the accounting reference, the buyer's department is expected to be missing in
         // the bare invoice, either as a whole or in its inner reference; the row accepts both.
         return Of(d.GetBuyerDepartment(), [](auto& b) {
           return Of(b.GetDepartmentRef(), [](auto& r) { return r.GetCode(); });
         });
       },
       u"D-9", u"null"},
      {"GetSupplierParty/GetPartyId",
       [](I d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetPartyId(); }); },
       u"510101-1234", u"null"},
      {"GetSupplierParty/GetName",
       [](I d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetName(); }); },
       u"Seljandi hf.", u"null"},
      {"GetSupplierParty/GetStreetName",
       [](I d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetStreetName(); }); },
       u"Aðalgata 1", u"null"},
      {"GetSupplierParty/GetPostalZone",
       [](I d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetPostalZone(); }); },
       u"101", u"null"},
      {"GetSupplierParty/GetCountryCode",
       [](I d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetCountryCode(); }); },
       u"is", u"null"},
      {"GetSupplierParty/GetLegalId",
       [](I d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetLegalId(); }); },
       u"5101011234", u"null"},
      {"GetPayeeParty/GetPartyId",
       [](I d) { return Of(d.GetPayeeParty(), [](auto& p) { return p.GetPartyId(); }); },
       u"PAYEE-1", u"null"},
      {"GetMonetaryTotal/GetAmount (blanks around)",
       [](I d) { return Of(d.GetMonetaryTotal(), [](auto& t) { return t.GetAmount(); }); }, u"6800",
       u"null"},
      {"GetMonetaryTotal/GetInputAmount",
       [](I d) { return Of(d.GetMonetaryTotal(), [](auto& t) { return t.GetInputAmount(); }); },
       u"6820.5", u"null"},
      {"GetMonetaryTotal/GetCurrencyCode",
       [](I d) { return Of(d.GetMonetaryTotal(), [](auto& t) { return t.GetCurrencyCode(); }); },
       u"ISK", u"null"},
      {"GetPaymentMeans/GetPaymentMeansCode",
       [](I d) { return Of(d.GetPaymentMeans(), [](auto& m) { return m.GetPaymentMeansCode(); }); },
       u"42", u"null"},
      {"GetPaymentMeans/GetPaymentDueDate",
       [](I d) { return Of(d.GetPaymentMeans(), [](auto& m) { return m.GetPaymentDueDate(); }); },
       u"1706745600", u"null"},
      {"GetPaymentMeans/GetPayeeAccountId",
       [](I d) { return Of(d.GetPaymentMeans(), [](auto& m) { return m.GetPayeeAccountId(); }); },
       u"010126654321", u"null"},
      {"GetPaymentMeans/GetAccountTypeText",
       [](I d) { return Of(d.GetPaymentMeans(), [](auto& m) { return m.GetAccountTypeText(); }); },
       u"IS:BT:26", u"null"},
      {"GetPaymentMeans/GetBankBranchId",
       [](I d) { return Of(d.GetPaymentMeans(), [](auto& m) { return m.GetBankBranchId(); }); },
       u"0101", u"null"},
      {"GetPaymentMeans/GetPaymentId",
       [](I d) { return Of(d.GetPaymentMeans(), [](auto& m) { return m.GetPaymentId(); }); },
       u"KR-3", u"null"},
      {"GetPaymentTerms/GetPaymentDueDate (zone passed over)",
       [](I d) { return Of(d.GetPaymentTerms(), [](auto& t) { return t.GetPaymentDueDate(); }); },
       u"1707091200", u"null"},
      {"GetAdditionalDocRefCount", [](I d) { return Shown(d.GetAdditionalDocRefCount()); }, u"2",
       u"0"},
      {"GetAdditionalDocRef(0)/GetIsExternal",
       [=](I d) { return Of(reference(d, 0), [](auto& r) { return r.GetIsExternal(); }); },
       u"false", u"null"},
      {"GetAdditionalDocRef(0)/GetIsEmbedded",
       [=](I d) { return Of(reference(d, 0), [](auto& r) { return r.GetIsEmbedded(); }); }, u"true",
       u"null"},
      {"GetAdditionalDocRef(0)/GetEmbeddedDocumentCode",
       [=](I d) {
         return Of(reference(d, 0), [](auto& r) { return r.GetEmbeddedDocumentCode(); });
       },
       u"130", u"null"},
      {"GetAdditionalDocRef(0)/GetEmbeddedFileName",
       [=](I d) { return Of(reference(d, 0), [](auto& r) { return r.GetEmbeddedFileName(); }); },
       u"r.pdf", u"null"},
      {"GetAdditionalDocRef(0)/GetEmbeddedContent (cp1252 view of the bytes)",
       [=](I d) { return Of(reference(d, 0), [](auto& r) { return r.GetEmbeddedContent(); }); },
       u"hÃ\u00adÃ°", u"null"},
      {"GetAdditionalDocRef(1)/GetIsExternal",
       [=](I d) { return Of(reference(d, 1), [](auto& r) { return r.GetIsExternal(); }); }, u"true",
       u"null"},
      {"GetAdditionalDocRef(1)/GetIsEmbedded",
       [=](I d) { return Of(reference(d, 1), [](auto& r) { return r.GetIsEmbedded(); }); },
       u"false", u"null"},
      {"GetAdditionalDocRef(1)/GetUri",
       [=](I d) { return Of(reference(d, 1), [](auto& r) { return r.GetUri(); }); },
       u"https://x.is/a", u"null"},
      {"GetAdditionalDocRef(2)",
       [=](I d) { return Of(reference(d, 2), [](auto& r) { return r.GetUri(); }); }, u"null",
       u"null"},
      {"GetAllowanceChargeCount", [](I d) { return Shown(d.GetAllowanceChargeCount()); }, u"1",
       u"0"},
      {"GetAllowanceCharge(0): indicator, reason, factor, amount, currency, base, tax category",
       [](I d) {
         // One row covers seven values joined by "|", so a failure shows at once which place
         // differs. The tax category is a part of its own and goes through Of, which would write
         // "null" in the last place if it were missing.
         return Of(d.GetAllowanceCharge(0), [](auto& c) {
           return Shown(c.GetChargeIndicator()) + u"|" + c.GetReason() + u"|" +
                  Shown(c.GetMultiplierFactor()) + u"|" + Shown(c.GetAmount()) + u"|" +
                  c.GetCurrencyCode() + u"|" + Shown(c.GetBaseAmount()) + u"|" +
                  Of(c.GetTaxCategory(),
                     [](auto& t) { return t.GetId() + u" " + Shown(t.GetPercent()); });
         });
       },
       u"true|Flutningur|0.1|500|EUR|5000|S 24", u"null"},
      {"GetInvoiceLineCount", [](I d) { return Shown(d.GetInvoiceLineCount()); }, u"2", u"0"},
      {"line 0: id, quantity, unit, amount, reference",
       [=](I d) {
         return Of(line(d, 0), [](auto& l) {
           return l.GetLineId() + u"|" + Shown(l.GetInvoicedQuantity()) + u"|" + l.GetUnitCode() +
                  u"|" + Shown(l.GetLineExtensionAmount()) + u"|" + l.GetLineReference();
         });
       },
       u"1|2.5|EA|5000|3", u"null"},
      {"line 0: item name, seller's id, tax category and a real 0 %",
       [=](I d) {
         return Of(line(d, 0), [](auto& l) {
           return l.GetItemName() + u"|" + l.GetSellersItemId() + u"|" + l.GetTaxCategoryId() +
                  u"|" + Shown(l.GetTaxPercent());
         });
       },
       u"Skrúfur|SK-1|Z|0", u"null"},
      {"line 0: tax totals, the first's amount and its subtotal's category",
       [=](I d) {
         return Of(line(d, 0), [](auto& l) {
           // Used below without a null check. That holds because the full invoice's first line has
           // one tax total, and on the bare invoice Of finds no line and does not run this lambda.
           const auto total = l.GetTaxTotal(0);
           return Shown(l.GetTaxTotalCount()) + u"|" + Shown(total->GetTaxAmount()) + u"|" +
                  Shown(total->GetTaxSubtotalCount()) + u"|" +
                  Of(total->GetTaxSubtotal(0)->GetTaxCategory(),
                     [](auto& t) { return t.GetId() + u" " + Shown(t.GetPercent()); }) +
                  u"|" + Of(l.GetTaxTotal(1), [](auto& t) { return t.GetTaxAmount(); });
         });
       },
       u"1|1200|1|S 24|null", u"null"},
      {"line 0: its charges and its price with charges",
       [=](I d) {
         return Of(line(d, 0), [](auto& l) {
           // Expected as "1|false|2000 1 1 true". The first 1 counts only the line's own charge.
           // In the price group come the amount 2000, the base quantity 1, the charge count 1 and
           // an indicator written "1" in the document, which has to read as true just as the word
           // would.
           return Shown(l.GetAllowanceChargeCount()) + u"|" +
                  Shown(l.GetAllowanceCharge(0)->GetChargeIndicator()) + u"|" +
                  Of(l.GetPrice(), [](auto& p) {
                    return Shown(p.GetPriceAmount()) + u" " + Shown(p.GetBaseQuantity()) + u" " +
                           Shown(p.GetAllowanceChargeCount()) + u" " +
                           Shown(p.GetAllowanceCharge(0)->GetChargeIndicator());
                  });
         });
       },
       u"1|false|2000 1 1 true", u"null"},
      {"line 1: empty unit code, no price, no percent, no amounts",
       [=](I d) {
         return Of(line(d, 1), [](auto& l) {
           // Expected as "|null|-1|0|0|": the text begins with the empty unit code and ends with
           // the empty item name. Between them a missing price is null, a missing percent -1, a
           // missing amount 0 and the tax totals count 0.
           return l.GetUnitCode() + u"|" +
                  Of(l.GetPrice(), [](auto& p) { return p.GetPriceAmount(); }) + u"|" +
                  Shown(l.GetTaxPercent()) + u"|" + Shown(l.GetLineExtensionAmount()) + u"|" +
                  Shown(l.GetTaxTotalCount()) + u"|" + l.GetItemName();
         });
       },
       u"|null|-1|0|0|", u"null"},
      {"lines outside the count",
       [=](I d) {
         // The full invoice has two lines, so index 2 is the first one past the end, and -1 lies
         // before the start. Both have to give null rather than raise, which makes the joined text
         // "nullnull".
         return Of(line(d, 2), [](auto& l) { return l.GetLineId(); }) +
                Of(line(d, -1), [](auto& l) { return l.GetLineId(); });
       },
       u"nullnull", u"nullnull"},
  };
  // Amounts are read with "." whatever the locale says.
  test_support::FormatSettingsGuard guard;
  // Set before the documents are read and still in force while the getters run, so the rows with
  // 6820.5, 2.5 and 0.1 hold whether a number is parsed on reading or on asking.
  test_support::UseIcelandicSeparators();
  const auto full = ReadUblInvoice(kFullInvoice);
  const auto bare = ReadUblInvoice(kBareInvoice);
  for (const InvoiceRow& row : rows) {
    SCOPED_TRACE(row.getter);
    // A mismatch is recorded and the loop goes on, so one run reports every row that differs, each
    // under its getter's name.
    EXPECT_EQ(row.read(*full), row.full);
    EXPECT_EQ(row.read(*bare), row.bare);
  }
}

struct CreditNoteRow {
  const char* getter;
  // The same table form as for invoices, but over the credit note's interface; the two row types
  // stay apart because the functions take different documents.
  std::function<String(const IvqBDocsCreditNote&)> read;
  String full, bare;
};

// Uses the same head, parties, charge and totals as the invoice test, so equal expected texts show
// that both readers take these values from the same places. Only the line's element and its
// quantity have other names.
TEST(UblCreditNoteReader, EachGetterReadsItsElementOrTheAbsentValue) {
  using C = const IvqBDocsCreditNote&;
  const auto line = [](C d) { return d.GetCreditNoteLine(0); };
  const CreditNoteRow rows[] = {
      {"GetCreditNoteId", [](C d) { return d.GetCreditNoteId(); }, u"INV-7", u""},
      {"head texts",
       [](C d) {
         // Seven texts with six separators. In the bare credit note only the issue date gives
         // something, its "0", which leaves "||0||||".
         return d.GetCustomizationId() + u"|" + d.GetOrderReferenceId() + u"|" + d.GetIssueDate() +
                u"|" + d.GetNote() + u"|" + d.GetDocumentCurrencyCode() + u"|" +
                d.GetReferenceText() + u"|" + d.GetSecondaryReferenceText();
       },
       u"urn:fdc:peppol.eu:2017:poacc:billing:3.0|PO-5|" + String(kJan10) +
           u"|Fyrsta|ISK|TILV-1|TILV-2",
       u"||0||||"},
      {"GetSupplierParty/GetName",
       [](C d) { return Of(d.GetSupplierParty(), [](auto& p) { return p.GetName(); }); },
       u"Seljandi hf.", u"null"},
      {"GetAccountingReference",
       [](C d) {
         // The part exists in the bare document too, with two empty texts, so only the blank
         // between them is left: " " and not "null".
         return Of(d.GetAccountingReference(), [](auto& r) {
           return r.GetDepartmentCode() + u" " + r.GetPeppolDepartmentCode();
         });
       },
       u"DEILD-A DEILD-P", u" "},
      {"GetMonetaryTotal/GetAmount",
       [](C d) { return Of(d.GetMonetaryTotal(), [](auto& t) { return t.GetAmount(); }); }, u"6800",
       u"null"},
      {"GetBuyerDepartment",
       [](C d) {
         return Of(d.GetBuyerDepartment(), [](auto& b) {
           return Of(b.GetDepartmentRef(), [](auto& r) { return r.GetCode(); });
         });
       },
       u"D-9", u"null"},
      {"GetAllowanceCharge(0)/GetAmount",
       [](C d) {
         // The count and the amount are joined without a separator: "1500" is one charge of 500,
         // and "0null" is no charge and no part at index 0.
         return Shown(d.GetAllowanceChargeCount()) +
                Of(d.GetAllowanceCharge(0), [](auto& c) { return c.GetAmount(); });
       },
       u"1500", u"0null"},
      {"GetCreditNoteLineCount", [](C d) { return Shown(d.GetCreditNoteLineCount()); }, u"1", u"0"},
      {"line: quantity, unit, amount, reference, taxes, charges, price",
       [=](C d) {
         return Of(line(d), [](auto& l) {
           // The quantity comes from CreditedQuantity here. The tax total at index 0 is used
           // unchecked, which holds because Line writes one and the bare credit note has no line
           // to run this on.
           return Shown(l.GetCreditedQuantity()) + u"|" + l.GetUnitCode() + u"|" +
                  Shown(l.GetLineExtensionAmount()) + u"|" + l.GetLineReference() + u"|" +
                  Shown(l.GetTaxTotalCount()) + u"|" + Shown(l.GetTaxTotal(0)->GetTaxAmount()) +
                  u"|" + Shown(l.GetAllowanceChargeCount()) + u"|" +
                  Of(l.GetPrice(), [](auto& p) { return p.GetPriceAmount(); });
         });
       },
       u"2.5|EA|5000|3|1|1200|1|2000", u"null"},
      {"line: the item",
       [=](C d) {
         return Of(line(d), [](auto& l) {
           // A credit note's line gives its item as a part of its own, while the invoice's line
           // gives the item's name and tax values directly. Two nulls are therefore possible, a
           // missing line and a missing item, and both show as "null".
           return Of(l.GetItem(), [](auto& i) {
             return i.GetName() + u"|" + i.GetSellersItemId() + u"|" + i.GetTaxCategoryId() + u"|" +
                    Shown(i.GetTaxPercent());
           });
         });
       },
       u"Skrúfur|SK-1|Z|0", u"null"},
  };
  const auto full = ReadUblCreditNote(
      UblDocument(u"CreditNote", kHead + kParties + kCharge + kTotal + u"<cac:CreditNoteLine>" +
                                     Line(u"CreditedQuantity") + u"</cac:CreditNoteLine>"));
  // The document element is there with no children at all; reading it still has to give a credit
  // note, since the rows dereference the result.
  const auto bare = ReadUblCreditNote(UblDocument(u"CreditNote", u""));
  for (const CreditNoteRow& row : rows) {
    SCOPED_TRACE(row.getter);
    EXPECT_EQ(row.read(*full), row.full);
    EXPECT_EQ(row.read(*bare), row.bare);
  }
  // An item without a tax category gives no percent.
  const auto noPercent = ReadUblCreditNote(
      UblDocument(u"CreditNote", u"<cac:CreditNoteLine><cac:Item/></cac:CreditNoteLine>"));
  // The item itself is present but empty, so the chain down to it is not null and only the percent
  // is absent. The table above expects 0 for a percent written as 0; together they keep a zero
  // rate apart from none.
  EXPECT_EQ(noPercent->GetCreditNoteLine(0)->GetItem()->GetTaxPercent(), -1);
}

}  // namespace
}  // namespace brennic::test
