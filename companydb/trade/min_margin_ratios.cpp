// The lowest margin ratio a sales person may sell an item at.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// PERSISTENT: the minimum margins by sales person and item, item group or discount group.
constexpr int32_t kByItem = 1, kByItemGroup = 2, kByDiscountGroup = 3;

struct MarginStep {
  int32_t index;
  String key;
};

}  // namespace

double TvqDefaultDatabase::SOGetMinMarginRatio(const String& salesPerson, const String& itemCode,
                                               int32_t salesDate, double marginRatio,
                                               bool& showError) {
  showError = false;
  if (!ItemCodeExists(itemCode, false)) return marginRatio;
  const TvqTable& items = tables::InItemsTable(*this);
  const MarginStep steps[] = {{kByItem, itemCode},
                              {kByItemGroup, lookups::FieldText(items, u"Group")},
                              {kByDiscountGroup, lookups::FieldText(items, u"DiscountGroupId")}};
  TvqTable& margins = tables::SOMinMarginRatioTable(*this);
  // The range of the last step is lifted: the shared table is not left narrowed for its next
  // reader.
  const RangeScope lift(margins);
  margins.CancelRange();
  margins.First();
  if (margins.Eof()) return marginRatio;
  for (const MarginStep& step : steps) {
    if (step.index != kByItem && step.key.empty()) continue;
    margins.SetIndexNumber(step.index);
    margins.SetRange({Variant::Str(salesPerson), Variant::Str(step.key)},
                     {Variant::Str(salesPerson), Variant::Str(step.key)});
    for (margins.First(); !margins.Eof(); margins.Next()) {
      if (lookups::FieldDate(margins, u"ToDate") < salesDate) continue;
      showError = lookups::FieldBoolean(margins, u"ShowAsError");
      return lookups::FieldFloat(margins, u"MarginRatioPercent");
    }
  }
  return marginRatio;
}

}  // namespace brennic
