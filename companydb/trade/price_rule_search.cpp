// One search step is one range over one index of the rule table: the key pair and the rules whose
// end date is on or after the sales date, in end-date order. The first row of the expected price
// types that counts as a hit ends the whole search.
#include "companydb/trade/price_rule_search.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_price_call.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldFloat;
using lookups::FieldInteger;
using lookups::FieldText;
using PF = TComboBox_PriceFromType;

constexpr int32_t kDiscountGroupBeforeItemGroup = 24933;  // USEDISCOUNTGROUPBEFOREITEMGROUP
constexpr int32_t kSpecialPriceTier = 1;
constexpr int32_t kPriceDiscountTier = 0;

// The lock kind of a hit from the rule's two permissions.
PF LockKind(const TvqTable& rule, PF both, PF discount, PF price, PF free) {
  const bool allowDiscount = FieldBoolean(rule, u"AllowDiscount");
  const bool allowPriceChange = FieldBoolean(rule, u"AllowPriceChange");
  if (!allowDiscount && !allowPriceChange) return both;
  if (!allowDiscount) return discount;
  if (!allowPriceChange) return price;
  return free;
}

// The quantity tier of the rule: the last tier row of the range, when there is one. The range
// stays set on the tier table.
bool FindTier(TvqTable& tiers, int32_t kind, int32_t ruleId, double upTo) {
  tiers.SetIndexNumber(1);
  tiers.SetRange({Variant::Integer(kind), Variant::Integer(ruleId), Variant::Double(0)},
                 {Variant::Integer(kind), Variant::Integer(ruleId), Variant::Double(upTo)});
  tiers.First();
  if (tiers.Eof()) return false;
  tiers.Last();
  return true;
}

class RuleRows {
 public:
  RuleRows(TvqDefaultDatabase& database, TSalesPriceCall& call)
      : fDb(database), fCall(call), fTiers(tables::InQuantityDiscountTable(database)) {}

  bool SpecialPriceHit(const TvqTable& rule);
  bool PriceDiscountHit(const TvqTable& rule);

 private:
  void ApplySpecialPriceRow(int32_t ruleId, const String& currencyCode, double price);
  void ApplyPriceDiscountRow(int32_t ruleId, double discountPercent);

  TvqDefaultDatabase& fDb;
  TSalesPriceCall& fCall;
  TvqTable& fTiers;
};

void RuleRows::ApplySpecialPriceRow(int32_t ruleId, const String& currencyCode, double price) {
  fCall.unitPrice = fDb.IsLocalCurrency(currencyCode) ? price : price * fCall.exchange;
  // A tier applies only once the quantity passes its threshold by at least 0.001.
  if (fCall.quantity > 0 &&
      FindTier(fTiers, kSpecialPriceTier, ruleId, fCall.quantity - 0.001)) {
    fCall.unitPrice = FieldFloat(fTiers, u"Discount");
  }
  fCall.unitPriceWithTax = fDb.ItemUnitPriceWithTax(fCall.unitPrice, fCall.salesTaxCode, fCall.date);
  fCall.discountPerCent = 0;
}

bool RuleRows::SpecialPriceHit(const TvqTable& rule) {
  ApplySpecialPriceRow(FieldInteger(rule, u"RecordId"), FieldText(rule, u"CurrencyCode"),
                       FieldFloat(rule, u"Price"));
  if (!IsNonZeroAmount(fCall.unitPrice)) return false;
  fCall.result = LockKind(rule, PF::_cbSpecialLockPriceAndDiscount, PF::_cbSpecialLockDiscount,
                          PF::_cbSpecialLockPrice, PF::_cbSpecial);
  return true;
}

