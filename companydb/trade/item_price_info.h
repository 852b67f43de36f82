// The default prices of a resource booking as the event-management services hand them to the
// resource-booking table: totals with VAT and the resource price entries they are made of.
#pragma once

#include <memory>
#include <vector>

#include "records/values/generated/value_objects.h"

namespace brennic {

// A resource price entry with the number of days it covers.
struct TvqEMResourcePrice : EMResourcePricesValueObject {
  double NumberOfDays = 0;
};

class TItemPriceInfo {
 public:
  TItemPriceInfo() = default;
  // Frees the entries from the last to the first.
  ~TItemPriceInfo();
  TItemPriceInfo(const TItemPriceInfo&) = delete;
  TItemPriceInfo& operator=(const TItemPriceInfo&) = delete;

  double UnitPriceWithTax = 0;
  double CostPriceWithTax = 0;
  double CurAmountWithTax = 0;
  double TotalAmountWithTax = 0;
  double TotalCostPriceWithTax = 0;
  double TotalCurAmountWithTax = 0;

  // The object takes the entry.
  void AddResourcePrice(std::unique_ptr<TvqEMResourcePrice> obj);
  // An index outside the list raises EListError.
  TvqEMResourcePrice& GetResourcePrice(int index) const;
  // Puts value at index and hands the entry it replaces back to the caller.
  std::unique_ptr<TvqEMResourcePrice> SetResourcePrice(int index,
                                                       std::unique_ptr<TvqEMResourcePrice> value);
  int ResourcePricesCount() const { return static_cast<int>(fResourcePrices.size()); }

 private:
  void CheckIndex(int index) const;
  std::vector<std::unique_ptr<TvqEMResourcePrice>> fResourcePrices;
};

}  // namespace brennic
