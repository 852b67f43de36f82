// How the reader reads a value: its whole text whatever comments and CDATA split it, numbers and
// indicators by the lexical rules of xs:decimal and xs:boolean, and only from well-formed XML.
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_documents.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// Splices raw text into small UBL documents, reads them back and compares the value or the exact
// error message. Total, Charge and SupplierNamed insert their argument unescaped, so a case can
// hold comments, CDATA and blanks as real markup. The documents go through ReadUblInvoice,
// ReadUblOrder or TBDocsService, and a getter turns the text into a string, number or indicator. A
// bad value is expected to raise from the getter, while the last test calls ParseSafeXml directly
// and expects malformed XML to be refused there.
String Total(const String& payable) {
  return UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:LegalMonetaryTotal><cbc:PayableAmount>" + payable +
                    u"</cbc:PayableAmount></cac:LegalMonetaryTotal>");
}

// Gives a fragment and not a whole invoice as Total and Charge do, so the caller has to place it
// inside UblInvoice.
String SupplierNamed(const String& name) {
  return u"<cac:AccountingSupplierParty><cac:Party><cac:PartyName><cbc:Name>" + name +
         u"</cbc:Name></cac:PartyName></cac:Party></cac:AccountingSupplierParty>";
}

String Charge(const String& indicator) {
  return UblInvoice(u"<cbc:ID>R-1</cbc:ID><cac:AllowanceCharge><cbc:ChargeIndicator>" + indicator +
                    u"</cbc:ChargeIndicator></cac:AllowanceCharge>");
}

TEST(UblValues, ATextSplitByACommentOrCdataIsReadWhole) {
  const auto invoice = ReadUblInvoice(UblInvoice(
      u"<cbc:ID>R-<!-- x -->1</cbc:ID><cac:AccountingSupplierParty><cac:Party><cac:PartyName>"
      u"<cbc:Name>Jón<!-- c --> ehf.</cbc:Name></cac:PartyName></cac:Party>"
      u"</cac:AccountingSupplierParty><cac:LegalMonetaryTotal><cbc:PayableAmount>1656<!--x-->.25"
      u"</cbc:PayableAmount><cbc:TaxInclusiveAmount><![CDATA[16]]>56.5</cbc:TaxInclusiveAmount>"
      u"</cac:LegalMonetaryTotal><cac:AdditionalDocumentReference><cbc:ID>D</cbc:ID>"
      u"<cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\">JVBE"
      u"<!-- the rest --><![CDATA[Ri0xLjQK]]></cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
      u"</cac:AdditionalDocumentReference>"));
  EXPECT_EQ(invoice->GetInvoiceId(), u"R-1");
  EXPECT_EQ(invoice->GetSupplierParty()->GetName(), u"Jón ehf.");
  // The pieces have to be joined before they are parsed: "1656" alone is a valid amount, so
  // reading just the first piece would give a wrong total and no error. Both amounts have exact
  // binary forms, so EXPECT_EQ on doubles is enough.
  EXPECT_EQ(invoice->GetMonetaryTotal()->GetAmount(), 1656.25);
  EXPECT_EQ(invoice->GetMonetaryTotal()->GetInputAmount(), 1656.5);
  // "JVBE" and "Ri0xLjQK" join to 12 Base64 characters, which decode to the 9 bytes of
  // "%PDF-1.4\n". "JVBE" alone decodes without error to "%PD", so a partial read would show up as
  // short content, not as a failure.
  EXPECT_EQ(invoice->GetAdditionalDocRef(0)->GetEmbeddedContent(), "%PDF-1.4\n");

  // The service takes the XML as a string and not the invoice object, so the same kinds of split
  // are checked again along that route.
  const String xml = UblInvoice(
      u"<cbc:ID>R-<!-- x -->1</cbc:ID><cac:AdditionalDocumentReference><cac:Attachment>"
      u"<cbc:EmbeddedDocumentBinaryObject filename=\"a.pdf\">JVBE<!-- - --><![CDATA[Ri0xLjQK]]>"
      u"</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>");
  TBDocsService service;
  EXPECT_EQ(service.GetDocumentReferenceNumber(xml), u"R-1");
  const TBDOCAttachInfoList attachments = service.GetAttachmentsFromBDOC(xml, 0);
  ASSERT_EQ(attachments.size(), 1u);
  EXPECT_EQ(attachments[0]->GetFileDataBytes(), "%PDF-1.4\n");
}

