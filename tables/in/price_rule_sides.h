// What price discounts and special prices share: the checks of the customer side and the item
// side, the clearing of the side a price type leaves unused, the shown names and the memo. Both
// record definitions name these fields alike, so the helpers work on the fields by name.
#pragma once

#include <cstdint>
#include <functional>

#include "db/table/table.h"

namespace brennic {

class TValidationMessages;

// The catalogue ids of one rule table's texts; the texts themselves are the same.
struct TPriceRuleTexts {
  int32_t customerEmpty, customerMissing, customerGroupEmpty, customerGroupMissing;
  int32_t couponEmpty, couponUsed;
  int32_t itemEmpty, itemMissing, itemGroupEmpty, itemGroupMissing, discountGroupEmpty,
      discountGroupMissing;
  int32_t toDateEmpty;
  // Captions of the shown fields and the names of "all".
  int32_t customerName, customerGroupName, itemDescription, itemDescription2, itemGroupName,
      discountGroupName, expired, memo, allCustomers, allItems;
};

// The look-up views of the codes; the customer is kept right-justified.
void SetPriceRuleViews(TvqTable& rule);

// "*" right-aligned as the customer field stores it: every customer.
String AllCustomersValue(const TvqField& customer);

// The customer side's failing field, null when it passed. A coupon code counts as used when a
// row of the other rule table has it, or another row of this one.
TvqField* CheckPriceRuleCustomerSide(TvqTable& rule, TValidationMessages& messages,
                                     const TPriceRuleTexts& ids);
// The item side (type 3, the extra group, only where the rule table has one).
TvqField* CheckPriceRuleItemSide(TvqTable& rule, TValidationMessages& messages,
                                 const TPriceRuleTexts& ids);

// After CustomerPriceType or ItemPriceType changed: clears the codes the new type does not use.
void ClearUnusedPriceRuleSide(TvqTable& rule, TvqField& changed);

void AddPriceRuleCalcFields(TvqTable& rule, const TPriceRuleTexts& ids);
void FillPriceRuleCalcFields(TvqTable& rule, const TPriceRuleTexts& ids);

// The memo of the row into an active Memo field.
void ReadPriceRuleMemo(TvqTable& rule);
// Posts through post and then stores a changed memo under the row's RecordId.
void PostPriceRuleWithMemo(TvqTable& rule, const std::function<void()>& post);
// In one transaction: the row's quantity breaks of quantityType, its memo lines, then the row
// through remove.
void DeletePriceRule(TvqTable& rule, int32_t quantityType, const std::function<void()>& remove);

}  // namespace brennic
