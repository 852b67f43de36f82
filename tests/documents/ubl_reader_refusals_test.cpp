// What the reader accepts of how a document is written (prefixes, a default namespace) and what
// it refuses: another kind of document, malformed or oversized text, a DOCTYPE.
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_documents.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// Gives ReadUblInvoice small hand-written texts and checks either the values it finds or the
// message it raises. The tests are tables of a label, a text and the expected result, and the
// label is traced so that a failure names its case. Each case calls a getter after reading,
// because some faults, such as a malformed number, come up only when the value is asked for. The
// size limit is tested on ParseSafeXml itself, without the invoice around it.
const String kInvNs = kUblNs + u"Invoice-2";
const String kExtNs = kUblNs + u"CommonExtensionComponents-2";

TEST(UblReader, ElementsAreFoundByNamespaceWhateverTheirPrefix) {
  struct Case {
    const char* name;
    String xml;
    String id, supplier;
  };
  // Here a is bound to the aggregate namespace and b to the basic one by the case that wraps this
  // text; alone it would have undeclared prefixes.
  const String body =
      u"<b:ID>R-1</b:ID><a:AccountingSupplierParty><a:Party><a:PartyName><b:Name>Seljandi"
      u"</b:Name></a:PartyName></a:Party></a:AccountingSupplierParty>";
  // All cases expect the same id and supplier, so only the spelling varies. In the extension case
  // an ID of S-1 comes before the real one and must not be taken for it. In the last case a and b
  // swap namespaces on PartyName; the a:ID after the supplier is found only if the outer binding
  // is back in force by then.
  const Case cases[] = {
      {"usual prefixes",
       UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:AccountingSupplierParty><cac:Party><cac:PartyName>"
                  u"<cbc:Name>Seljandi</cbc:Name></cac:PartyName></cac:Party>"
                  u"</cac:AccountingSupplierParty>"),
       u"R-1", u"Seljandi"},
      {"other prefixes, the document's own prefixed too",
       u"<i:Invoice xmlns:i=\"" + kInvNs + u"\" xmlns:a=\"" + kCacNs + u"\" xmlns:b=\"" + kCbcNs +
           u"\">" + body + u"</i:Invoice>",
       u"R-1", u"Seljandi"},
      {"default namespaces declared on the elements",
       u"<Invoice xmlns=\"" + kInvNs + u"\"><ID xmlns=\"" + kCbcNs +
           u"\">R-1</ID><AccountingSupplierParty xmlns=\"" + kCacNs +
           u"\"><Party><PartyName><Name xmlns=\"" + kCbcNs +
           u"\">Seljandi</Name></PartyName></Party></AccountingSupplierParty></Invoice>",
       u"R-1", u"Seljandi"},
      {"an extension's content of other schemas",
       UblInvoice(
           u"<ext:UBLExtensions xmlns:ext=\"" + kExtNs +
           u"\"><ext:UBLExtension><ext:ExtensionContent><sig:Signatures xmlns:sig=\"urn:sig\">"
           u"<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"/>"
           u"<cbc:ID>S-1</cbc:ID></sig:Signatures></ext:ExtensionContent></ext:UBLExtension>"
           u"</ext:UBLExtensions><cbc:ID>R-1</cbc:ID><cac:AccountingSupplierParty><cac:Party>"
           u"<cac:PartyName><cbc:Name>Seljandi</cbc:Name></cac:PartyName></cac:Party>"
           u"</cac:AccountingSupplierParty>"),
       u"R-1", u"Seljandi"},
      {"a prefix bound again further down, and back after it",
       u"<Invoice xmlns=\"" + kInvNs + u"\" xmlns:a=\"" + kCbcNs + u"\" xmlns:b=\"" + kCacNs +
           u"\"><b:AccountingSupplierParty><b:Party><a:PartyName xmlns:a=\"" + kCacNs +
           u"\" xmlns:b=\"" + kCbcNs +
           u"\"><b:Name>Seljandi</b:Name></a:PartyName></b:Party>"
           u"</b:AccountingSupplierParty><a:ID>R-1</a:ID></Invoice>",
       u"R-1", u"Seljandi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto invoice = ReadUblInvoice(c.xml);
    EXPECT_EQ(invoice->GetInvoiceId(), c.id);
    const auto supplier = invoice->GetSupplierParty();
    // A supplier that was not found becomes the text "null", so the case fails with a readable
    // difference and the loop goes on.
    EXPECT_EQ(supplier ? supplier->GetName() : String(u"null"), c.supplier);
  }
}

