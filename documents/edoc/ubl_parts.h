// Inside the UBL reader: the parts that invoices and credit notes share. ubl_reader.h gives
// the path behind each getter.
#pragma once

#include "documents/edoc/invoice_interfaces.h"
#include "documents/edoc/ubl_tree.h"

namespace brennic {

// Presents the elements that invoices and credit notes have in common as read-only objects over a
// parsed XML tree. Each object pairs the shared tree with one node, and its getters follow paths
// that start at that node; a getter for a nested element makes a further object on the node it
// finds. TUblWithCharges adds the allowances and charges to prices, lines and document heads
// alike. TUblLine and TUblDocument are templates over the interface, so that each kind of document
// can add its own getters on top.
class TUblTaxCategory : public IvqTaxCategory, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetId() const override { return Text("cbc:ID"); }
  double GetPercent() const override { return Number("cbc:Percent"); }
};

// Offers the category alone; the subtotal's own taxable amount and tax amount are not read.
class TUblTaxSubtotal : public IvqTaxSubtotal, TUblElement {
 public:
  using TUblElement::TUblElement;
  TDocPart<IvqTaxCategory> GetTaxCategory() const override {
    return Part<TUblTaxCategory>("cac:TaxCategory");
  }
};

class TUblTaxTotal : public IvqTaxTotal, TUblElement {
 public:
  using TUblElement::TUblElement;
  double GetTaxAmount() const override { return Number("cbc:TaxAmount"); }
  int32_t GetTaxSubtotalCount() const override { return Count("cac:TaxSubtotal"); }
  TDocPart<IvqTaxSubtotal> GetTaxSubtotal(int32_t index) const override {
    return Part<TUblTaxSubtotal>(Nth("cac:TaxSubtotal", index));
  }
};

// Factor, base and amount are returned as sent, and none is worked out from the others: a base of
// 200, a factor of 0.1 and an amount of 25 give 25, not 20.
class TUblAllowanceCharge : public IvqAllowanceCharge, TUblElement {
 public:
  using TUblElement::TUblElement;
  // True means a charge, which adds to the price or total, and false an allowance, which lowers
  // it. GetAmount does not apply this: an allowance of 10 is returned as 10, and the caller
  // subtracts it.
  bool GetChargeIndicator() const override { return Flag("cbc:ChargeIndicator"); }
  String GetReason() const override { return Text("cbc:AllowanceChargeReason"); }
  double GetMultiplierFactor() const override { return Number("cbc:MultiplierFactorNumeric"); }
  double GetAmount() const override { return Number("cbc:Amount"); }
  String GetCurrencyCode() const override { return Attribute("cbc:Amount", "currencyID"); }
  double GetBaseAmount() const override { return Number("cbc:BaseAmount"); }
  TDocPart<IvqTaxCategory> GetTaxCategory() const override {
    return Part<TUblTaxCategory>("cac:TaxCategory");
  }
};

// The allowances and charges below an element, for any interface that has them.
template <class Interface>
class TUblWithCharges : public Interface, protected TUblElement {
 public:
  using TUblElement::TUblElement;
  int32_t GetAllowanceChargeCount() const override { return Count("cac:AllowanceCharge"); }
  TDocPart<IvqAllowanceCharge> GetAllowanceCharge(int32_t index) const override {
    return Part<TUblAllowanceCharge>(Nth("cac:AllowanceCharge", index));
  }
};

// The charges inherited here are those below cac:Price, apart from the ones of the line that holds
// the price.
class TUblPrice : public TUblWithCharges<IvqPrice> {
 public:
  using TUblWithCharges::TUblWithCharges;
  double GetPriceAmount() const override { return Number("cbc:PriceAmount"); }
  double GetBaseQuantity() const override { return Number("cbc:BaseQuantity"); }
};

// Tells a missing percent from a real 0: a zero-rated item gives 0, an item without a tax category
// -1. Compare with this before calculating, or 200 would be taxed at -2.
// TUblTaxCategory::GetPercent makes no such difference and gives 0 for both.
inline constexpr double kNoTaxPercent = -1;

class TUblItem : public IvqItem, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetName() const override { return Text("cbc:Name"); }
  String GetSellersItemId() const override { return Text("cac:SellersItemIdentification/cbc:ID"); }
  String GetTaxCategoryId() const override { return Text("cac:ClassifiedTaxCategory/cbc:ID"); }
  double GetTaxPercent() const override {
    return Number("cac:ClassifiedTaxCategory/cbc:Percent", kNoTaxPercent);
  }
};

// What the lines of both kinds share; quantity names the line's quantity element.
template <class Interface>
class TUblLine : public TUblWithCharges<Interface> {
 public:
  // The tree can be moved because the node arrives ready-made. The quantity name is kept as a bare
  // pointer, so it has to outlive the line, as a string literal does.
  TUblLine(TUblTreePtr tree, pugi::xml_node node, const char* quantity)
      : TUblWithCharges<Interface>(std::move(tree), node), fQuantity(quantity) {}
  // Uses the same element name as Quantity(), so the unit and the number cannot come from
  // different elements.
  String GetUnitCode() const override { return this->Attribute(fQuantity, "unitCode"); }
  int32_t GetTaxTotalCount() const override { return this->Count("cac:TaxTotal"); }
  TDocPart<IvqTaxTotal> GetTaxTotal(int32_t index) const override {
    // The base class depends on Interface, so its members are found only through "this->", and
    // "template" is needed for the "<" to be read as the start of template arguments.
    return this->template Part<TUblTaxTotal>(this->Nth("cac:TaxTotal", index));
  }
  TDocPart<IvqPrice> GetPrice() const override {
    return this->template Part<TUblPrice>("cac:Price");
  }
  double GetLineExtensionAmount() const override { return this->Number("cbc:LineExtensionAmount"); }
  String GetLineReference() const override {
    return this->Text("cac:OrderLineReference/cbc:LineID");
  }

