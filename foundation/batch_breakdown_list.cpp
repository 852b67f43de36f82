/*
 * Keeps batch quantities merged by key: AddBatchBreakDownItem looks the key up with a linear
 * search and either adds to the item found or appends one.
 */
#include "foundation/batch_breakdown_list.h"

#include "foundation/icelandic_collation.h"
#include "foundation/list_error.h"

namespace brennic {

TBatchBreakDownItem* TBatchBreakDownList::GetBatchBreakDownItem(const String& itemCode,
                                                                const String& batchNumber,
                                                                int32_t expiryDate) const {
  for (const auto& item : fItems) {
    if (CompareTextIcelandic(item->ItemCode, itemCode) == 0 &&
        CompareTextIcelandic(item->BatchNumber, batchNumber) == 0 &&
        item->ExpiryDate == expiryDate) {
      return item.get();
    }
  }
  return nullptr;
}

TBatchBreakDownItem& TBatchBreakDownList::GetBatchBreakDownItem(int index) const {
  CheckListIndex(index, Count());
  return *fItems[static_cast<size_t>(index)];
}

void TBatchBreakDownList::SetBatchBreakDownItem(int index, const TBatchBreakDownItem& item) {
  // Overwrites the whole item in place, key included, without looking for another item of that
  // key; the index check is the getter's.
  GetBatchBreakDownItem(index) = item;
}

TBatchBreakDownItem& TBatchBreakDownList::AddBatchBreakDownItem(const String& itemCode,
                                                                const String& batchNumber,
                                                                int32_t expiryDate,
                                                                double quantity) {
  TBatchBreakDownItem* item = GetBatchBreakDownItem(itemCode, batchNumber, expiryDate);
  if (item == nullptr) {
    // Each item has its own heap object, so references returned earlier stay valid when the vector
    // grows.
    fItems.push_back(std::make_unique<TBatchBreakDownItem>());
    item = fItems.back().get();
  }
  item->ItemCode = itemCode;
  item->BatchNumber = batchNumber;
  item->ExpiryDate = expiryDate;
  // A new item starts at 0, so adding 5 and then 3 for one key gives 8.
  item->Quantity += quantity;
  return *item;
}

}  // namespace brennic
