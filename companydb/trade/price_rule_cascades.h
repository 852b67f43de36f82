// The key cascades of the special-price and price-discount searches: one row per step, from this
// customer and item down to all customers and all items, and the two orders the company's
// control number 24933 chooses between.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

// Where a step's key value comes from: the customer or item passed in, the customer's group, the
// item's group or discount group, or the literal "*" of a rule for all.
enum class TPriceRuleKey : uint8_t { C, CG, I, IG, DG, All };

struct TPriceRuleStep {
  const char16_t* name;
  int32_t index;
  TPriceRuleKey first;
  TPriceRuleKey second;
  int32_t customerPriceType;
  int32_t itemPriceType;
  // The step runs only when these key values are not empty.
  bool needsCustomerGroup;
  bool needsItemGroup;
  bool needsDiscountGroup;
};

enum class TPriceRuleTable : uint8_t { SpecialPrices, PriceDiscounts };

struct TPriceRuleKeys {
  String customer = {};
  String customerGroup = {};
  String item = {};
  String itemGroup = {};
  String discountGroup = {};

  String ValueOf(TPriceRuleKey key) const;
};

// The steps to search, in order: the order of discountGroupFirst (control number 24933 not 0),
// without the steps whose key values are empty.
std::vector<const TPriceRuleStep*> PriceRuleStepsToSearch(TPriceRuleTable table,
                                                          bool discountGroupFirst,
                                                          const TPriceRuleKeys& keys);

}  // namespace brennic
