/*
 * Stores and checks price discounts and quantity breaks. When creating fields, calculating and
 * looking up, the discount class runs the base step first and then hands itself to the shared
 * price-rule helpers, with kDiscountTexts where texts are needed. Posting and deleting go the
 * other way round: the helper gets the base step as a callback and decides when it runs.
 * Validation gathers failures in one message object and raises them at the end, so a first failure
 * does not stop the later checks.
 */
#include "tables/in/price_rule_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/in/price_rule_sides.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the quantity-break index.
constexpr int32_t kQuantityBreakIndex = 1;

// The ids are matched to the members of TPriceRuleTexts by position: six for customer side and
// coupon, six for the item side, toDateEmpty as the thirteenth, then ten captions. A member added
// or moved there must be moved here too, or the texts shift without a compile error.
const TPriceRuleTexts kDiscountTexts = {
    3029897, 3029898, 3029899, 3029900, 3047567, 3047568, 3029901, 3029902, 3029903,
    3029904, 3029905, 3029906, 3011160, 3029884, 3029885, 3029886, 3030968, 3029887,
    3029888, 3051649, 3052399, 3038585, 3038586};

}  // namespace

// --- price discounts ---

void TTableInPriceDiscount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetPriceRuleViews(*this);
  HideField(Obj()->ExtraGroup());
}

void TTableInPriceDiscount::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddPriceRuleCalcFields(*this, kDiscountTexts);
}

void TTableInPriceDiscount::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  ClearUnusedPriceRuleSide(*this, field);
}

void TTableInPriceDiscount::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  FillPriceRuleCalcFields(*this, kDiscountTexts);
}

void TTableInPriceDiscount::DoLookupFields() {
  TBoundTable::DoLookupFields();
  ReadPriceRuleMemo(*this);
}

void TTableInPriceDiscount::InternalPost() {
  PostPriceRuleWithMemo(*this, [this] { TBoundTable::InternalPost(); });
}

// The memo goes with the row here as with a special price: left behind it would be shown on a
// later row that happens to get the same RecordId.
void TTableInPriceDiscount::InternalDelete() {
  DeletePriceRule(*this, static_cast<int32_t>(TComboBox_InTypeOfQuantityDiscount::_cbInPriceDiscount),
                  [this] { TBoundTable::InternalDelete(); });
}

void TTableInPriceDiscount::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  InPriceDiscountObject* obj = Obj();
  TValidationMessages messages(*this);
  TvqField* focus = CheckPriceRuleCustomerSide(*this, messages, kDiscountTexts);
  CheckPriceRuleItemSide(*this, messages, kDiscountTexts);
  const double percent = obj->DiscountPercent()->GetAsFloat();
  // A negative percentage fails for every unit price type, one above 100 only when UnitPriceType
  // is not 1: 120 passes with 1 and fails with 2, while exactly 100 passes with both.
  if (percent < 0) {
    messages.Fail(u"Afsláttarprósenta má ekki vera negatíf.", 3011159, obj->DiscountPercent());
  } else if (percent > 100 && obj->UnitPriceType()->GetAsInteger() != 1) {
    messages.Fail(u"Afsláttarprósenta má ekki vera stærri en 100.", 3029908,
                  obj->DiscountPercent());
  }
  if (obj->ToDate()->GetAsInteger() == 0) {
    messages.Fail(u"Gildir til dagsetningu má ekki vanta.", kDiscountTexts.toDateEmpty,
                  obj->ToDate());
  }
  messages.RaiseIfAnyOn(focus);
}

// --- quantity breaks ---

void TTableInQuantityDiscount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // With no database, or one of another kind, the cast gives null and the field keeps the decimals
  // it has.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    company->SetQuantityDecimals(Obj()->Quantity());
  }
}

void TTableInQuantityDiscount::Validate(StringList*) {
  InQuantityDiscountObject* obj = Obj();
  TvqTable& breaks = tables::InQuantityDiscountTable(DefaultDatabase(*this));
  breaks.SetIndexNumber(kQuantityBreakIndex);
  // With quantity 10 stored for the rule as record 5, a new row with 10 finds record 5 and fails,
  // while record 5 posted again passes.
  const bool found =
      breaks.Findkey({Variant::Integer(obj->TypeOfQuantityDiscount()->GetAsInteger()),
                      Variant::Integer(obj->DiscountSpecialPriceId()->GetAsInteger()),
                      Variant::Double(obj->Quantity()->GetAsFloat())});
  // The row itself, posted again with its quantity, is no second break.
  if (!found || breaks.RecordId()->GetAsInteger() == RecordId()->GetAsInteger()) return;
  TValidationMessages messages(*this);
  messages.Fail(u"Það er nú þegar til færsla með magninu %s", {obj->Quantity()->GetText(true)},
                3043290, obj->Quantity());
  messages.RaiseIfAny();
}

}  // namespace brennic