TEST(UblReader, RefusesOtherDocumentsAndUnsafeOrBrokenText) {
  struct Case {
    const char* name;
    String xml;
    String message;  // its beginning
  };
  // The name of a prefix counts for nothing: cbc bound to "urn:cbc" is refused like a misspelled
  // namespace. The DOCTYPE case with a bare Invoice shows that the DOCTYPE is reported ahead of
  // the wrong document element. For the size, 67108864 / 3 + 1 = 22369622 euro signs of three
  // UTF-8 bytes each make 67108866 bytes. Foreign namespaces are allowed in an extension, but no
  // namespace or an undeclared prefix is not. Offset 295 counts the text UblInvoice puts before
  // the body, so changing that wrapper moves it.
  const Case cases[] = {
      {"an order read as an invoice", UblDocument(u"Order", u""),
       u"UBL refused: the document element is not an Invoice of UBL 2.1"},
      {"an invoice in no namespace", u"<Invoice><ID>1</ID></Invoice>",
       u"UBL refused: the document element is not an Invoice of UBL 2.1 (found \"-:Invoice\""},
      {"a credit note read as an invoice", UblDocument(u"CreditNote", u""),
       u"UBL refused: the document element is not an Invoice"},
      {"malformed", UblInvoice(u"<cbc:ID>1</cbc:Note>"), u"XML parse error at offset "},
      {"empty", u"", u"XML parse error at offset 0: "},
      {"an external entity in a DOCTYPE",
       u"<?xml version=\"1.0\"?>\n<!DOCTYPE Invoice [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
       u"<Invoice xmlns=\"" +
           kInvNs + u"\" xmlns:cbc=\"" + kCbcNs + u"\"><cbc:ID>&x;</cbc:ID></Invoice>",
       u"XML refused: a DOCTYPE at offset "},
      {"a DOCTYPE alone", u"<!DOCTYPE Invoice SYSTEM \"http://x.is/a.dtd\"><Invoice/>",
       u"XML refused: a DOCTYPE at offset "},
      {"a text over the limit", String(kMaxXmlTextBytes / 3 + 1, u'€'),
       u"XML refused: the text is 67108866 bytes, more than the 67108864 allowed"},
      {"the usual prefixes bound to other namespaces",
       u"<Invoice xmlns=\"" + kInvNs +
           u"\" xmlns:cac=\"urn:cac\" xmlns:cbc=\"urn:cbc\"><cbc:ID>R-1</cbc:ID>"
           u"<cac:AccountingSupplierParty/></Invoice>",
       u"UBL refused: the element \"ID\" of the document lies in no UBL namespace (its basic "
       u"components belong to " +
           kCbcNs + u")"},
      {"the basic components' namespace misspelled",
       UblInvoice(u"<ID xmlns=\"" + kUblNs + u"CommonBasicComponent-2\">R-1</ID>"),
       u"UBL refused: the element \"ID\" of the document lies in no UBL namespace"},
      {"the basic components' namespace misspelled inside the total",
       UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:LegalMonetaryTotal xmlns:cbc=\"" + kUblNs +
                  u"CommonBasicComponent-2\"><cbc:PayableAmount currencyID=\"ISK\">100"
                  u"</cbc:PayableAmount></cac:LegalMonetaryTotal>"),
       u"UBL refused: the element \"LegalMonetaryTotal/PayableAmount\" of the document lies in "
       u"no UBL namespace (its basic components belong to " +
           kCbcNs + u")"},
      {"an element in no namespace deep in a line",
       UblInvoice(u"<cac:InvoiceLine><cac:Item><Name xmlns=\"\">Vara</Name></cac:Item>"
                  u"</cac:InvoiceLine>"),
       u"UBL refused: the element \"InvoiceLine/Item/Name\" of the document lies in no UBL "
       u"namespace"},
      {"a line's element in the invoice's own namespace",
       UblInvoice(u"<cac:InvoiceLine><ID>1</ID></cac:InvoiceLine>"),
       u"UBL refused: the element \"InvoiceLine/ID\" of the document lies in " + kInvNs +
           u" (its basic components belong to " + kCbcNs + u")"},
      {"an element in no namespace in an extension's content",
       UblInvoice(u"<ext:UBLExtensions xmlns:ext=\"" + kExtNs +
                  u"\"><ext:UBLExtension><ext:ExtensionContent><Signature xmlns=\"\"/>"
                  u"</ext:ExtensionContent></ext:UBLExtension></ext:UBLExtensions>"),
       u"UBL refused: the element \"UBLExtensions/UBLExtension/ExtensionContent/Signature\" of "
       u"the document lies in no UBL namespace"},
      {"an undeclared prefix in a line",
       UblInvoice(u"<cac:InvoiceLine><x:ID>1</x:ID></cac:InvoiceLine>"),
       u"XML refused: the element \"InvoiceLine/x:ID\" has the prefix \"x\", which no namespace "
       u"declaration binds, at offset 295"},
      {"a prefix whose declaration is empty",
       UblInvoice(u"<cac:InvoiceLine xmlns:cbc=\"\"><cbc:ID>1</cbc:ID></cac:InvoiceLine>"),
       u"XML refused: the element \"InvoiceLine/cbc:ID\" has the prefix \"cbc\", which no "
       u"namespace declaration binds"},
      {"an undeclared prefix in an extension's content",
       UblInvoice(u"<ext:UBLExtensions xmlns:ext=\"" + kExtNs +
                  u"\"><ext:UBLExtension><ext:ExtensionContent><sig:Signatures/>"
                  u"</ext:ExtensionContent></ext:UBLExtension></ext:UBLExtensions>"),
       u"XML refused: the element \"UBLExtensions/UBLExtension/ExtensionContent/sig:Signatures\" "
       u"has the prefix \"sig\""},
      {"a date that is not yyyy-mm-dd", UblInvoice(u"<cbc:IssueDate>10.01.2024</cbc:IssueDate>"),
       u"UBL value \"10.01.2024\" of cbc:IssueDate is not a yyyy-mm-dd date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The getter matters for the date case; the other cases are refused whether or not a date is
    // present.
    const String message = RaisedMessage([&] { ReadUblInvoice(c.xml)->GetIssueDate(); });
    // Only the beginning is compared, which leaves parser wording and most offsets open. The full
    // message is printed when the case fails.
    EXPECT_EQ(message.substr(0, c.message.size()), c.message) << ToUtf8(message);
    // The text is read a second time because the first call yields only the message, and the type
    // of the exception has to be checked too.
    EXPECT_THROW(ReadUblInvoice(c.xml)->GetIssueDate(), EXmlDocumentError);
  }
  // A number written with a comma is no number.
  const auto invoice = ReadUblInvoice(
      UblInvoice(u"<cac:LegalMonetaryTotal><cbc:PayableAmount>12,5</cbc:PayableAmount>"
                 u"</cac:LegalMonetaryTotal>"));
  // The invoice was read above without an exception, so "12,5" is refused only when the amount is
  // asked for.
  EXPECT_THROW(invoice->GetMonetaryTotal()->GetAmount(), EXmlDocumentError);
}

