// The cascades as data: the step rows and the step orders by name.
#include "companydb/trade/price_rule_cascades.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brennic {
namespace {

using K = TPriceRuleKey;

// Read S8 as: on index 2, search the customer group and then the item, accept rows with
// CustomerPriceType 1 and ItemPriceType 0, and run only when the customer group is filled. The key
// pair has to follow the field order of its index, which is why S6 puts the discount group before
// the customer.
constexpr std::array<TPriceRuleStep, 12> kSpecialPriceSteps = {{
    {u"S1", 1, K::C, K::I, 0, 0, false, false, false},
    {u"S2", 1, K::C, K::All, 0, 0, false, false, false},
    {u"S3", 1, K::All, K::I, 0, 0, false, false, false},
    {u"S4", 3, K::C, K::IG, 0, 1, false, true, false},
    {u"S5", 3, K::All, K::IG, 0, 1, false, true, false},
    {u"S6", 9, K::DG, K::C, 0, 2, false, false, true},
    {u"S7", 9, K::DG, K::All, 0, 2, false, false, true},
    {u"S8", 2, K::CG, K::I, 1, 0, true, false, false},
    {u"S9", 2, K::CG, K::All, 1, 0, true, false, false},
    {u"S10", 4, K::CG, K::IG, 1, 1, true, true, false},
    {u"S11", 10, K::DG, K::CG, 1, 2, true, false, true},
    {u"S12", 1, K::All, K::All, 0, 0, false, false, false},
}};

// Differs from the special-price steps by D11 and D13, which widen the step before them to "*".
// Both keep that step's conditions: D11 still needs an item group and D13 a discount group,
// although neither value is part of its key.
constexpr std::array<TPriceRuleStep, 14> kPriceDiscountSteps = {{
    {u"D1", 1, K::C, K::I, 0, 0, false, false, false},
    {u"D2", 1, K::C, K::All, 0, 0, false, false, false},
    {u"D3", 1, K::All, K::I, 0, 0, false, false, false},
    {u"D4", 3, K::C, K::IG, 0, 1, false, true, false},
    {u"D5", 3, K::All, K::IG, 0, 1, false, true, false},
    {u"D6", 9, K::DG, K::C, 0, 2, false, false, true},
    {u"D7", 9, K::DG, K::All, 0, 2, false, false, true},
    {u"D8", 2, K::CG, K::I, 1, 0, true, false, false},
    {u"D9", 2, K::CG, K::All, 1, 0, true, false, false},
    {u"D10", 4, K::CG, K::IG, 1, 1, true, true, false},
    {u"D11", 4, K::CG, K::All, 1, 1, true, true, false},
    {u"D12", 10, K::DG, K::CG, 1, 2, true, false, true},
    {u"D13", 10, K::All, K::CG, 1, 2, true, false, true},
    {u"D14", 1, K::All, K::All, 0, 0, false, false, false},
}};

using Order = std::span<const std::u16string_view>;

// The sequence here decides the precedence, since the search ends at the first hit; the row order
// of the step table has no effect on it.
constexpr std::u16string_view kSpecialPriceOrder[] = {u"S1", u"S2", u"S3", u"S4",  u"S5",  u"S6",
                                                      u"S7", u"S8", u"S9", u"S10", u"S11", u"S12"};
// Moves S6 and S7 ahead of S4 and S5, and S11 ahead of S10, so a discount group rule is found
// before an item group rule of the same customer level.
constexpr std::u16string_view kSpecialPriceDiscountGroupFirst[] = {
    u"S1", u"S2", u"S3", u"S6", u"S7", u"S4", u"S5", u"S8", u"S9", u"S11", u"S10", u"S12"};
constexpr std::u16string_view kPriceDiscountOrder[] = {u"D1", u"D2",  u"D3",  u"D4",  u"D5",
                                                       u"D6", u"D7",  u"D8",  u"D9",  u"D10",
                                                       u"D11", u"D12", u"D13", u"D14"};
// D9, the customer group's rules for all items, has no place in this order.
constexpr std::u16string_view kPriceDiscountDiscountGroupFirst[] = {
    u"D1", u"D2", u"D3", u"D6", u"D7", u"D4", u"D5", u"D8", u"D12", u"D13", u"D10", u"D11", u"D14"};

// The reference points into one of the constant step tables and so stays valid for the whole run.
// A name in an order that has no row in its table throws instead of being skipped silently.
const TPriceRuleStep& StepNamed(std::span<const TPriceRuleStep> steps, std::u16string_view name) {
  for (const TPriceRuleStep& step : steps) {
    if (name == step.name) return step;
  }
  throw std::logic_error("price rule step missing from its cascade");
}

// Looks at the three group values only; an empty customer or item drops no step. Without a
// customer group S8 to S11 fall away, and S12 needs no group, so it is kept whatever the keys
// hold.
bool KeysPresent(const TPriceRuleStep& step, const TPriceRuleKeys& keys) {
  if (step.needsCustomerGroup && keys.customerGroup.empty()) return false;
  if (step.needsItemGroup && keys.itemGroup.empty()) return false;
  return !(step.needsDiscountGroup && keys.discountGroup.empty());
}

}  // namespace

String TPriceRuleKeys::ValueOf(TPriceRuleKey key) const {
  switch (key) {
    case K::C:
      return customer;
    case K::CG:
      return customerGroup;
    case K::I:
      return item;
    case K::IG:
      return itemGroup;
    case K::DG:
      return discountGroup;
    case K::All:
      break;
  }
  // Reached by All. The customer and item values are returned as they are, even when empty; they
  // don't turn into "*".
  return u"*";
}

// The pointers refer to the constant tables, so the caller frees nothing and may keep them. The
// result is never empty, because both cascades contain steps without conditions.
std::vector<const TPriceRuleStep*> PriceRuleStepsToSearch(TPriceRuleTable table,
                                                          bool discountGroupFirst,
                                                          const TPriceRuleKeys& keys) {
  const bool special = table == TPriceRuleTable::SpecialPrices;
  const std::span<const TPriceRuleStep> steps =
      special ? std::span<const TPriceRuleStep>(kSpecialPriceSteps)
              : std::span<const TPriceRuleStep>(kPriceDiscountSteps);
  // The four orders differ in length; the span type lets one loop below walk whichever is chosen.
  const Order order = special ? (discountGroupFirst ? Order(kSpecialPriceDiscountGroupFirst)
                                                    : Order(kSpecialPriceOrder))
                              : (discountGroupFirst ? Order(kPriceDiscountDiscountGroupFirst)
                                                    : Order(kPriceDiscountOrder));
  std::vector<const TPriceRuleStep*> result;
  for (std::u16string_view name : order) {
    const TPriceRuleStep& step = StepNamed(steps, name);
    if (KeysPresent(step, keys)) result.push_back(&step);
  }
  return result;
}

}  // namespace brennic
