// The batches a quantity of an item is taken from: one item per item code, batch number and
// expiry date (codes compare as Icelandic text, case ignored).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct TBatchBreakDownItem {
  String ItemCode;
  String BatchNumber;
  int32_t ExpiryDate = 0;  // packed date
  double Quantity = 0;
};

class TBatchBreakDownList {
 public:
  int Count() const { return static_cast<int>(fItems.size()); }
  // The first item of the key; null when none.
  TBatchBreakDownItem* GetBatchBreakDownItem(const String& itemCode, const String& batchNumber,
                                             int32_t expiryDate) const;
  // Throws EListError outside 0..Count()-1.
  TBatchBreakDownItem& GetBatchBreakDownItem(int index) const;
  void SetBatchBreakDownItem(int index, const TBatchBreakDownItem& item);
  // Adds the quantity to the item of the key (which takes the key as written here), or appends a
  // new one; returns it.
  TBatchBreakDownItem& AddBatchBreakDownItem(const String& itemCode, const String& batchNumber,
                                             int32_t expiryDate, double quantity);

 private:
  std::vector<std::unique_ptr<TBatchBreakDownItem>> fItems;
};

}  // namespace brennic
