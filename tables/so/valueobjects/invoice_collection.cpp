/*
 * Passes ownership of items between collections while each item's fCollection names its holder.
 * Append and Place set that pointer when they take an item in, and Place reads it to tell a member
 * from an item that stands alone. Methods that take an index check it before they touch the list.
 */
#include "tables/so/valueobjects/invoice_collection.h"

#include "foundation/list_error.h"
#include "platform/exception.h"
#include "platform/format.h"

namespace brennic {

int TInvoiceCollectionBase::IndexOf(const TInvoiceCollectionItem* item) const {
  for (size_t i = 0; i < fItems.size(); ++i) {
    if (fItems[i].get() == item) return static_cast<int>(i);
  }
  return -1;
}

void TInvoiceCollectionBase::Delete(int index) {
  CheckListIndex(index, Count());
  fItems.erase(fItems.begin() + index);
}

TInvoiceCollectionItem& TInvoiceCollectionBase::At(int index) const {
  CheckListIndex(index, Count());
  return *fItems[static_cast<size_t>(index)];
}

TInvoiceCollectionItem& TInvoiceCollectionBase::Append(std::unique_ptr<TInvoiceCollectionItem> item) {
  item->fCollection = this;
  fItems.push_back(std::move(item));
  return *fItems.back();
}

void TInvoiceCollectionBase::Place(int index, TInvoiceCollectionItem* item,
                                   const String& itemName) {
  if (item == nullptr) throw Exception(itemName + u" is not assigned");
  CheckListIndex(index, Count());
  if (item->fCollection == this) {
    const int heldAt = IndexOf(item);
    if (heldAt == index) return;
    throw Exception(Format(u"%s is already held at index %d of this collection",
                           {itemName, heldAt}));
  }
  std::unique_ptr<TInvoiceCollectionItem> owned;
  if (TInvoiceCollectionBase* other = item->fCollection; other != nullptr) {
    // The other collection is never this one, so the erase below cannot shift index.
    const auto position = other->fItems.begin() + other->IndexOf(item);
    // The item is moved out first, so that erase removes an empty slot and does not free it.
    owned = std::move(*position);
    other->fItems.erase(position);
  } else {
    // Ownership starts here, so a lone item must have been made with new and have no other owner.
    owned.reset(item);
  }
  owned->fCollection = this;
  fItems[static_cast<size_t>(index)] = std::move(owned);
}

}  // namespace brennic
