// Invoices and credit notes; see ubl_reader.h for the path behind each getter.
#include "documents/edoc/attached_data.h"
#include "documents/edoc/ubl_names.h"
#include "documents/edoc/ubl_parts.h"
#include "documents/edoc/ubl_reader.h"

namespace brennic {
namespace {

// Flattens the item into the line's own getters, where the credit note line hands the item out
// whole. The base class is told the quantity element's name, since the two kinds of line name it
// differently.
class TUblInvoiceLine : public TUblLine<IvqBDocsInvoiceLine> {
 public:
  // A pugixml node is only a handle into its document, so the tree is passed along with every node
  // and must outlive it.
  TUblInvoiceLine(TUblTreePtr tree, pugi::xml_node node)
      : TUblLine(std::move(tree), node, "cbc:InvoicedQuantity") {}
  String GetLineId() const override { return Text("cbc:ID"); }
  double GetInvoicedQuantity() const override { return Quantity(); }
  String GetItemName() const override { return Item().GetName(); }
  String GetSellersItemId() const override { return Item().GetSellersItemId(); }
  String GetTaxCategoryId() const override { return Item().GetTaxCategoryId(); }
  double GetTaxPercent() const override { return Item().GetTaxPercent(); }

 private:
  // Built anew on each call and without asking whether the line has a cac:Item, so the getters
  // above have no null to handle.
  TUblItem Item() const { return TUblItem(fTree, Node("cac:Item")); }
};

class TUblCreditNoteLine : public TUblLine<IvqCreditNoteLine> {
 public:
  TUblCreditNoteLine(TUblTreePtr tree, pugi::xml_node node)
      : TUblLine(std::move(tree), node, "cbc:CreditedQuantity") {}
  double GetCreditedQuantity() const override { return Quantity(); }
  // Returned as a part of its own, so the caller reads the name, ids and tax from the item and not
  // from the line.
  TDocPart<IvqItem> GetItem() const override { return Part<TUblItem>("cac:Item"); }
};

class TUblPayeeParty : public IvqPayeeParty, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetPartyId() const override { return Text("cac:PartyIdentification/cbc:ID"); }
};

class TUblPaymentMeans : public IvqPaymentMeans, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetPaymentMeansCode() const override { return Text("cbc:PaymentMeansCode"); }
  String GetPaymentDueDate() const override { return Date("cbc:PaymentDueDate"); }
  String GetPayeeAccountId() const override { return Text("cac:PayeeFinancialAccount/cbc:ID"); }
  // Joins the code's list and the code into one text: a listID of "A" with the code "1" gives
  // "A:1".
  String GetAccountTypeText() const override {
    const char* kCode = "cac:PayeeFinancialAccount/cbc:AccountTypeCode";
    // Without this test a missing code would come out as a lone ":" and not as an empty text.
    if (!Node(kCode)) return String();
    return Attribute(kCode, "listID") + u":" + Text(kCode);
  }
  String GetBankBranchId() const override {
    return Text("cac:PayeeFinancialAccount/cac:FinancialInstitutionBranch/cbc:ID");
  }
  String GetPaymentId() const override { return Text("cbc:PaymentID"); }
};

class TUblPaymentTerms : public IvqPaymentTerms, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetPaymentDueDate() const override { return Date("cbc:PaymentDueDate"); }
};

// External and embedded are judged apart, each by whether its element is there, so a reference may
// be both or neither, and an element without content still counts.
class TUblAdditionalDocRef : public IvqAdditionalDocRef, TUblElement {
 public:
  using TUblElement::TUblElement;
  bool GetIsExternal() const override { return bool(Node("cac:Attachment/cac:ExternalReference")); }
  bool GetIsEmbedded() const override { return bool(Node(kEmbedded)); }
  String GetUri() const override { return Text("cac:Attachment/cac:ExternalReference/cbc:URI"); }
  String GetEmbeddedDocumentCode() const override { return Text("cbc:DocumentTypeCode"); }
  String GetEmbeddedFileName() const override { return Attribute(kEmbedded, "filename"); }
  // Decodes on every call and keeps nothing, so a caller that needs the content twice should hold
  // on to it. UblText joins all text and CDATA pieces of the element first, so content split over
  // several pieces is decoded as one.
  AnsiStr GetEmbeddedContent() const override {
    return DecodeAttachedData(UblText(Node(kEmbedded)));
  }

 private:
  // Shared by the presence test, the file name and the content, which must all look at the same
  // element.
  static constexpr const char* kEmbedded = "cac:Attachment/cbc:EmbeddedDocumentBinaryObject";
};

class TUblInvoice : public TUblDocument<IvqBDocsInvoice> {
 public:
  using TUblDocument::TUblDocument;
  String GetInvoiceId() const override { return Text("cbc:ID"); }
  int32_t GetInvoiceLineCount() const override { return Count("cac:InvoiceLine"); }
  // Nth picks the element among those of the same name and Part wraps it; the count above uses the
  // same name, and the two must stay alike.
  TDocPart<IvqBDocsInvoiceLine> GetInvoiceLine(int32_t index) const override {
    return Part<TUblInvoiceLine>(Nth("cac:InvoiceLine", index));
  }
  TDocPart<IvqPaymentMeans> GetPaymentMeans() const override {
    return Part<TUblPaymentMeans>("cac:PaymentMeans");
  }
  TDocPart<IvqPaymentTerms> GetPaymentTerms() const override {
    return Part<TUblPaymentTerms>("cac:PaymentTerms");
  }
  int32_t GetAdditionalDocRefCount() const override {
    return Count("cac:AdditionalDocumentReference");
  }
  TDocPart<IvqAdditionalDocRef> GetAdditionalDocRef(int32_t index) const override {
    return Part<TUblAdditionalDocRef>(Nth("cac:AdditionalDocumentReference", index));
  }
  String GetDueDate() const override { return Date("cbc:DueDate", String()); }
  TDocPart<IvqPayeeParty> GetPayeeParty() const override {
    return Part<TUblPayeeParty>("cac:PayeeParty");
  }
};

// Adds only the id and the lines to what the shared document class reads; payment, payee and
// attachment getters exist on the invoice alone.
class TUblCreditNote : public TUblDocument<IvqBDocsCreditNote> {
 public:
  using TUblDocument::TUblDocument;
  String GetCreditNoteId() const override { return Text("cbc:ID"); }
  int32_t GetCreditNoteLineCount() const override { return Count("cac:CreditNoteLine"); }
  TDocPart<IvqCreditNoteLine> GetCreditNoteLine(int32_t index) const override {
    return Part<TUblCreditNoteLine>(Nth("cac:CreditNoteLine", index));
  }
};

}  // namespace

// "inv" and "crn" are the names ubl_names.cpp gives the Invoice-2 and CreditNote-2 namespaces, not
// prefixes the document must use; the "cbc" and "cac" in the paths above are fixed in the same
// way.
TDocPart<IvqBDocsInvoice> ReadUblInvoice(const String& xml) {
  return std::make_shared<const TUblInvoice>(LoadUblTree(xml, "inv:Invoice", "an Invoice"));
}

TDocPart<IvqBDocsCreditNote> ReadUblCreditNote(const String& xml) {
  return std::make_shared<const TUblCreditNote>(LoadUblTree(xml, "crn:CreditNote", "a CreditNote"));
}

}  // namespace brennic
