/*
 * Keeps quantities in a list of items keyed by a pair of codes and turns them into sums and
 * display texts. Adding and updating both go through FindOrAdd, which reuses an item whose codes
 * compare equal and appends one otherwise; merging and assigning whole collections build on
 * AddVariationItem. IsCountingVariation is read by the items through their back pointer and by
 * QuantitySum, so texts and totals subtract the stock on hand under the same condition. Lookups
 * run through the list from the front, and new items go to the end.
 */
#include "foundation/variation_collection.h"

#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/list_error.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// One decimal, sign trailing, no blanks: 3 -> "3,0", -2.5 -> "2,5-".
String QuantityText(double x) {
  return RemoveChar(FromAnsi(FormatFloatText(1, true, false, x)), u' ');
}

bool SameCode(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The separator is written only when the result already holds something, so "", "A=1,0", "",
// "B=2,0" gives "A=1,0; B=2,0" with nothing stray at either end.
String JoinNonEmpty(const std::vector<String>& parts) {
  String joined;
  for (const String& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += u"; ";
    joined += part;
  }
  return joined;
}

}  // namespace

// The back pointer is not assigned. The copy constructor does copy it, so a copied item still
// formats by the flag of the collection it came from and must not outlive that collection.
TVariationItem& TVariationItem::operator=(const TVariationItem& other) {
  SubGroup1 = other.SubGroup1;
  SubGroup2 = other.SubGroup2;
  Quantity = other.Quantity;
  QuantityDelivered = other.QuantityDelivered;
  InventOnHand = other.InventOnHand;
  BarCode = other.BarCode;
  return *this;
}

String TVariationItem::AsText() const {
  return SubGroup2.empty() ? SubGroup1 : SubGroup1 + u":" + SubGroup2;
}

String TVariationItem::AsString() const {
  // An item without a collection is treated as not counting. With Quantity 10 and InventOnHand 7,
  // key "A:b" prints "A:b=3,0" when counting and "A:b=10,0" otherwise.
  const bool counting = fCollection != nullptr && fCollection->IsCountingVariation;
  const double effective = counting ? Quantity - InventOnHand : Quantity;
  if (IsZeroAmount(effective)) return String();
  return AsText() + u"=" + QuantityText(effective);
}

String TVariationItem::DeliveredAsString() const {
  if (IsZeroAmount(QuantityDelivered)) return String();
  const String text = AsText() + u"=" + QuantityText(QuantityDelivered);
  return text + u" - " + FormatCatalogMessage(u"Afhent:%s", {text}, 3033335);
}

TVariationItem& TVariationCollection::GetVariationItems(int index) const {
  // The check must come first: the vector access below is unchecked, and the cast would turn -1
  // into a huge index.
  CheckListIndex(index, Count());
  return *fItems[static_cast<size_t>(index)];
}

void TVariationCollection::SetVariationItems(int index, const TVariationItem& value) {
  // Assigns into the existing object, so pointers to the item handed out earlier stay valid.
  GetVariationItems(index) = value;
}

TVariationItem* TVariationCollection::FindOrAdd(const String& subGroup1, const String& subGroup2) {
  if (subGroup1.empty()) {
    throw Exception(FormatCatalogMessage(
        u"Afbrigði 1 má ekki vera tómt. Sjá MiscCons.TVariationCollection.AddVariationItem", {},
        3045528));
  }
  TVariationItem* item = GetVariationItem(subGroup1, subGroup2);
  if (item == nullptr) {
    // The vector holds pointers, so its growth does not move the items; a returned item pointer
    // stays good until Clear or the end of the collection.
    fItems.push_back(std::make_unique<TVariationItem>(this));
    item = fItems.back().get();
  }
  item->SubGroup1 = subGroup1;
  item->SubGroup2 = subGroup2;
  return item;
}

