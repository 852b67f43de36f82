// Received invoices and credit notes for the tests, written as UBL from small descriptions: the
// supplier is known by its national id kVendorId.
#pragma once

#include <vector>

#include "platform/text.h"
#include "ubl_documents.h"

namespace brennic::test {

// Fills UBL templates from plain structs: UblDocumentText writes head, supplier and total, has
// UblLine write each line, and passes the body to UblDocument for the outer element. UblAllowance
// makes elements that a test puts into the text fields of a plan. Texts are inserted without
// escaping, so those fields can carry markup, and a name with an ampersand must be given already
// escaped. No amount is calculated or checked, so a test can make lines, tax and total disagree.
inline constexpr char16_t kVendorId[] = u"5501692829";

// One line of a test document; amounts as the document gives them.
struct UblLinePlan {
  String id = u"1";
  // The defaults agree with each other and with the document's payable: 2 * 50 = 100, and 100 + 24
  // = 124. A test that changes one of them has to change the others itself if the sums are to
  // hold.
  double quantity = 2, amount = 100;
  bool hasPrice = true;
  double price = 50;
  String item = u"V-1", name = u"Vara", category = u"S";
  String percent{};          // the item's category percent; empty: not given
  String subtotalPercent{};  // a tax subtotal of this percent; empty: a tax total without one
  double taxAmount = 24;
  String lineAllowance{}, priceAllowance{};  // cac:AllowanceCharge elements
};

struct UblDocumentPlan {
  String id = u"R-1";
  String currency = u"ISK";
  String issueDate = u"2025-06-02";
  std::vector<UblLinePlan> lines = {UblLinePlan()};
  double payable = 124;
  String allowances;  // document-level cac:AllowanceCharge elements
  String extra;       // payment means, terms, references and so on
  String note;
  String orderReference;
};

// A factor or base amount of 0 leaves its element out, so an explicit zero cannot be written this
// way. The currency is ISK whatever the plan's currency is.
inline String UblAllowance(double amount, double baseAmount = 0, double factor = 0,
                           bool charge = false, const String& taxCategory = String()) {
  // The String around the choice is needed: without it two bare literals would meet at the next +,
  // which does not compile.
  String xml = u"<cac:AllowanceCharge><cbc:ChargeIndicator>" +
               String(charge ? u"true" : u"false") +
               u"</cbc:ChargeIndicator><cbc:AllowanceChargeReason>Afsláttur"
               u"</cbc:AllowanceChargeReason>";
  if (factor != 0) {
    xml += u"<cbc:MultiplierFactorNumeric>" + NumberText(factor) + u"</cbc:MultiplierFactorNumeric>";
  }
  xml += u"<cbc:Amount currencyID=\"ISK\">" + NumberText(amount) + u"</cbc:Amount>";
  if (baseAmount != 0) xml += u"<cbc:BaseAmount>" + NumberText(baseAmount) + u"</cbc:BaseAmount>";
  if (!taxCategory.empty()) {
    xml += u"<cac:TaxCategory><cbc:ID>" + taxCategory + u"</cbc:ID></cac:TaxCategory>";
  }
  return xml + u"</cac:AllowanceCharge>";
}

// The invoice flag picks the names of the line and quantity elements; everything else is the same
// for both kinds.
inline String UblLine(const UblLinePlan& s, bool invoice) {
  const String element = invoice ? u"InvoiceLine" : u"CreditNoteLine";
  const String quantity = invoice ? u"InvoicedQuantity" : u"CreditedQuantity";
  String xml = u"<cac:" + element + u"><cbc:ID>" + s.id + u"</cbc:ID><cbc:" + quantity + u">" +
               NumberText(s.quantity) + u"</cbc:" + quantity + u"><cbc:LineExtensionAmount>" +
               NumberText(s.amount) + u"</cbc:LineExtensionAmount>" + s.lineAllowance +
               u"<cac:TaxTotal><cbc:TaxAmount>" + NumberText(s.taxAmount) + u"</cbc:TaxAmount>";
  // The subtotal's category is S even when the plan names another for the item.
  if (!s.subtotalPercent.empty()) {
    xml += u"<cac:TaxSubtotal><cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>" +
           s.subtotalPercent + u"</cbc:Percent></cac:TaxCategory></cac:TaxSubtotal>";
  }
  xml += u"</cac:TaxTotal><cac:Item><cbc:Name>" + s.name +
         u"</cbc:Name><cac:SellersItemIdentification><cbc:ID>" + s.item +
         u"</cbc:ID></cac:SellersItemIdentification>";
  // An empty category drops the percent too, since that is written only inside the category.
  if (!s.category.empty()) {
    xml += u"<cac:ClassifiedTaxCategory><cbc:ID>" + s.category + u"</cbc:ID>";
    if (!s.percent.empty()) xml += u"<cbc:Percent>" + s.percent + u"</cbc:Percent>";
    xml += u"</cac:ClassifiedTaxCategory>";
  }
  xml += u"</cac:Item>";
  // Without a price the priceAllowance is lost as well, because it lies inside cac:Price.
  if (s.hasPrice) {
    xml += u"<cac:Price><cbc:PriceAmount>" + NumberText(s.price) + u"</cbc:PriceAmount>" +
           s.priceAllowance + u"</cac:Price>";
  }
  return xml + u"</cac:" + element + u">";
}

inline String UblDocumentText(const UblDocumentPlan& s, bool invoice) {
  String body = u"<cbc:ID>" + s.id + u"</cbc:ID><cbc:IssueDate>" + s.issueDate +
                u"</cbc:IssueDate>";
  if (!s.note.empty()) body += u"<cbc:Note>" + s.note + u"</cbc:Note>";
  body += u"<cbc:DocumentCurrencyCode>" + s.currency + u"</cbc:DocumentCurrencyCode>";
  if (!s.orderReference.empty()) {
    body += u"<cac:OrderReference><cbc:ID>" + s.orderReference + u"</cbc:ID></cac:OrderReference>";
  }
  body += u"<cac:AccountingSupplierParty><cac:Party><cac:PartyIdentification><cbc:ID>" +
          String(kVendorId) +
          u"</cbc:ID></cac:PartyIdentification><cac:PartyName><cbc:Name>Birgir ehf."
          u"</cbc:Name></cac:PartyName></cac:Party></cac:AccountingSupplierParty>" +
          s.extra + s.allowances + u"<cac:LegalMonetaryTotal><cbc:PayableAmount currencyID=\"" +
          s.currency + u"\">" + NumberText(s.payable) +
          u"</cbc:PayableAmount></cac:LegalMonetaryTotal>";
  // The same flag goes to the lines and to the outer element, so the two cannot be of different
  // kinds.
  for (const UblLinePlan& line : s.lines) body += UblLine(line, invoice);
  return UblDocument(invoice ? u"Invoice" : u"CreditNote", body);
}

}  // namespace brennic::test
