/*
 * Holds the rules shared by tables that set prices or discounts for a customer side and an item
 * side. They work on a plain table by field name, so a table passed in must have the named fields;
 * those looked up as optional may be missing. CustomerPriceType and ItemPriceType tell which field
 * of each side is in use, and the checks, the clearing and the messages follow them. The
 * description is a memo kept outside the row, read into a calculated field and written or deleted
 * in one transaction with its rule.
 */
#include "tables/in/price_rule_sides.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kind and page of a rule's description, and the coupon-code indexes.
constexpr int32_t kRuleMemoKind = 100;
constexpr int32_t kRuleMemoPage = 0;
constexpr int32_t kMemoAction = 0;
constexpr int32_t kMemoSize = 2001;
constexpr int32_t kViewCustomers = 8448;
constexpr int32_t kViewCustomerGroups = 8449;
constexpr int32_t kViewItems = 9216;
constexpr int32_t kViewItemGroups = 9220;
constexpr int32_t kViewDiscountGroups = 9239;
// Each table has its own index by coupon code, so the number must go with the right table in the
// search below.
constexpr int32_t kPriceDiscountCouponIndex = 13;
constexpr int32_t kSpecialPriceCouponIndex = 11;

TvqField* Field(const TvqTable& rule, const char16_t* name) { return rule.vqFieldByName(name); }
String Text(const TvqTable& rule, const char16_t* name) { return Field(rule, name)->GetAsString(); }
// True for "AB*" and for "*" alone, false for an empty code and for a star that is not last.
bool IsPattern(const String& code) { return !code.empty() && code.back() == u'*'; }

// Another row than this one holding the code: any row of the other table, a row of this table
// only under another RecordId (the two tables number their rows apart).
bool CouponCodeUsedElsewhere(TvqTable& rule, const String& code) {
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  const int32_t ownId = rule.RecordId()->GetAsInteger();
  const struct {
    TvqTable* table;
    int32_t index;
  } holders[] = {{&tables::InPriceDiscountTable(company), kPriceDiscountCouponIndex},
                 {&tables::InSpecialPriceTable(company), kSpecialPriceCouponIndex}};
  for (const auto& holder : holders) {
    TvqTable& table = *holder.table;
    // RecordId tells rows apart only within one table. A row with the same id in the other table
    // is another rule and counts as a use.
    const bool ownTable = table.TableID() == rule.TableID();
    table.SetIndexNumber(holder.index);
    if (!table.Findkey({Variant::Str(code)})) continue;
    // Several rows may hold the code, and the first one found may be the rule itself, so the walk
    // goes on through equal codes until another row turns up or the code changes.
    for (; !table.Eof() && Text(table, u"CouponCode") == Text(rule, u"CouponCode"); table.Next()) {
      if (!ownTable || table.RecordId()->GetAsInteger() != ownId) return true;
    }
  }
  return false;
}

}  // namespace

void SetPriceRuleViews(TvqTable& rule) {
  const struct {
    const char16_t* field;
    int32_t view;
  } views[] = {{u"Customer", kViewCustomers},   {u"CustomerGroup", kViewCustomerGroups},
               {u"Item", kViewItems},           {u"ItemGroup", kViewItemGroups},
               {u"DiscountGroupId", kViewDiscountGroups}};
  for (const auto& v : views) rule.vqFieldByName(v.field)->Viewid = v.view;
  // Customer numbers are stored right-justified, which is why the value for all customers must be
  // padded too.
  rule.vqFieldByName(u"Customer")->StringRJust = true;
}

// The star as it looks in a right-justified customer field: with a width of 10 it stands in the
// tenth place. Comparing with a bare "*" would miss it.
String AllCustomersValue(const TvqField& customer) {
  return RightJustified(u"*", RightJustWidth(customer));
}

// Checks the one field that CustomerPriceType puts in use: 0 customer, 1 customer group, 2 coupon
// code. It adds at most one message and returns the field at fault, or null when the side is in
// order. Other types are accepted without a check.
TvqField* CheckPriceRuleCustomerSide(TvqTable& rule, TValidationMessages& messages,
                                     const TPriceRuleTexts& ids) {
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  switch (Field(rule, u"CustomerPriceType")->GetAsInteger()) {
    case 0: {
      TvqField* customer = Field(rule, u"Customer");
      const String number = customer->GetAsString();
      if (number.empty()) {
        messages.Fail(u"Nauðsynlegt að fylla út skuldunaut", ids.customerEmpty, customer);
        return customer;
      }
      // The star for all customers is no customer number, so it is accepted before the register is
      // asked.
      if (number == AllCustomersValue(*customer) || company.CustomerExists(number, false)) break;
      messages.Fail(u"Skuldunauturinn \"%s\" er ekki til", {customer->GetText(true)},
                    ids.customerMissing, customer);
      return customer;
    }
    case 1: {
      TvqField* group = Field(rule, u"CustomerGroup");
      const String code = group->GetAsString();
      if (code.empty()) {
        messages.Fail(u"Nauðsynlegt að fylla út skuldunautaflokk", ids.customerGroupEmpty, group);
        return group;
      }
      // A code ending in a star stands for a range of groups and need not exist as a group itself.
      if (IsPattern(code) || company.CustomerGroupExists(code, false)) break;
      messages.Fail(u"Skuldunautaflokkurinn \"%s\" er ekki til", {code}, ids.customerGroupMissing,
                    group);
      return group;
    }
    case 2: {
      TvqField* coupon = Field(rule, u"CouponCode");
      const String code = coupon->GetAsString();
      if (code.empty()) {
        messages.Fail(u"Nauðsynlegt að fylla út afsláttarkóða", ids.couponEmpty, coupon);
        return coupon;
      }
      // Here an existing code is the error: a coupon code must belong to one rule across both
      // price tables.
      if (!CouponCodeUsedElsewhere(rule, code)) break;
      messages.Fail(u"Afsláttarkóðinn \"%s\" er nú til", {code}, ids.couponUsed, coupon);
      return coupon;
    }
    default:
      break;
  }
  return nullptr;
}