 protected:
  // Protected because the interfaces name this value differently, as invoiced or credited
  // quantity; a derived line returns it under its own getter.
  double Quantity() const { return this->Number(fQuantity); }

 private:
  const char* fQuantity;
};

// Stands on cac:Party itself, unlike TUblOrderParty, which stands on the element around it and so
// begins its paths with "cac:Party/".
class TUblParty : public IvqParty, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetPartyId() const override { return Text("cac:PartyIdentification/cbc:ID"); }
  String GetName() const override { return Text("cac:PartyName/cbc:Name"); }
  String GetStreetName() const override { return Text("cac:PostalAddress/cbc:StreetName"); }
  String GetPostalZone() const override { return Text("cac:PostalAddress/cbc:PostalZone"); }
  String GetCountryCode() const override {
    return Text("cac:PostalAddress/cac:Country/cbc:IdentificationCode");
  }
  String GetLegalId() const override { return Text("cac:PartyLegalEntity/cbc:CompanyID"); }
};

class TUblAccountingReference : public IvqAccountingReference, TUblElement {
 public:
  using TUblElement::TUblElement;
  String GetDepartmentCode() const override { return Text("cbc:AccountingCostCode"); }
  // Neither code stands in for the other: if the sender filled only one, the other getter returns
  // empty text.
  String GetPeppolDepartmentCode() const override { return Text("cbc:AccountingCost"); }
};

class TUblMonetaryTotal : public IvqMonetaryTotal, TUblElement {
 public:
  using TUblElement::TUblElement;
  double GetAmount() const override { return Number("cbc:PayableAmount"); }
  // With a total of 1250 including tax and 250 prepaid, this gives 1250 and GetAmount 1000.
  double GetInputAmount() const override { return Number("cbc:TaxInclusiveAmount"); }
  // Taken from the payable amount alone; the currency written on cbc:TaxInclusiveAmount is not
  // looked at.
  String GetCurrencyCode() const override { return Attribute("cbc:PayableAmount", "currencyID"); }
};

class TUblDepartmentRef : public IvqDepartmentRef, TUblElement {
 public:
  using TUblElement::TUblElement;
  // The object already stands on cbc:Department, whose own text is the code, so there is no child
  // to go down to.
  String GetCode() const override { return Text(""); }
};

class TUblBuyerDepartment : public IvqBuyerDepartment, TUblElement {
 public:
  using TUblElement::TUblElement;
  // An address without a department still yields a TUblBuyerDepartment, and only this result is
  // null then, so callers have two nulls to test.
  TDocPart<IvqDepartmentRef> GetDepartmentRef() const override {
    return Part<TUblDepartmentRef>("cbc:Department");
  }
};

// The head of an invoice or a credit note.
template <class Interface>
class TUblDocument : public TUblWithCharges<Interface> {
 public:
  // The tree is copied because the second argument still reads through it; a move could empty the
  // pointer first.
  explicit TUblDocument(TUblTreePtr tree)
      : TUblWithCharges<Interface>(tree, tree->Document.document_element()) {}
  String GetCustomizationId() const override { return this->Text("cbc:CustomizationID"); }
  String GetOrderReferenceId() const override { return this->Text("cac:OrderReference/cbc:ID"); }
  String GetIssueDate() const override { return this->Date("cbc:IssueDate"); }
  String GetNote() const override { return this->Text("cbc:Note"); }
  String GetDocumentCurrencyCode() const override { return this->Text("cbc:DocumentCurrencyCode"); }
  String GetReferenceText() const override { return this->Text("cbc:BuyerReference"); }
  // GetReferenceText does not fall back on this value; a caller that wants either one asks for
  // both and chooses.
  String GetSecondaryReferenceText() const override {
    return this->Text("cac:AccountingCustomerParty/cac:Party/cac:Contact/cbc:ID");
  }
  TDocPart<IvqParty> GetSupplierParty() const override {
    return this->template Part<TUblParty>("cac:AccountingSupplierParty/cac:Party");
  }
  TDocPart<IvqAccountingReference> GetAccountingReference() const override {
    // Passes the node itself instead of a path, as both codes are direct children of the document
    // element.
    return this->template Part<TUblAccountingReference>(this->fNode);
  }
  TDocPart<IvqMonetaryTotal> GetMonetaryTotal() const override {
    return this->template Part<TUblMonetaryTotal>("cac:LegalMonetaryTotal");
  }
  TDocPart<IvqBuyerDepartment> GetBuyerDepartment() const override {
    return this->template Part<TUblBuyerDepartment>(
        "cac:AccountingCustomerParty/cac:Party/cac:PostalAddress");
  }
};

}  // namespace brennic
