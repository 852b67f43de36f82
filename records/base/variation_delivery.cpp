// The quantity bookkeeping of the delivery processes on a line's variations: before a delivery
// the delivered quantities join the ordered ones, after it what is left stays ordered.
#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "records/base/base_variation_table.h"

namespace brennic {
namespace {

constexpr int32_t kCtrlPoTransfer = 17433;
constexpr int32_t kCtrlPoDeliveredQuantityZeroOnPoOrder = 17436;

// Hands each item over by reference, so change alters the collection itself.
template <class Change>
void ForEachItem(TVariationCollection& variations, Change change) {
  for (int32_t i = 0; i < variations.Count(); ++i) change(variations.GetVariationItems(i));
}

}  // namespace

void TBaseVariationTable::DeliverVariation(const TVariationCollection* addedVariations) {
  if (!VariationsActive()) return;
  TVariationCollection& variations = Variations();
  // Added before the loop below so that it covers them too: an added item with 3 delivered goes in
  // with 0 ordered and ends as 3 ordered, 0 delivered.
  if (addedVariations) {
    for (int32_t i = 0; i < addedVariations->Count(); ++i) {
      const TVariationItem& item = addedVariations->GetVariationItems(i);
      variations.AddVariationItem(item.SubGroup1, item.SubGroup2, 0, item.QuantityDelivered,
                                  item.InventOnHand, false);
    }
  }
  ForEachItem(variations, [](TVariationItem& item) {
    // The sum must come before the reset: 10 ordered and 4 delivered become 14 and 0.
    item.Quantity += item.QuantityDelivered;
    item.QuantityDelivered = 0;
  });
}

void TBaseVariationTable::AfterDeliverVariation() {
  if (!VariationsActive()) return;
  ForEachItem(Variations(), [](TVariationItem& item) {
    // 10 ordered and 4 delivered leave 6, and the next delivery is proposed as those same 6.
    item.Quantity -= item.QuantityDelivered;
    item.QuantityDelivered = item.Quantity;
  });
  // Only lines under this head table go on to the settings. From 6 and 6, setting 1 gives 6 and 0
  // or leaves 6 and 6, setting 2 gives 0 and 0, and other values change nothing.
  if (MasterVariationTableId() != IDTABLEPOHEAD) return;
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  switch (database.GetGeCtrlNumber(kCtrlPoTransfer)) {
    case 1: {
      const bool zeroOnOrder = database.GetGeCtrlNumber(kCtrlPoDeliveredQuantityZeroOnPoOrder) != 0;
      ForEachItem(Variations(), [zeroOnOrder](TVariationItem& item) {
        item.QuantityDelivered = zeroOnOrder ? 0 : item.Quantity;
      });
      return;
    }
    case 2:
      ForEachItem(Variations(), [](TVariationItem& item) {
        item.Quantity = 0;
        item.QuantityDelivered = 0;
      });
      return;
    default:
      return;
  }
}

void TBaseVariationTable::PostedDeliverVariation(const TVariationCollection* setVariations) {
  if (!VariationsActive()) return;
  Variations().AssignVariationCollection(setVariations);
  // What was delivered becomes the whole quantity: 10 ordered and 4 delivered end as 4 and 4, with
  // no remainder kept.
  ForEachItem(Variations(), [](TVariationItem& item) { item.Quantity = item.QuantityDelivered; });
}

}  // namespace brennic
