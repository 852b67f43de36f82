// What the system reads of a received UBL order; the conventions of invoice_interfaces.h hold.
#pragma once

#include <cstdint>

#include "documents/edoc/invoice_interfaces.h"

namespace brennic {

// The buyer or the seller of an order.
class IvqBDocsOrderParty {
 public:
  virtual ~IvqBDocsOrderParty() = default;
  virtual String GetAccountNumber() const = 0;  // the buyer's number, used when GetPartyId is empty
  virtual String GetPartyId() const = 0;
  virtual String GetPartyName() const = 0;
  virtual String GetName() const = 0;
  virtual String GetStreetName() const = 0;
  virtual String GetCityName() const = 0;
  virtual String GetPostalZone() const = 0;
  virtual String GetCountryCode() const = 0;
  virtual String GetContactName() const = 0;
  virtual String GetAdditionalStreetName() const = 0;
  virtual String GetAccountingCostCode() const = 0;  // "zzz" in any case means none
  virtual String GetAccountingCost() const = 0;
};

class IvqBDocsOrderDelivery {
 public:
  virtual ~IvqBDocsOrderDelivery() = default;
  virtual String GetRequestedDeliveryDate() const = 0;
};

class IvqBDocsOrderLine {
 public:
  virtual ~IvqBDocsOrderLine() = default;
  virtual String GetLineId() const = 0;  // a decimal number
  virtual String GetQuantityUnitCode() const = 0;
  virtual double GetQuantity() const = 0;
  virtual double GetLineExtensionAmount() const = 0;
  virtual double GetTotalTaxAmount() const = 0;
  virtual String GetAccountingCost() const = 0;
  virtual String GetAccountingCostCode() const = 0;
  virtual double GetPriceAmount() const = 0;
  virtual String GetBaseQuantityUnitCode() const = 0;
  virtual double GetBaseQuantity() const = 0;
  virtual String GetNote() const = 0;  // also the item's description
  virtual String GetItemName() const = 0;
  virtual String GetSellersItemId() const = 0;   // the item code of this system
  virtual String GetStandardItemId() const = 0;  // bar code
};

class IvqBDocsOrder {
 public:
  virtual ~IvqBDocsOrder() = default;
  virtual String GetOrderId() const = 0;
  virtual String GetCustomizationId() const = 0;
  virtual String GetUBLVersionId() const = 0;
  virtual int32_t GetLineCount() const = 0;
  virtual TDocPart<IvqBDocsOrderLine> GetLine(int32_t index) const = 0;
  virtual TDocPart<IvqBDocsOrderParty> GetBuyerCustomerParty() const = 0;
  virtual String GetIssueDate() const = 0;
  virtual String GetDocumentCurrencyCode() const = 0;
  virtual String GetNote() const = 0;
  virtual TDocPart<IvqBDocsOrderParty> GetSellerSupplierParty() const = 0;
  virtual TDocPart<IvqBDocsOrderDelivery> GetDelivery() const = 0;
};

}  // namespace brennic