// Works like the customer check, but types 0 to 2 share one path driven by a table. The position
// in the table is the ItemPriceType, so the order of its entries must not change.
TvqField* CheckPriceRuleItemSide(TvqTable& rule, TValidationMessages& messages,
                                 const TPriceRuleTexts& ids) {
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  const struct {
    const char16_t* field;
    const char16_t* emptyText;
    int32_t emptyId;
    const char16_t* missingText;
    int32_t missingId;
    bool patterns;
    // Points to the company's check for this kind of code, so that the shared path below can call
    // the right one.
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
  } sides[] = {
      {u"Item", u"Nauðsynlegt að fylla út vörunúmer", ids.itemEmpty,
       u"Vörunúmerið \"%s\" er ekki til", ids.itemMissing, false,
       &TvqDefaultDatabase::ItemCodeExists},
      {u"ItemGroup", u"Nauðsynlegt að fylla út vöruflokk", ids.itemGroupEmpty,
       u"Vöruflokkurinn \"%s\" er ekki til", ids.itemGroupMissing, true,
       &TvqDefaultDatabase::ItemGroupExists},
      {u"DiscountGroupId", u"Nauðsynlegt að fylla út afsláttarflokk", ids.discountGroupEmpty,
       u"Afsláttarflokkurinn \"%s\" er ekki til", ids.discountGroupMissing, true,
       &TvqDefaultDatabase::DiscountGroupExists},
  };
  const int32_t type = Field(rule, u"ItemPriceType")->GetAsInteger();
  if (type == 3) {
    TvqField* extra = rule.vqFieldByName(u"ExtraGroup", true);
    // Not every rule table has this field. Where it is missing, type 3 passes without a check.
    if (extra == nullptr || !extra->GetAsString().empty()) return nullptr;
    messages.Fail(u"Nauðsynlegt er að fylla út %s", {extra->DisplayLabel()}, 3047569, extra);
    return extra;
  }
  // Guards the array access below; a type outside 0 to 2 has no entry and is accepted.
  if (type < 0 || type > 2) return nullptr;
  const auto& side = sides[type];
  TvqField* field = Field(rule, side.field);
  const String code = field->GetAsString();
  if (code.empty()) {
    messages.Fail(side.emptyText, side.emptyId, field);
    return field;
  }
  // For an item only "*" alone stands for more than one. "AB*" is looked up as an ordinary item
  // code, whereas for the two kinds of group it passes as a pattern.
  const bool all = type == 0 && code == u"*";
  if (all || (side.patterns && IsPattern(code)) || (company.*side.exists)(code, false)) {
    return nullptr;
  }
  messages.Fail(side.missingText, {code}, side.missingId, field);
  return field;
}

// Meant to be called for any changed field; it acts on the two type fields and ignores the rest.
// It empties the fields the new type does not use, so that no old code stays behind in a field the
// checks no longer look at.
void ClearUnusedPriceRuleSide(TvqTable& rule, TvqField& changed) {
  const bool customerSide = changed.FieldName() == u"CustomerPriceType";
  if (!customerSide && changed.FieldName() != u"ItemPriceType") return;
  const int32_t type = changed.GetAsInteger();
  auto clear = [&](std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) Field(rule, name)->Clear();
  };
  if (customerSide) {
    // Type 2 clears nothing on this side, and the coupon code is not cleared by any type.
    if (type == 0) clear({u"CustomerGroup"});
    if (type == 1) clear({u"Customer"});
  } else {
    // Type 3 has no line here, so switching to it keeps the item and group codes.
    if (type == 0) clear({u"ItemGroup", u"DiscountGroupId"});
    if (type == 1) clear({u"Item", u"DiscountGroupId"});
    if (type == 2) clear({u"Item", u"ItemGroup"});
  }
}

