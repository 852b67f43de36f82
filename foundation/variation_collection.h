// The variation quantities of a document line: one item per pair of variation codes. Codes
// compare as Icelandic text (case ignored); quantities are amounts.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TVariationCollection;

class TVariationItem {
 public:
  explicit TVariationItem(const TVariationCollection* collection) : fCollection(collection) {}
  TVariationItem(const TVariationItem&) = default;
  // Copies the values; the item stays in its own collection.
  TVariationItem& operator=(const TVariationItem& other);

  String SubGroup1;  // never empty in a collection
  String SubGroup2;
  double Quantity = 0;
  double QuantityDelivered = 0;
  double InventOnHand = 0;
  String BarCode;

  // "SubGroup1[:SubGroup2]".
  String AsText() const;
  // Key text "=" quantity ("A:b=3,0"), the quantity less InventOnHand in a counting collection;
  // empty when that is zero.
  String AsString() const;
  // Empty when nothing is delivered; else "key=q - Afhent:key=q".
  String DeliveredAsString() const;

 private:
  const TVariationCollection* fCollection;
};

class TVariationCollection {
 public:
  bool IsCountingVariation = false;
  String VarGroup;

  int Count() const { return static_cast<int>(fItems.size()); }
  void Clear() { fItems.clear(); }
  // Throws EListError outside 0..Count()-1.
  TVariationItem& GetVariationItems(int index) const;
  void SetVariationItems(int index, const TVariationItem& value);

  // Merges into the item of the same codes (which then takes the codes as written here) or
  // appends one. Throws Exception (message 3045528) for an empty first code, changing nothing.
  TVariationItem* AddVariationItem(const String& subGroup1, const String& subGroup2,
                                   double quantity, double quantityDelivered,
                                   double inventOnHandForInventoryCount,
                                   bool substractInventOnHand);
  // As AddVariationItem, but the quantity replaces the item's and nothing else changes.
  TVariationItem* UpdateVariationItem(const String& subGroup1, const String& subGroup2,
                                      double quantity);
  void AssignVariationCollection(const TVariationCollection* value);
  // Adds the collection's items (nothing for null). The owning form is the "free after" call:
  // the collection is freed afterwards.
  void AddVariationCollection(const TVariationCollection* collection);
  void AddVariationCollection(std::unique_ptr<TVariationCollection> collection) {
    AddVariationCollection(collection.get());
  }

  // Null when there is no such item.
  TVariationItem* GetVariationItem(const String& subGroup1, const String& subGroup2) const;
  TVariationItem* GetVariationItem(const String& subGroup1) const;

  void ChangeVariationItemsSign();
  double CountingSum() const;
  double QuantityDeliverdedSum() const;
  double QuantityFromCountingSum() const;
  double QuantitySum() const;

  // The items' texts joined with "; ", empty texts left out.
  String AsString() const;
  String DeliveredAsString() const;

 private:
  TVariationItem* FindOrAdd(const String& subGroup1, const String& subGroup2);
  std::vector<std::unique_ptr<TVariationItem>> fItems;
};

}  // namespace brennic
