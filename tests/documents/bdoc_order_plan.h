// A received order described by a few values, read through the order interfaces as a received
// UBL order would be: the buyer, the delivery date and the lines; the rest is empty.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "documents/edoc/order_interfaces.h"

namespace brennic::test {

// A test fills an OrderPlan, and PlannedOrderOf moves it into a PlannedOrder that answers the
// order interface from it. Lines, the buyer and the delivery are built anew at each call and hold
// their own copies, so a part stays valid after the order is gone. What a plan does not set comes
// from its defaults or from fixed answers in the classes, and the tests' expected rows rely on
// both.
struct OrderLinePlan {
  String lineId = u"1";
  String item = u"I1";
  double quantity = 2;
  String unitCode = u"C62";
  String itemName = u"Order line item";
  String standardItemId{};
  // Served as the line's extension amount while the tax amount stays 0, so a sum with tax equals
  // the sum of these values.
  double amount = 0;
};

// The defaults make a complete order as soon as customer C1 and item I1 exist; a test sets only
// the values it is about.
struct OrderPlan {
  String partyId = u"C1";
  String accountNumber;
  String accountingCostCode, accountingCost;
  // Seconds since 1970 as text. Noon is 20089.5 days, so a date stored without cutting the half
  // day is noticed.
  String issueDate = u"1735732800";  // 2025-01-01 12:00 UTC
  // Unset means that the order has no delivery part at all, which is not the same as a delivery
  // with an empty date.
  std::optional<String> deliveryDate;
  String orderId = u"PO-1";
  std::vector<OrderLinePlan> lines = {OrderLinePlan()};
};

// Only the ids and the accounting cost follow the plan. The street, postal zone, country and
// contact are fixed, and the head test expects them word for word.
class PlannedOrderParty : public IvqBDocsOrderParty {
 public:
  explicit PlannedOrderParty(const OrderPlan& plan) : fPlan(plan) {}
  String GetAccountNumber() const override { return fPlan.accountNumber; }
  String GetPartyId() const override { return fPlan.partyId; }
  String GetPartyName() const override { return u"Buyer ehf."; }
  String GetName() const override { return u"Buyer"; }
  String GetStreetName() const override { return u"Laugavegur 1"; }
  String GetCityName() const override { return u"Reykjavik"; }
  String GetPostalZone() const override { return u"101"; }
  String GetCountryCode() const override { return u"IS"; }
  String GetContactName() const override { return u"Anna"; }
  String GetAdditionalStreetName() const override { return u"2. hæð"; }
  String GetAccountingCostCode() const override { return fPlan.accountingCostCode; }
  String GetAccountingCost() const override { return fPlan.accountingCost; }

 private:
  const OrderPlan fPlan;
};

class PlannedOrderDelivery : public IvqBDocsOrderDelivery {
 public:
  explicit PlannedOrderDelivery(String date) : fDate(std::move(date)) {}
  String GetRequestedDeliveryDate() const override { return fDate; }

 private:
  const String fDate;
};

class PlannedOrderLine : public IvqBDocsOrderLine {
 public:
  explicit PlannedOrderLine(const OrderLinePlan& plan) : fPlan(plan) {}
  String GetLineId() const override { return fPlan.lineId; }
  String GetQuantityUnitCode() const override { return fPlan.unitCode; }
  double GetQuantity() const override { return fPlan.quantity; }
  double GetLineExtensionAmount() const override { return fPlan.amount; }
  double GetTotalTaxAmount() const override { return 0; }
  String GetAccountingCost() const override { return String(); }
  String GetAccountingCostCode() const override { return String(); }
  double GetPriceAmount() const override { return 0; }
  String GetBaseQuantityUnitCode() const override { return String(); }
  double GetBaseQuantity() const override { return 0; }
  String GetNote() const override { return String(); }
  String GetItemName() const override { return fPlan.itemName; }
  String GetSellersItemId() const override { return fPlan.item; }
  String GetStandardItemId() const override { return fPlan.standardItemId; }

 private:
  const OrderLinePlan fPlan;
};

class PlannedOrder : public IvqBDocsOrder {
 public:
  explicit PlannedOrder(OrderPlan plan) : fPlan(std::move(plan)) {}
  String GetOrderId() const override { return fPlan.orderId; }
  String GetCustomizationId() const override { return String(); }
  String GetUBLVersionId() const override { return u"2.1"; }
  int32_t GetLineCount() const override { return static_cast<int32_t>(fPlan.lines.size()); }
  // Valid indexes run from 0 to GetLineCount() - 1. For others, at() throws std::out_of_range; a
  // negative index turns into a huge unsigned one and is caught as well.
  TDocPart<IvqBDocsOrderLine> GetLine(int32_t index) const override {
    return std::make_shared<PlannedOrderLine>(fPlan.lines.at(index));
  }
  TDocPart<IvqBDocsOrderParty> GetBuyerCustomerParty() const override {
    return std::make_shared<PlannedOrderParty>(fPlan);
  }
  String GetIssueDate() const override { return fPlan.issueDate; }
  String GetDocumentCurrencyCode() const override { return u"ISK"; }
  String GetNote() const override { return String(); }
  // A missing part is a null pointer, as with the delivery, so a reader has to test for it first.
  TDocPart<IvqBDocsOrderParty> GetSellerSupplierParty() const override { return nullptr; }
  TDocPart<IvqBDocsOrderDelivery> GetDelivery() const override {
    if (!fPlan.deliveryDate) return nullptr;
    return std::make_shared<PlannedOrderDelivery>(*fPlan.deliveryDate);
  }

 private:
  const OrderPlan fPlan;
};

// A plan passed by name is copied and stays usable for the next order; a moved one is not copied
// again.
inline TDocPart<IvqBDocsOrder> PlannedOrderOf(OrderPlan plan) {
  return std::make_shared<PlannedOrder>(std::move(plan));
}

}  // namespace brennic::test