// A piece of blanks alone is as much the element's text as any other piece, wherever it lies.
TEST(UblValues, EveryTextCdataAndBlankPieceIsPartOfTheValue) {
  // In the first case "Jon", a blank and "ehf." are three pieces, and dropping the blank one would
  // give "Jonehf.". The case of two blanks shows that a string value is not trimmed, unlike the
  // numbers and indicators in the tests below.
  const struct {
    const char16_t* written;
    const char16_t* read;
  } cases[] = {
      {u"Jon<!--c--> <![CDATA[ehf.]]>", u"Jon ehf."},
      {u"Jon<!--1--> <!--2-->ehf.", u"Jon ehf."},
      {u"<![CDATA[Jon]]>\n<![CDATA[ehf.]]>", u"Jon\nehf."},
      {u"<?pi x?> <![CDATA[Jon]]>", u" Jon"},
      {u"  ", u"  "},
  };
  TBDocsService service;
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.written));
    const String written = c.written;
    const String xml = UblInvoice(u"<cbc:ID>" + written + u"</cbc:ID>" + SupplierNamed(written));
    const auto invoice = ReadUblInvoice(xml);
    EXPECT_EQ(invoice->GetSupplierParty()->GetName(), c.read);
    EXPECT_EQ(invoice->GetInvoiceId(), c.read);
    EXPECT_EQ(service.GetDocumentReferenceNumber(xml), c.read);
  }
}

TEST(UblValues, AmountsAreDecimalsAsXmlSchemaWritesThem) {
  // Blanks around a number are ignored, so " -0.5\n" reads as -0.5. Digits may be missing on one
  // side of the point but not on both: "5." and ".5" pass, and "." is refused below.
  const struct {
    const char16_t* text;
    double value;
  } read[] = {
      {u"+1656.25", 1656.25}, {u" -0.5\n", -0.5}, {u"5.", 5}, {u".5", 0.5}, {u"007", 7},
  };
  for (const auto& c : read) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(ReadUblInvoice(Total(c.text))->GetMonetaryTotal()->GetAmount(), c.value);
  }
  // strtod would take "NaN", "INF", "1e3" and "0x10" whole and "1.2.3" as far as 1.2, so the form
  // of the entire text has to be checked, not just whether a conversion got somewhere. "1 000" and
  // "- 1" show that blanks are dropped at the ends but not inside.
  const char16_t* const refused[] = {u"NaN", u"INF",   u"-INF", u"inf",   u"1.65625E3",
                                     u"1e3", u"0x10",  u"+-1",  u"1.2.3", u"+",
                                     u".",   u"1 000", u"12,5", u"- 1"};
  for (const char16_t* text : refused) {
    SCOPED_TRACE(ToUtf8(text));
    // Reading the invoice and fetching the total stay outside RaisedMessage: a bad amount must not
    // stop the document from being read, and the error has to come from GetAmount.
    const auto total = ReadUblInvoice(Total(text))->GetMonetaryTotal();
    EXPECT_EQ(RaisedMessage([&] { total->GetAmount(); }),
              u"UBL value \"" + String(text) + u"\" of cbc:PayableAmount is not a number");
  }
  // An amount given empty is no amount of 0: the schema refuses it as it refuses "NaN".
  for (const String& xml : {Total(u""), Total(u"  \n"),
                            UblInvoice(u"<cac:LegalMonetaryTotal><cbc:PayableAmount "
                                       u"currencyID=\"ISK\"/></cac:LegalMonetaryTotal>")}) {
    SCOPED_TRACE(ToUtf8(xml));
    const auto total = ReadUblInvoice(xml)->GetMonetaryTotal();
    // The message quotes the text without its outer blanks, so "  \n" is reported as "", just like
    // the empty and the self-closed element.
    EXPECT_EQ(RaisedMessage([&] { total->GetAmount(); }),
              u"UBL value \"\" of cbc:PayableAmount is not a number");
  }
  // An element left out keeps its default.
  const auto total = ReadUblInvoice(UblInvoice(u"<cac:LegalMonetaryTotal/>"))->GetMonetaryTotal();
  EXPECT_EQ(total->GetAmount(), 0);
}

