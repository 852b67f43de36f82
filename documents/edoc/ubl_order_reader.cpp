// Orders; see ubl_reader.h for the path behind each getter.
#include "documents/edoc/ubl_names.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/edoc/ubl_tree.h"

namespace brennic {
namespace {

// Turns the text of a UBL order into objects that answer getters from the parsed XML tree.
// ReadUblOrder loads the tree and puts a TUblOrder on its document element, which hands out lines,
// parties and the delivery as further objects, each standing on its own node. They share one tree
// through their tree pointers, because a pugixml node is a bare handle that is valid only while
// its document lives. No values are kept here, so the getters can be called in any order.
class TUblOrderParty : public IvqBDocsOrderParty, TUblElement {
 public:
  TUblOrderParty(TUblTreePtr tree, pugi::xml_node node, const char* accountNumber)
      : TUblElement(std::move(tree), node), fAccountNumber(accountNumber) {}
  String GetAccountNumber() const override { return Text(fAccountNumber); }
  String GetPartyId() const override { return Text("cac:Party/cac:PartyIdentification/cbc:ID"); }
  String GetPartyName() const override {
    return Text("cac:Party/cac:PartyLegalEntity/cbc:RegistrationName");
  }
  String GetName() const override { return Text("cac:Party/cac:PartyName/cbc:Name"); }
  String GetStreetName() const override { return Address("cbc:StreetName"); }
  String GetCityName() const override { return Address("cbc:CityName"); }
  String GetPostalZone() const override { return Address("cbc:PostalZone"); }
  String GetCountryCode() const override { return Address("cac:Country/cbc:IdentificationCode"); }
  String GetContactName() const override { return Text("cac:Party/cac:Contact/cbc:Name"); }
  String GetAdditionalStreetName() const override { return Address("cbc:AdditionalStreetName"); }
  String GetAccountingCostCode() const override { return OfOrder("cbc:AccountingCostCode"); }
  String GetAccountingCost() const override { return OfOrder("cbc:AccountingCost"); }

 private:
  // Picks the address first and then looks inside that one node, so a field missing there is not
  // sought in a second address. A party with no address gives a null node, whose search is null
  // again and whose text is empty.
  String Address(const char* path) const {
    return FromUtf8(UblText(Node("cac:Party/cac:PostalAddress").first_element_by_path(path)));
  }
  // Starts at the document element, not at the party's node, so buyer and seller of one order
  // return the same text. child() matches the name of a direct child and does not split at "/", so
  // a longer path would find nothing.
  String OfOrder(const char* path) const {
    return FromUtf8(UblText(fTree->Document.document_element().child(path)));
  }

  // Not copied: PartyAt passes string literals, which outlive the party. A pointer into a
  // temporary string would dangle.
  const char* fAccountNumber;
};

class TUblOrderDelivery : public IvqBDocsOrderDelivery, TUblElement {
 public:
  using TUblElement::TUblElement;
  // A start date of 2024-03-01 comes back as "1709251200".
  String GetRequestedDeliveryDate() const override {
    return Date("cac:RequestedDeliveryPeriod/cbc:StartDate");
  }
};

class TUblOrderLine : public IvqBDocsOrderLine, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetLineId() const override { return Text("cac:LineItem/cbc:ID"); }
  String GetQuantityUnitCode() const override {
    return Attribute("cac:LineItem/cbc:Quantity", "unitCode");
  }
  double GetQuantity() const override { return Number("cac:LineItem/cbc:Quantity"); }
  double GetLineExtensionAmount() const override {
    return Number("cac:LineItem/cbc:LineExtensionAmount");
  }
  double GetTotalTaxAmount() const override { return Number("cac:LineItem/cbc:TotalTaxAmount"); }
  String GetAccountingCost() const override { return Text("cac:LineItem/cbc:AccountingCost"); }
  String GetAccountingCostCode() const override {
    return Text("cac:LineItem/cbc:AccountingCostCode");
  }
  double GetPriceAmount() const override {
    return Number("cac:LineItem/cac:Price/cbc:PriceAmount");
  }
  String GetBaseQuantityUnitCode() const override {
    return Attribute("cac:LineItem/cac:Price/cbc:BaseQuantity", "unitCode");
  }
  // The price is for this many units: 50 with a base quantity of 10 means 5 each. An absent
  // element reads as 0, so test for that before dividing.
  double GetBaseQuantity() const override {
    return Number("cac:LineItem/cac:Price/cbc:BaseQuantity");
  }
  // Read from the order line itself; a note inside cac:LineItem is not returned.
  String GetNote() const override { return Text("cbc:Note"); }
  String GetItemName() const override { return Text("cac:LineItem/cac:Item/cbc:Name"); }
  String GetSellersItemId() const override {
    return Text("cac:LineItem/cac:Item/cac:SellersItemIdentification/cbc:ID");
  }
  String GetStandardItemId() const override {
    return Text("cac:LineItem/cac:Item/cac:StandardItemIdentification/cbc:ID");
  }
};

class TUblOrder : public IvqBDocsOrder, TUblElement {
 public:
  // The tree is copied, not moved, since the second argument reads through the same pointer and
  // C++ leaves the order of the two open.
  explicit TUblOrder(TUblTreePtr tree) : TUblElement(tree, tree->Document.document_element()) {}
  String GetOrderId() const override { return Text("cbc:ID"); }
  String GetCustomizationId() const override { return Text("cbc:CustomizationID"); }
  String GetUBLVersionId() const override { return Text("cbc:UBLVersionID"); }
  int32_t GetLineCount() const override { return Count("cac:OrderLine"); }
  TDocPart<IvqBDocsOrderLine> GetLine(int32_t index) const override {
    return Part<TUblOrderLine>(Nth("cac:OrderLine", index));
  }
  TDocPart<IvqBDocsOrderParty> GetBuyerCustomerParty() const override {
    return PartyAt("cac:BuyerCustomerParty", "cbc:SupplierAssignedAccountID");
  }
  String GetIssueDate() const override { return Date("cbc:IssueDate"); }
  String GetDocumentCurrencyCode() const override { return Text("cbc:DocumentCurrencyCode"); }
  String GetNote() const override { return Text("cbc:Note"); }
  TDocPart<IvqBDocsOrderParty> GetSellerSupplierParty() const override {
    return PartyAt("cac:SellerSupplierParty", "cbc:CustomerAssignedAccountID");
  }
  TDocPart<IvqBDocsOrderDelivery> GetDelivery() const override {
    return Part<TUblOrderDelivery>("cac:Delivery");
  }

 private:
  // Does by hand what Part does for the other objects, because a party also needs the name of its
  // account-number element. Without the null test an absent party would come back as an object
  // with empty texts that still answers with the order's accounting codes.
  TDocPart<IvqBDocsOrderParty> PartyAt(const char* path, const char* accountNumber) const {
    const pugi::xml_node node = Node(path);
    if (!node) return nullptr;
    return std::make_shared<const TUblOrderParty>(fTree, node, accountNumber);
  }
};

}  // namespace

// When LoadUblTree throws, no TUblOrder has been built, so the caller never holds a partly read
// order.
TDocPart<IvqBDocsOrder> ReadUblOrder(const String& xml) {
  return std::make_shared<const TUblOrder>(LoadUblTree(xml, "ord:Order", "an Order"));
}

}  // namespace brennic