// A component read in the wrong namespace is not found and reads as absent: a payable of 0, a
// currency or a date left out. Each such text is refused, and says where the component belongs.
TEST(UblReader, RefusesAComponentOutOfItsNamespaceAnUndeclaredAttributePrefixAndAnEmptyDate) {
  // Read as the imports read them: a part not found gives its absent value.
  const auto payable = [](const String& xml) {
    // The 0 is what a caller would get if the total were quietly missed. A case that ends here
    // without raising has no message to match and fails.
    const auto total = ReadUblInvoice(xml)->GetMonetaryTotal();
    return total ? total->GetAmount() : 0;
  };
  const auto meansDue = [](const String& xml) {
    const auto means = ReadUblInvoice(xml)->GetPaymentMeans();
    // "0" is also what present payment means give when they carry no due date, so the two absences
    // look the same to a caller.
    return means ? means->GetPaymentDueDate() : u"0";
  };
  // Put ahead of the faulty element to show that foreign content in an extension is accepted
  // without ending the check of what follows it.
  const String extensionFirst =
      u"<ext:UBLExtensions xmlns:ext=\"" + kExtNs +
      u"\"><ext:UBLExtension><ext:ExtensionContent><sig:Signatures xmlns:sig=\"urn:sig\"/>"
      u"</ext:ExtensionContent></ext:UBLExtension></ext:UBLExtensions>";
  // Each case brings its own read, because the value at fault differs. In the attribute case,
  // offset 301 is where the PayableAmount tag opens: 277 characters of wrapper and the 24 of the
  // LegalMonetaryTotal tag come before it. The last case holds a single blank as due date and is
  // reported as an empty value.
  const struct {
    const char* name;
    String xml;
    std::function<void(const String&)> read;
    String message;
  } cases[] = {
      {"a basic component under a cbc prefix bound to the aggregate namespace",
       UblInvoice(u"<cac:LegalMonetaryTotal xmlns:cbc=\"" + kCacNs +
                  u"\"><cbc:PayableAmount currencyID=\"ISK\">100</cbc:PayableAmount>"
                  u"</cac:LegalMonetaryTotal>"),
       payable,
       u"UBL refused: the element \"LegalMonetaryTotal/PayableAmount\" of the document lies in " +
           kCacNs + u" (its basic components belong to " + kCbcNs + u")"},
      {"an aggregate in the basic namespace",
       UblInvoice(u"<cbc:LegalMonetaryTotal><cbc:PayableAmount currencyID=\"ISK\">100"
                  u"</cbc:PayableAmount></cbc:LegalMonetaryTotal>"),
       payable,
       u"UBL refused: the element \"LegalMonetaryTotal\" of the document lies in " + kCbcNs +
           u" (its aggregate components belong to " + kCacNs + u")"},
      {"an aggregate in a misspelled namespace",
       UblInvoice(u"<LegalMonetaryTotal xmlns=\"" + kUblNs +
                  u"CommonAggregateComponent-2\"><cbc:PayableAmount currencyID=\"ISK\">100"
                  u"</cbc:PayableAmount></LegalMonetaryTotal>"),
       payable,
       u"UBL refused: the element \"LegalMonetaryTotal\" of the document lies in no UBL namespace "
       u"(its aggregate components belong to " +
           kCacNs + u")"},
      {"a default namespace that puts a basic component in the document's namespace",
       UblInvoice(u"<cac:PaymentMeans><PaymentDueDate>2024-01-10</PaymentDueDate>"
                  u"</cac:PaymentMeans>"),
       meansDue,
       u"UBL refused: the element \"PaymentMeans/PaymentDueDate\" of the document lies in " +
           kInvNs + u" (its basic components belong to " + kCbcNs + u")"},
      {"an extension's content first, then a basic component in the aggregate namespace",
       UblInvoice(extensionFirst + u"<cac:LegalMonetaryTotal><cac:PayableAmount>100"
                                   u"</cac:PayableAmount></cac:LegalMonetaryTotal>"),
       payable,
       u"UBL refused: the element \"LegalMonetaryTotal/PayableAmount\" of the document lies in " +
           kCacNs + u" (its basic components belong to " + kCbcNs + u")"},
      {"an attribute under an undeclared prefix",
       UblInvoice(u"<cac:LegalMonetaryTotal><cbc:PayableAmount x:currencyID=\"ISK\">100"
                  u"</cbc:PayableAmount></cac:LegalMonetaryTotal>"),
       [](const String& xml) { ReadUblInvoice(xml)->GetMonetaryTotal()->GetCurrencyCode(); },
       u"XML parse error at offset 301: unbound prefix"},  // where the tag begins
      {"an empty due date of the payment means",
       UblInvoice(u"<cac:PaymentMeans><cbc:PaymentMeansCode>9</cbc:PaymentMeansCode>"
                  u"<cbc:PaymentDueDate></cbc:PaymentDueDate></cac:PaymentMeans>"),
       meansDue, u"UBL value \"\" of cbc:PaymentDueDate is not a yyyy-mm-dd date"},
      {"an empty due date of the document",
       UblInvoice(u"<cbc:DueDate> </cbc:DueDate>"),
       [](const String& xml) { ReadUblInvoice(xml)->GetDueDate(); },
       u"UBL value \"\" of cbc:DueDate is not a yyyy-mm-dd date"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole message is compared here, not just its beginning, so rewording a refusal or
    // changing the wrapper text breaks these cases.
    EXPECT_EQ(RaisedMessage([&] { c.read(c.xml); }), c.message);
  }
  // Dates left out keep their defaults.
  const auto invoice = ReadUblInvoice(UblInvoice(u"<cac:PaymentMeans/>"));
  // The two defaults differ: a missing due date of the document is empty text, that of the payment
  // means is "0". Code that tests for absence has to know which one it holds.
  EXPECT_EQ(invoice->GetDueDate(), u"");
  // The PaymentMeans element is present though empty, so the part is not null and can be read
  // directly.
  EXPECT_EQ(invoice->GetPaymentMeans()->GetPaymentDueDate(), u"0");
}

// The text that fills the limit exactly is read; one more byte is not.
TEST(UblReader, TheSizeLimitCountsUtf8Bytes) {
  // Any element will do, since ParseSafeXml does not ask for a UBL document. Both tags are ASCII,
  // so their lengths in characters are also their lengths in bytes.
  const String open = u"<a>";
  const String close = u"</a>";
  // With 3 and 4 bytes of tags, 67108864 - 7 = 67108857 bytes are left for the content.
  const size_t room = kMaxXmlTextBytes - open.size() - close.size();
  // Each ð takes two bytes in UTF-8, so 33554428 of them fill 67108856 bytes, and the odd byte
  // left over is filled by one x. The text has only about half as many characters as the limit, so
  // a count of characters would not notice the byte added below.
  String text = open + String(room / 2, u'ð') + String(room % 2, u'x') + close;
  pugi::xml_document document;
  EXPECT_NO_THROW(ParseSafeXml(text, document));
  // One ASCII character inside the element brings the text to 67108865 bytes and leaves it well
  // formed, so the size is the only reason to refuse it.
  text.insert(open.size(), u"x");
  EXPECT_THROW(ParseSafeXml(text, document), EXmlDocumentError);
}

}  // namespace
}  // namespace brennic::test
