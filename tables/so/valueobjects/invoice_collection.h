// The owning collections of the invoice value objects: a collection owns its items and frees them
// with itself, an item belongs to at most one collection and knows it, freeing an item (Delete)
// moves the items behind it up one place, and Add makes a new, empty item of the item class.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TInvoiceCollectionBase;

class TInvoiceCollectionItem {
 public:
  TInvoiceCollectionItem() = default;
  TInvoiceCollectionItem(const TInvoiceCollectionItem&) = delete;
  TInvoiceCollectionItem& operator=(const TInvoiceCollectionItem&) = delete;
  virtual ~TInvoiceCollectionItem() = default;

  // The collection that owns the item; null for an item that stands alone.
  TInvoiceCollectionBase* Collection() const { return fCollection; }

 private:
  friend class TInvoiceCollectionBase;
  TInvoiceCollectionBase* fCollection = nullptr;
};

class TInvoiceCollectionBase {
 public:
  TInvoiceCollectionBase() = default;
  TInvoiceCollectionBase(const TInvoiceCollectionBase&) = delete;
  TInvoiceCollectionBase& operator=(const TInvoiceCollectionBase&) = delete;
  virtual ~TInvoiceCollectionBase() = default;

  int Count() const { return static_cast<int>(fItems.size()); }
  // -1 when the item is not one of this collection's.
  int IndexOf(const TInvoiceCollectionItem* item) const;
  // Frees the item at index (EListError outside the collection).
  void Delete(int index);
  void Clear() { fItems.clear(); }

 protected:
  TInvoiceCollectionItem& At(int index) const;
  TInvoiceCollectionItem& Append(std::unique_ptr<TInvoiceCollectionItem> item);
  // item takes the place of the item at index, which is freed. item is either a member of a
  // collection, which gives it up, or stands alone and passes to this collection; a null item is
  // refused with "<itemName> is not assigned". The item already at index changes nothing, and one
  // held at another index is refused; every refusal comes before anything changes.
  void Place(int index, TInvoiceCollectionItem* item, const String& itemName);

 private:
  std::vector<std::unique_ptr<TInvoiceCollectionItem>> fItems;
};

template <class Item>
class TInvoiceCollection : public TInvoiceCollectionBase {
 public:
  Item& Add() { return static_cast<Item&>(Append(std::make_unique<Item>())); }
  // EListError outside the collection.
  Item& Items(int index) const { return static_cast<Item&>(At(index)); }
  // item takes the place of the item at index (see Place).
  void Replace(int index, Item* item, const String& itemName) { Place(index, item, itemName); }
};

}  // namespace brennic