// Adds the fields that FillPriceRuleCalcFields and ReadPriceRuleMemo fill. The names must match
// theirs, because a field not found there is passed over silently.
void AddPriceRuleCalcFields(TvqTable& rule, const TPriceRuleTexts& ids) {
  auto add = [&](const char16_t* name, const char16_t* caption, int32_t id, TFieldType type,
                 int32_t size) {
    rule.AddLookupField(name, FormatCatalogMessage(caption, {}, id), type, size, nullptr, false, 0,
                        0);
  };
  add(u"CustomerName", u"Nafn skuldunauts", ids.customerName, ftString, 31);
  add(u"CustomerGroupName", u"Nafn skuldunautaflokks", ids.customerGroupName, ftString, 31);
  add(u"ItemDescription", u"Vörulýsing", ids.itemDescription, ftString, 41);
  add(u"ItemDescription2", u"Vörulýsing 2", ids.itemDescription2, ftString, 41);
  add(u"ItemGroupDescription", u"Nafn vöruflokks", ids.itemGroupName, ftString, 31);
  add(u"DiscountGroupDescription", u"Nafn afsláttarflokks", ids.discountGroupName, ftString, 31);
  add(u"Expired", u"Útrunnin", ids.expired, ftBoolean, 1);
  add(u"Memo", u"Lýsing", ids.memo, ftString, kMemoSize);
}

// Each value is read only for an active field: a rule table read for pricing opens no register.
void FillPriceRuleCalcFields(TvqTable& rule, const TPriceRuleTexts& ids) {
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  TvqField* customer = Field(rule, u"Customer");
  const String item = Text(rule, u"Item");
  // Takes the value as a function and calls it after the field has proved present and active;
  // passing a finished value would do the lookup regardless.
  auto fill = [&](const char16_t* name, auto&& value) {
    TvqField* field = rule.vqFieldByName(name, true);
    if (field != nullptr && field->Active()) field->SetAsString(value());
  };
  fill(u"CustomerName", [&] {
    // The star has no customer row, so it gets a fixed text instead of a name. The item
    // description below does the same for "*".
    return customer->GetAsString() == AllCustomersValue(*customer)
               ? FormatCatalogMessage(u"Allir skuldunautar", {}, ids.allCustomers)
               : company.CustomerName(customer->GetAsString());
  });
  fill(u"CustomerGroupName", [&] { return company.CustomerGroupName(Text(rule, u"CustomerGroup")); });
  fill(u"ItemDescription", [&] {
    return item == u"*" ? FormatCatalogMessage(u"Öll vörunúmer", {}, ids.allItems)
                        : company.ItemDescription(item);
  });
  fill(u"ItemDescription2", [&] { return company.ItemDescription2(item); });
  fill(u"ItemGroupDescription", [&] { return company.ItemGroupName(Text(rule, u"ItemGroup")); });
  fill(u"DiscountGroupDescription",
       [&] { return company.DiscountGroupName(Text(rule, u"DiscountGroupId")); });
  TvqField* expired = rule.vqFieldByName(u"Expired", true);
  if (expired != nullptr && expired->Active()) {
    // The last day still counts: a rule with today as ToDate is not expired until tomorrow. Today
    // is taken in UTC, not local time.
    expired->SetAsBoolean(Field(rule, u"ToDate")->GetAsDate() < UtcTodayRec());
  }
}

void ReadPriceRuleMemo(TvqTable& rule) {
  TvqField* memo = rule.vqFieldByName(u"Memo", true);
  if (memo == nullptr || !memo->Active()) return;
  memo->SetAsString(DefaultDatabase(rule).GetGeMemo(
      rule.TableID(), rule.RecordId()->GetAsInteger(), kRuleMemoKind, kRuleMemoPage));
  // Setting the text marks the field as modified. Without clearing that, the next post would write
  // the memo back though nobody changed it.
  memo->SetModified(false);
}

// Stores a rule through the caller's post function and then its memo if the text was edited.
void PostPriceRuleWithMemo(TvqTable& rule, const std::function<void()>& post) {
  TvqField* memo = rule.vqFieldByName(u"Memo", true);
  const bool changed = memo != nullptr && memo->Modified();
  // The text is taken before the post, which may reload the calculated fields. RecordId is read
  // after it, since a new rule may get its id there.
  const String text = changed ? memo->GetAsString() : String();
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  // The row and its memo are one change: a failing memo write must not leave the row alone.
  RunInTransaction(*rule.Database(), [&] {
    post();
    if (!changed) return;
    company.InsertUpdateGeMemo(rule.TableID(), rule.RecordId()->GetAsInteger(), kRuleMemoKind,
                               kRuleMemoPage, text, kMemoAction, rule.Database());
  });
}

// Removes the quantity discounts and memos that hang on the rule, then the rule itself, all in one
// transaction. The caller's quantityType tells whose quantity discounts they are, since RecordId
// alone is not unique across the rule tables.
void DeletePriceRule(TvqTable& rule, int32_t quantityType, const std::function<void()>& remove) {
  TvqDefaultDatabase& company = DefaultDatabase(rule);
  // Read before anything is removed, as the current row is gone after remove().
  const int32_t recordId = rule.RecordId()->GetAsInteger();
  RunInTransaction(*rule.Database(), [&] {
    company.DeleteInPriceQuantityDiscountRelatedRecords(quantityType, recordId);
    company.DeleteGeMemo(rule.TableID(), recordId, rule.Database(), inventory::kAllMemos,
                         inventory::kAllMemos);
    remove();
  });
}

}  // namespace brennic