void RuleRows::ApplyPriceDiscountRow(int32_t ruleId, double discountPercent) {
  bool tier = false;
  double threshold = 0;
  double tierPercent = 0;
  if (fCall.quantity > 0) {
    const int32_t decimals = fTiers.vqFieldByName(u"Quantity")->Decimals;
    tier = FindTier(fTiers, kPriceDiscountTier, ruleId,
                    RoundToDecimals(static_cast<int16_t>(decimals), fCall.quantity));
    if (tier) {
      threshold = FieldFloat(fTiers, u"Quantity");
      tierPercent = FieldFloat(fTiers, u"Discount");
    }
  }
  double& discount = fCall.discountPerCent;
  if (!tier || threshold > fCall.quantity) {
    discount = discountPercent;
  } else if (discount <= discountPercent + tierPercent) {
    discount = discountPercent + tierPercent;
  } else {
    discount = discountPercent == 0 ? tierPercent : discountPercent;
  }
}

bool RuleRows::PriceDiscountHit(const TvqTable& rule) {
  const double percent = FieldFloat(rule, u"DiscountPercent");
  ApplyPriceDiscountRow(FieldInteger(rule, u"RecordId"), percent);
  double& discount = fCall.discountPerCent;
  if (!IsNonZeroAmount(discount)) return false;
  switch (FieldInteger(rule, u"UnitPriceType")) {
    case 1:  // mark-up on the cost price, priced by the settlement
      if (discount > percent) discount = percent;
      fCall.markUp = true;
      fCall.result = PF::_cbMarkUpFromCostPrice;
      return true;
    case 2:  // the percent comes off the unit price itself
      fCall.unitPrice = (100 - discount) * fCall.unitPrice / 100;
      fCall.unitPriceWithTax = (100 - discount) * fCall.unitPriceWithTax / 100;
      discount = 0;
      fCall.result = PF::_cbDecrementFromUnitPrice;
      return true;
    default:
      if (!fCall.itemDiscountAllowed) return false;
      fCall.result = LockKind(rule, PF::_cbDiscountLockPriceAndDiscount,
                              PF::_cbDiscountLockDiscount, PF::_cbDiscountLockPrice, PF::_cbDiscount);
      return true;
  }
}

bool SearchStep(TvqTable& rules, const TPriceRuleStep& step, const TPriceRuleKeys& keys,
                TSalesPriceCall& call, RuleRows& rows, bool special) {
  RangeScope cancelled(rules);
  rules.SetIndexNumber(step.index);
  const Variant first = Variant::Str(keys.ValueOf(step.first));
  const Variant second = Variant::Str(keys.ValueOf(step.second));
  rules.SetRange({first, second, Variant::Integer(call.date)}, {first, second});
  for (rules.First(); !rules.Eof(); rules.Next()) {
    if (FieldInteger(rules, u"CustomerPriceType") != step.customerPriceType ||
        FieldInteger(rules, u"ItemPriceType") != step.itemPriceType) {
      continue;
    }
    // A row that is no hit must not leave its zero price or discount behind.
    const double unitPrice = call.unitPrice;
    const double unitPriceWithTax = call.unitPriceWithTax;
    const double discount = call.discountPerCent;
    if (special ? rows.SpecialPriceHit(rules) : rows.PriceDiscountHit(rules)) return true;
    call.unitPrice = unitPrice;
    call.unitPriceWithTax = unitPriceWithTax;
    call.discountPerCent = discount;
  }
  return false;
}

}  // namespace

bool SearchPriceRules(TvqDefaultDatabase& database, TPriceRuleTable table,
                      const TPriceRuleKeys& keys, TSalesPriceCall& call) {
  const bool special = table == TPriceRuleTable::SpecialPrices;
  TvqTable& rules =
      special ? tables::InSpecialPriceTable(database) : tables::InPriceDiscountTable(database);
  RuleRows rows(database, call);
  const bool discountGroupFirst = database.GetGeCtrlNumber(kDiscountGroupBeforeItemGroup) != 0;
  for (const TPriceRuleStep* step : PriceRuleStepsToSearch(table, discountGroupFirst, keys)) {
    if (SearchStep(rules, *step, keys, call, rows, special)) return true;
  }
  return false;
}

}  // namespace brennic
