/*
 * Stores items, customers and price rules as rows, then asks the database for the price or
 * discount of one sale. RunCase drives a whole case: it sets the control numbers, adds the rows,
 * calls Price and compares the outcome with what the case expects. The rows have to be in place
 * before Price is called, because the sale names its item and customer only by their codes.
 */
#include "companydb/trade/sales_prices_fixture.h"

#include <memory>

#include "companydb/generated/ar_tables.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "db/table_ids.h"

namespace brennic::test {

SalesPricesTest::SalesPricesTest()
    : PlannedCompanyTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD", u"ARCUST",
                          u"ARPAYERG", u"INSPECPR", u"INPRDISC", u"INQUDISC",
                          u"INPAYERS", u"GETAX", u"GETAXOLD", u"INTRANS", u"INITMWH", u"INWHOUSE", u"USERS", u"INGROUPS", u"GEDEFREC", u"INSERIAL",
                          u"INSERLTR", u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI"}) {
  // AddItem gives this code to each item it stores, so the row must exist first. It is valid from
  // 2000, well before any sale dated later.
  AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S25")},
                             {u"TaxType", Variant::Integer(1)},
                             {u"Percent", Variant::Double(25)},
                             {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
}

int32_t SalesPricesTest::AddRow(int32_t tableId, FieldValues values) {
  std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
  return InsertRowInto(*table, values);
}

void SalesPricesTest::AddItem(const PriceItem& item) {
  // Stored as it stands: the item's own rules (stock and price rows, defaults) are not what the
  // pricing cases look at.
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item.code)},
                          {u"Group", Variant::Str(item.group)},
                          {u"DiscountGroupId", Variant::Str(item.discountGroup)},
                          {u"ItemClass", Variant::Integer(item.itemClass)},
                          {u"AllowDiscount", Variant::Boolean(item.allowDiscount)},
                          {u"Discount", Variant::Double(item.discount)},
                          {u"DiscountQuantity", Variant::Double(item.discountQuantity)},
                          {u"MaxDiscountAllowed", Variant::Double(item.maxDiscount)},
                          {u"CostPrice", Variant::Double(item.cost)},
                          {u"SalesTaxCode", Variant::Str(u"S25")},
                          {u"PropositionPrice", Variant::Double(item.offer)},
                          {u"PropositionDateFrom", Variant::Integer(item.offerFrom)},
                          {u"PropositionDateTo", Variant::Integer(item.offerTo)}});
  // An item without a barcode gets no barcode row at all, not one with an empty code.
  if (item.barcode.empty()) return;
  AddRow(IDTABLEINBARCODES,
         {{u"ItemCode", Variant::Str(item.code)}, {u"BarCode", Variant::Str(item.barcode)}});
}

void SalesPricesTest::AddCustomer(const PriceCustomer& customer) {
  InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", Variant::Str(customer.number)},
                             {u"Group", Variant::Str(customer.group)},
                             {u"Discount", Variant::Double(customer.discount)}});
}

