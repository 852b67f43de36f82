#include "tools/sample/sample_ubl.h"

#include "documents/edoc/ubl_namespaces.h"
#include "foundation/base64.h"

namespace brennic::sample {
namespace {

// A readable long text: numbered sentences up to the length.
std::string LongNote(size_t length) {
  std::string note;
  for (int i = 1; note.size() < length; ++i) {
    note += "Athugasemd " + std::to_string(i) + " um afhendingu og greidslu. ";
  }
  note.resize(length);
  return note;
}

}  // namespace

std::string UblInvoiceStartTag() {
  const std::string ubl(kUblSchemaNamespace);
  return "<Invoice xmlns=\"" + ubl + "Invoice-2\" xmlns:cac=\"" + ubl +
         "CommonAggregateComponents-2\" xmlns:cbc=\"" + ubl + "CommonBasicComponents-2\">";
}

std::string SampleUblInvoice(bool doctype) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (doctype) xml += "<!DOCTYPE Invoice [<!ENTITY ytra SYSTEM \"file:///etc/hostname\">]>\n";
  xml += UblInvoiceStartTag();
  xml +=
      "<cbc:UBLVersionID>2.1</cbc:UBLVersionID>"
      "<cbc:CustomizationID>urn:cen.eu:en16931:2017#compliant#"
      "urn:fdc:peppol.eu:2017:poacc:billing:3.0</cbc:CustomizationID>"
      "<cbc:ID>" +
      std::string(kSampleInvoiceId) +
      "</cbc:ID>"
      "<cbc:IssueDate>2024-01-10</cbc:IssueDate><cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>"
      "<cbc:Note>" +
      LongNote(kSampleInvoiceNoteLength) + (doctype ? "&ytra;" : "") +
      "</cbc:Note><cbc:DocumentCurrencyCode>ISK</cbc:DocumentCurrencyCode>";
  xml +=
      "<cac:AdditionalDocumentReference><cbc:ID>" + std::string(kSampleInvoiceId) +
      "</cbc:ID><cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\">" +
      ToUtf8(EncodeBase64Lines(kSampleInvoicePdf)) +
      "</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>";
  xml += "<cac:AdditionalDocumentReference><cbc:ID>VEF-1</cbc:ID><cbc:DocumentType>" +
         std::string(kSampleInvoiceUriTitle) +
         "</cbc:DocumentType><cac:Attachment><cac:ExternalReference><cbc:URI>" +
         std::string(kSampleInvoiceUri) +
         "</cbc:URI></cac:ExternalReference></cac:Attachment></cac:AdditionalDocumentReference>";
  xml +=
      "<cac:AccountingSupplierParty><cac:Party><cac:PartyIdentification><cbc:ID>5101011230"
      "</cbc:ID></cac:PartyIdentification><cac:PartyName><cbc:Name>Synisbirgir ehf."
      "</cbc:Name></cac:PartyName></cac:Party></cac:AccountingSupplierParty>"
      "<cac:LegalMonetaryTotal><cbc:TaxInclusiveAmount currencyID=\"ISK\">12400"
      "</cbc:TaxInclusiveAmount><cbc:PayableAmount currencyID=\"ISK\">12400</cbc:PayableAmount>"
      "</cac:LegalMonetaryTotal><cac:InvoiceLine><cbc:ID>1</cbc:ID>"
      "<cbc:InvoicedQuantity unitCode=\"EA\">1</cbc:InvoicedQuantity>"
      "<cbc:LineExtensionAmount currencyID=\"ISK\">10000</cbc:LineExtensionAmount>"
      "<cac:Item><cbc:Name>Thjonusta</cbc:Name></cac:Item></cac:InvoiceLine></Invoice>";
  return xml;
}

std::vector<std::string> UblLinePieces(const std::string& text) {
  std::vector<std::string> pieces;
  for (size_t at = 0; at < text.size(); at += kUblLineLength) {
    pieces.push_back(text.substr(at, kUblLineLength));
  }
  return pieces;
}

}  // namespace brennic::sample