TEST(UblValues, AnEmptyQuantityOrRateIsRefusedAndAnAbsentOneKeepsItsDefault) {
  const auto line = [](const String& body) {
    return UblInvoice(u"<cac:InvoiceLine><cbc:ID>1</cbc:ID>" + body + u"</cac:InvoiceLine>");
  };
  const auto firstLine = [](const String& xml) { return ReadUblInvoice(xml)->GetInvoiceLine(0); };
  const struct {
    const char* name;
    // The two documents of a case differ in one thing: the element under test is present but empty
    // in the first and left out of the second.
    String empty, absent;
    std::function<double(const String&)> read;
    // The default depends on the field. An absent tax rate reads as -1, which keeps it apart from
    // a stated rate of 0, while the other three fields read as 0.
    double absentValue;
    const char16_t* path;
  } cases[] = {
      {"a line's quantity", line(u"<cbc:InvoicedQuantity unitCode=\"C62\"></cbc:InvoicedQuantity>"),
       line(u""), [&](const String& xml) { return firstLine(xml)->GetInvoicedQuantity(); }, 0,
       u"cbc:InvoicedQuantity"},
      {"an item's tax rate",
       line(u"<cac:Item><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent/>"
            u"</cac:ClassifiedTaxCategory></cac:Item>"),
       line(u"<cac:Item><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID>"
            u"</cac:ClassifiedTaxCategory></cac:Item>"),
       [&](const String& xml) { return firstLine(xml)->GetTaxPercent(); }, -1,
       u"cac:ClassifiedTaxCategory/cbc:Percent"},
      {"an allowance's multiplier",
       line(u"<cac:AllowanceCharge><cbc:MultiplierFactorNumeric> </cbc:MultiplierFactorNumeric>"
            u"</cac:AllowanceCharge>"),
       line(u"<cac:AllowanceCharge/>"),
       [&](const String& xml) {
         return firstLine(xml)->GetAllowanceCharge(0)->GetMultiplierFactor();
       },
       0, u"cbc:MultiplierFactorNumeric"},
      {"an order line's quantity",
       UblDocument(u"Order",
                   u"<cac:OrderLine><cac:LineItem><cbc:Quantity/></cac:LineItem>"
                   u"</cac:OrderLine>"),
       UblDocument(u"Order", u"<cac:OrderLine><cac:LineItem/></cac:OrderLine>"),
       [](const String& xml) { return ReadUblOrder(xml)->GetLine(0)->GetQuantity(); }, 0,
       u"cac:LineItem/cbc:Quantity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RaisedMessage([&] { c.read(c.empty); }),
              u"UBL value \"\" of " + String(c.path) + u" is not a number");
    EXPECT_EQ(c.read(c.absent), c.absentValue);
  }
}

TEST(UblValues, IndicatorsAreBooleansAsXmlSchemaWritesThem) {
  const struct {
    const char16_t* text;
    bool charge;
  } read[] = {{u"true", true},   {u"1", true},  {u" true\n", true},
              {u"false", false}, {u"0", false}, {u"\t0 ", false}};
  for (const auto& c : read) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(ReadUblInvoice(Charge(c.text))->GetAllowanceCharge(0)->GetChargeIndicator(),
              c.charge);
  }
  // "TRUE" or an empty indicator read as false would turn a charge into an allowance.
  for (const char16_t* text : {u"TRUE", u"True", u"yes", u"2", u"01", u"t r u e", u""}) {
    // "TRUE" and "True" catch a reader that ignores case, "01" one that goes by the numeric value,
    // and "t r u e" one that strips blanks inside the text.
    SCOPED_TRACE(ToUtf8(text));
    const auto charge = ReadUblInvoice(Charge(text))->GetAllowanceCharge(0);
    EXPECT_EQ(RaisedMessage([&] { charge->GetChargeIndicator(); }),
              u"UBL value \"" + String(text) +
                  u"\" of cbc:ChargeIndicator is not a boolean (true, false, 1 or 0)");
  }
  const auto selfClosed =
      ReadUblInvoice(
          UblInvoice(u"<cac:AllowanceCharge><cbc:ChargeIndicator/></cac:AllowanceCharge>"))
          ->GetAllowanceCharge(0);
  EXPECT_EQ(RaisedMessage([&] { selfClosed->GetChargeIndicator(); }),
            u"UBL value \"\" of cbc:ChargeIndicator is not a boolean (true, false, 1 or 0)");
  // An element left out keeps its default.
  EXPECT_FALSE(ReadUblInvoice(UblInvoice(u"<cac:AllowanceCharge/>"))
                   ->GetAllowanceCharge(0)
                   ->GetChargeIndicator());
}

