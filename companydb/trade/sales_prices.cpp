// What a customer pays for an item on a sales line: the payer share, the stops for unknown rows
// and fee items, the special-price and price-discount rules, then the settlement, which runs also
// when the rule search raised.
#include <cmath>
#include <exception>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/price_rule_search.h"
#include "companydb/trade/sales_price_call.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {
namespace {

using lookups::FieldDate;
using lookups::FieldFloat;
using lookups::FieldText;
using PF = TComboBox_PriceFromType;

constexpr int32_t kDiscountAllowedForPriceGroups23 = 24890;  // DISCOUNTALLOWED23

bool IsFeeItem(int32_t itemClass) {
  return itemClass == static_cast<int32_t>(TComboBox_ItemClass::_cbExtraFeeItem) ||
         itemClass == static_cast<int32_t>(TComboBox_ItemClass::_cbHotelStayFeeItem);
}

TSalesPriceRows ReadRows(const TvqTable& items, const TvqTable& customers) {
  TSalesPriceRows rows;
  rows.itemCode = FieldText(items, u"ItemCode");
  rows.itemDiscount = FieldFloat(items, u"Discount");
  rows.discountQuantity = FieldFloat(items, u"DiscountQuantity");
  rows.discountQuantityIsZero = items.vqFieldByName(u"DiscountQuantity")->IsZero();
  rows.maxDiscountAllowed = FieldFloat(items, u"MaxDiscountAllowed");
  rows.costPrice = FieldFloat(items, u"CostPrice");
  rows.propositionPrice = FieldFloat(items, u"PropositionPrice");
  rows.propositionDateFrom = FieldDate(items, u"PropositionDateFrom");
  rows.propositionDateTo = FieldDate(items, u"PropositionDateTo");
  rows.customerDiscount = FieldFloat(customers, u"Discount");
  return rows;
}

// The special prices first; the price discounts only when no special price was found.
bool SearchRules(TvqDefaultDatabase& database, const TPriceRuleKeys& keys, TSalesPriceCall& call) {
  tables::InQuantityDiscountTable(database);
  // The record counts spare a search through an empty rule table. A special price that is found
  // ends the search, so the price discounts cannot override it.
  if (tables::InSpecialPriceTable(database).GetRealRecordCount() > 0 &&
      SearchPriceRules(database, TPriceRuleTable::SpecialPrices, keys, call)) {
    return true;
  }
  return tables::InPriceDiscountTable(database).GetRealRecordCount() > 0 &&
         SearchPriceRules(database, TPriceRuleTable::PriceDiscounts, keys, call);
}

}  // namespace

// This reads the item table's current row, so the table must already stand on the item;
// SOGetPricesOrDiscount relies on ItemCodeExists for that.
bool TvqDefaultDatabase::ItemDiscountAllowed(TComboBox_PriceGroup priceGroup) {
  if (lookups::FieldBoolean(tables::InItemsTable(*this), u"AllowDiscount")) return true;
  return priceGroup != TComboBox_PriceGroup::_cbPrice1 &&
         GetGeCtrlNumber(kDiscountAllowedForPriceGroups23) == 1;
}

TComboBox_PriceFromType TvqDefaultDatabase::SOGetPricesOrDiscount(
    const String& customer, const String& item, double exchange, double soHeadDiscount,
    int32_t date, double quantity, double& unitPrice, double& unitPriceWithTax,
    double& discountPerCent, double& payerSharePercentAmount, bool& usePayerShareAmount,
    TComboBox_PriceGroup priceGroup) {
  // The call holds references to the caller's price and discount variables, so whatever the search
  // and settlement write there reaches the caller at once, even when an exception follows.
  TSalesPriceCall call{.exchange = std::fabs(exchange) <= 1e-12 ? 1 : exchange,
                       .date = date,
                       .quantity = quantity,
                       .unitPrice = unitPrice,
                       .unitPriceWithTax = unitPriceWithTax,
                       .discountPerCent = discountPerCent};
  // A discount that arrives equal to a positive head discount, such as 5 and 5, is labelled as the
  // head's; this origin stands unless a later step replaces it.
  if (soHeadDiscount > 0 && std::fabs(discountPerCent - soHeadDiscount) <= 1e-16) {
    call.result = PF::_cbSoHeadDiscount;
  }
  // The payer share is resolved before the stops below, so it is also filled in for an unknown
  // customer or item and for fee items.
  payerSharePercentAmount = ARPayerShareByPercent(customer, item, date, usePayerShareAmount);
  // An unknown customer or item ends the resolution with the prices and the discount as they were
  // passed in.
  if (!CustomerExists(customer, false) || !ItemCodeExists(item, false)) return call.result;
  TvqTable& items = tables::InItemsTable(*this);
  if (IsFeeItem(lookups::FieldInteger(items, u"ItemClass"))) {
    // Fee items keep the price passed in but lose any discount, and no rule, standing discount or
    // offer is considered for them.
    discountPerCent = 0;
    return PF::_cbItemItSelf;
  }
  call.itemDiscountAllowed = ItemDiscountAllowed(priceGroup);
  // Clearing the discount here does not stop a rule from setting one during the search; the
  // settlement checks the permission again and removes it.
  if (!call.itemDiscountAllowed) discountPerCent = 0;
  call.salesTaxCode = FieldText(items, u"SalesTaxCode");
  const TvqTable& customers = tables::ARCustomerTable(*this);
  // The rules key on the item text passed in, also when it was found as a bar code.
  const TPriceRuleKeys keys{.customer = customer,
                            .customerGroup = FieldText(customers, u"Group"),
                            .item = item,
                            .itemGroup = FieldText(items, u"Group"),
                            .discountGroup = FieldText(items, u"DiscountGroupId")};
  // The values are copied out before the search, so the settlement does not depend on where the
  // search leaves the item and customer tables.
  const TSalesPriceRows rows = ReadRows(items, customers);
  std::exception_ptr searchError;
  try {
    SearchRules(*this, keys, call);
  } catch (...) {
    // The error is held back so that the settlement still runs on whatever the search had written
    // to call by then. It is raised again afterwards, and the caller then gets no origin.
    searchError = std::current_exception();
  }
  SettleSalesPrice(*this, call, rows, soHeadDiscount);
  if (searchError) std::rethrow_exception(searchError);
  return call.result;
}

}  // namespace brennic