// Works in up to three steps: it inserts the row with its conditions, opens it again to write the
// value, and adds a quantity tier if the rule has one. The returned id is the rule's RecordId.
int32_t SalesPricesTest::AddRule(const PriceRule& rule) {
  // Stored right-justified, as the rule classes keep the customer.
  const String customer = String(rule.customer);
  // "C1" becomes ten spaces followed by C1. An empty customer stays empty and is not padded to
  // twelve spaces, so a rule for no particular customer keeps an empty field.
  const String stored = customer.empty() ? customer : RightJustified(customer, 12);
  const int32_t id = AddRow(rule.special ? IDTABLEINSPECIALPRICE : IDTABLEINPRICEDISCOUNT,
                            {{u"Customer", Variant::Str(stored)},
                             {u"CustomerGroup", Variant::Str(rule.customerGroup)},
                             {u"CustomerPriceType", Variant::Integer(rule.customerType)},
                             {u"Item", Variant::Str(rule.item)},
                             {u"ItemGroup", Variant::Str(rule.itemGroup)},
                             {u"ItemPriceType", Variant::Integer(rule.itemType)},
                             {u"DiscountGroupId", Variant::Str(rule.discountGroup)},
                             {u"ToDate", Variant::Integer(rule.toDate)},
                             {u"AllowDiscount", Variant::Boolean(rule.allowDiscount)},
                             {u"AllowPriceChange", Variant::Boolean(rule.allowPriceChange)}});
  std::unique_ptr<TvqTable> rules = database->Factory(
      rule.special ? IDTABLEINSPECIALPRICE : IDTABLEINPRICEDISCOUNT, u"COMPANY");
  rules->SetIndexNumber(0);
  // Finds the row just inserted by its id, since other rules may share the same customer and item.
  // Edit then acts on the row found here.
  rules->Locate(u"RecordId", {Variant::Integer(id)});
  rules->Edit();
  // The two tables keep their value in different fields: a special price is an amount with a
  // currency, a price discount is a percent with a unit price type.
  if (rule.special) {
    rules->vqFieldByName(u"Price")->SetAsFloat(rule.value);
    rules->vqFieldByName(u"CurrencyCode")->SetAsString(rule.currency);
  } else {
    rules->vqFieldByName(u"DiscountPercent")->SetAsFloat(rule.value);
    rules->vqFieldByName(u"UnitPriceType")->SetAsInteger(rule.unitPriceType);
  }
  rules->Post();
  // A tier quantity of 0 means the rule has no tier. The tier points back to the rule by id, and
  // its type, 1 for a special price and 0 for a discount, tells which of the two tables that id
  // belongs to.
  if (rule.tierQuantity != 0) {
    AddRow(IDTABLEINQUANTITYDISCOUNT,
           {{u"TypeOfQuantityDiscount", Variant::Integer(rule.special ? 1 : 0)},
            {u"DiscountSpecialPriceId", Variant::Integer(id)},
            {u"Quantity", Variant::Double(rule.tierQuantity)},
            {u"Discount", Variant::Double(rule.tierValue)}});
  }
  return id;
}

PriceOutcome SalesPricesTest::Price(const PriceSale& sale) {
  // The prices and the discount go in with the sale's values and may be overwritten by the call,
  // so whatever the lookup leaves alone comes back as the sale had it. A payer share still at -1
  // shows that none was written.
  PriceOutcome out{.unitPrice = sale.unitPrice,
                   .unitPriceWithTax = sale.unitPriceWithTax,
                   .discount = sale.discount,
                   .payerShare = -1};
  out.result = database->SOGetPricesOrDiscount(
      sale.customer, sale.item, sale.exchange, sale.headDiscount, sale.date, sale.quantity,
      out.unitPrice, out.unitPriceWithTax, out.discount, out.payerShare, out.payerShareIsAmount,
      sale.priceGroup);
  return out;
}

void PricingCases::RunCase() {
  const PricingCase& c = GetParam();
  for (const auto& [number, value] : c.settings) database->SetGeCtrlNumber(number, value);
  AddItem(c.item);
  AddCustomer(c.customer);
  for (const PriceRule& rule : c.rules) AddRule(rule);
  const PriceOutcome out = Price(c.sale);
  // Compared as int so that a failure prints the numbers of the two results.
  EXPECT_EQ(static_cast<int>(out.result), static_cast<int>(c.expected.result));
  EXPECT_NEAR(out.unitPrice, c.expected.unitPrice, 1e-9);
  // A negative expected price with tax means that the case does not check it.
  if (c.expected.unitPriceWithTax >= 0) {
    EXPECT_NEAR(out.unitPriceWithTax, c.expected.unitPriceWithTax, 1e-9);
  }
  EXPECT_NEAR(out.discount, c.expected.discount, 1e-9);
}

// GoogleTest makes this part of the test's name, so each case needs a unique name of letters,
// digits and underscores, without spaces.
std::string PricingCaseName(const ::testing::TestParamInfo<PricingCase>& info) {
  return info.param.name;
}

}  // namespace brennic::test