TEST(UblValues, TextThatIsNotWellFormedXmlIsRefused) {
  // The messages come in two families: "XML refused" for document elements, references and raw
  // characters, and "XML parse error" for what a parser reports. Offsets count UTF-8 bytes from 0,
  // not UTF-16 units: in "<a>Jón & Co</a>" the '&' has index 7 as a character but offset 8,
  // because ó takes two bytes.
  const struct {
    const char* name;
    String xml;
    String message;  // its beginning
  } refused[] = {
      {"a second document element", u"<a/><b/>",
       u"XML refused: a second document element at offset 5"},
      {"a second invoice after the first", UblInvoice(u"") + u"\n" + UblInvoice(u""),
       u"XML refused: a second document element at offset "},
      {"an undeclared entity", u"<a>&lol9;</a>",
       u"XML refused: the undeclared entity &lol9; at offset 3"},
      {"an undeclared entity in an attribute", u"<a b='x&y;'/>",
       u"XML refused: the undeclared entity &y; at offset 7"},
      {"a reference to the character 0", u"<a>16&#0;56</a>",
       u"XML refused: the reference &#0; to a character XML forbids at offset 5"},
      {"a hexadecimal reference to a control character", u"<a>&#x1;</a>",
       u"XML refused: the reference &#x1; to a character XML forbids"},
      {"a reference past Unicode", u"<a>&#1114112;</a>",
       u"XML refused: the reference &#1114112; to a character XML forbids"},
      {"a reference to U+FFFE", u"<a>&#xFFFE;</a>",
       u"XML refused: the reference &#xFFFE; to a character XML forbids"},
      {"a raw control character", String(u"<a>x\x01</a>"),
       u"XML refused: the control character 1, which XML forbids at offset 4"},
      {"a raw U+FFFF", String(u"<a>\uFFFF</a>"),
       u"XML refused: the character U+FFFE or U+FFFF, which XML forbids at offset 3"},
      {"an ampersand that begins no reference", u"<a>Jón & Co</a>",
       u"XML refused: a '&' that begins no reference at offset 8"},
      // What only a conforming parser sees.
      {"text before the document element", u"R-1<a/>",
       u"XML parse error at offset 3: not well-formed (invalid token)"},
      {"text after the document element", u"<a/>\nR-1",
       u"XML parse error at offset 5: junk after document element"},
      {"a duplicated attribute", u"<a currencyID=\"ISK\" currencyID=\"EUR\">1</a>",
       u"XML parse error at offset 20: duplicate attribute"},
      {"a '<' in an attribute value", u"<a b=\"1<2\"/>",
       u"XML parse error at offset 7: not well-formed (invalid token)"},
      {"\"]]>\" in text", u"<a>x]]>y</a>",
       u"XML parse error at offset 6: not well-formed (invalid token)"},
      {"\"--\" in a comment", u"<a><!-- a -- b --></a>",
       u"XML parse error at offset 12: not well-formed (invalid token)"},
      {"an XML declaration after a comment", u"<!-- c --><?xml version=\"1.0\"?><a/>",
       u"XML parse error at offset 10: XML or text declaration not at start of entity"},
      {"an XML declaration after a blank line", u"\n<?xml version=\"1.0\"?><a/>",
       u"XML parse error at offset 1: XML or text declaration not at start of entity"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    pugi::xml_document document;
    const String message = RaisedMessage([&] { ParseSafeXml(c.xml, document); });
    EXPECT_EQ(message.substr(0, c.message.size()), c.message) << ToUtf8(message);
    // A refusal must leave no partly filled tree, or a caller that went on would read values from
    // a document that was turned down.
    EXPECT_FALSE(document.first_child());
  }
  // What is XML: the predefined entities, character references to allowed characters, and
  // references inside CDATA, comments and processing instructions, which are not references.
  pugi::xml_document document;
  // The same '&' forms that are refused in text pass inside CDATA, a comment or a processing
  // instruction, so the check has to know where it stands. The '>' inside attribute b must not be
  // taken for the end of the tag.
  EXPECT_NO_THROW(ParseSafeXml(
      u"<?xml version=\"1.0\"?><?pi &x;?><!-- &y; --><a b=\"&amp;&quot;'>\" c='&apos;&lt;'>"
      u"&gt;&#233;&#xE9;&#x10FFFF;&#9;<![CDATA[&lol9; & &#0;]]></a><!-- after -->",
      document));
  // child_value gives the first text node, which ends where the CDATA begins, so the CDATA content
  // is not part of the expected value. &#233; and &#xE9; are one character and both become the
  // bytes c3 a9, while &#x10FFFF;, the highest code point, takes four bytes.
  EXPECT_EQ(std::string(document.child("a").child_value()), ">\xc3\xa9\xc3\xa9\xf4\x8f\xbf\xbf\t");
}

}  // namespace
}  // namespace brennic::test