TVariationItem* TVariationCollection::AddVariationItem(const String& subGroup1,
                                                       const String& subGroup2, double quantity,
                                                       double quantityDelivered,
                                                       double inventOnHandForInventoryCount,
                                                       bool substractInventOnHand) {
  TVariationItem* item = FindOrAdd(subGroup1, subGroup2);
  item->Quantity += quantity;
  item->QuantityDelivered += quantityDelivered;
  // The quantities add up over calls, but the stock on hand is replaced unless it is to be
  // subtracted. Two calls with quantities 2 and 3 and stock 10 on a new item leave Quantity 5 and
  // InventOnHand 10; with subtraction they leave InventOnHand -20.
  item->InventOnHand = substractInventOnHand ? item->InventOnHand - inventOnHandForInventoryCount
                                             : inventOnHandForInventoryCount;
  return item;
}

TVariationItem* TVariationCollection::UpdateVariationItem(const String& subGroup1,
                                                          const String& subGroup2,
                                                          double quantity) {
  TVariationItem* item = FindOrAdd(subGroup1, subGroup2);
  item->Quantity = quantity;
  return item;
}

void TVariationCollection::AssignVariationCollection(const TVariationCollection* value) {
  // Without this return, Clear would empty the source before it is read. A null value does get
  // past it and leaves the collection empty.
  if (value == this) return;
  // Only the items are replaced; IsCountingVariation and VarGroup keep their values.
  Clear();
  AddVariationCollection(value);
}

void TVariationCollection::AddVariationCollection(const TVariationCollection* collection) {
  if (collection == nullptr) return;
  const int count = collection->Count();  // the collection may be this one
  for (int i = 0; i < count; ++i) {
    // A copy, because when a collection is added to itself AddVariationItem writes to the very
    // item being read. In that case the quantities double and InventOnHand stays as it was.
    const TVariationItem item = collection->GetVariationItems(i);
    AddVariationItem(item.SubGroup1, item.SubGroup2, item.Quantity, item.QuantityDelivered,
                     item.InventOnHand, false);
  }
}

TVariationItem* TVariationCollection::GetVariationItem(const String& subGroup1,
                                                       const String& subGroup2) const {
  for (const auto& item : fItems) {
    if (SameCode(item->SubGroup1, subGroup1) && SameCode(item->SubGroup2, subGroup2)) {
      return item.get();
    }
  }
  return nullptr;
}

// Returns the first item in list order with this first code, whatever its second code is.
TVariationItem* TVariationCollection::GetVariationItem(const String& subGroup1) const {
  for (const auto& item : fItems) {
    if (SameCode(item->SubGroup1, subGroup1)) return item.get();
  }
  return nullptr;
}

// InventOnHand is left as it is; a second call restores the quantities.
void TVariationCollection::ChangeVariationItemsSign() {
  for (const auto& item : fItems) {
    item->Quantity = -item->Quantity;
    item->QuantityDelivered = -item->QuantityDelivered;
  }
}

double TVariationCollection::CountingSum() const {
  double sum = 0;
  for (const auto& item : fItems) sum += item->Quantity;
  return sum;
}

double TVariationCollection::QuantityDeliverdedSum() const {
  double sum = 0;
  for (const auto& item : fItems) sum += item->QuantityDelivered;
  return sum;
}

double TVariationCollection::QuantityFromCountingSum() const {
  double sum = 0;
  // Items may offset each other: 10 counted with 7 on hand and 4 counted with 5 on hand give 3 +
  // -1 = 2.
  for (const auto& item : fItems) sum += item->Quantity - item->InventOnHand;
  return sum;
}

double TVariationCollection::QuantitySum() const {
  return IsCountingVariation ? QuantityFromCountingSum() : CountingSum();
}

String TVariationCollection::AsString() const {
  std::vector<String> parts;
  // An item whose effective quantity is zero yields an empty text here, which JoinNonEmpty then
  // drops.
  for (const auto& item : fItems) parts.push_back(item->AsString());
  return JoinNonEmpty(parts);
}

String TVariationCollection::DeliveredAsString() const {
  std::vector<String> parts;
  for (const auto& item : fItems) {
    if (!IsZeroAmount(item->QuantityDelivered)) {
      // Builds the short "key=q" form itself, since the item's own DeliveredAsString would append
      // the "Afhent" part to each entry.
      parts.push_back(item->AsText() + u"=" + QuantityText(item->QuantityDelivered));
    }
  }
  return JoinNonEmpty(parts);
}

}  // namespace brennic
