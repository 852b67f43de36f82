/*
 * Owns the resource price entries of a booking: they are moved in, lent out by reference and
 * handed back when replaced. Reading and replacing share one index check, which accepts 0 to count
 * - 1.
 */
#include "companydb/trade/item_price_info.h"

#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {

// Popping one by one fixes the order; the vector's own destructor promises none.
TItemPriceInfo::~TItemPriceInfo() {
  while (!fResourcePrices.empty()) fResourcePrices.pop_back();
}

void TItemPriceInfo::AddResourcePrice(std::unique_ptr<TvqEMResourcePrice> obj) {
  fResourcePrices.push_back(std::move(obj));
}

void TItemPriceInfo::CheckIndex(int index) const {
  if (index < 0 || index >= ResourcePricesCount()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
}

TvqEMResourcePrice& TItemPriceInfo::GetResourcePrice(int index) const {
  CheckIndex(index);
  return *fResourcePrices[static_cast<size_t>(index)];
}

std::unique_ptr<TvqEMResourcePrice> TItemPriceInfo::SetResourcePrice(
    int index, std::unique_ptr<TvqEMResourcePrice> value) {
  CheckIndex(index);
  std::swap(fResourcePrices[static_cast<size_t>(index)], value);
  return value;
}

}  // namespace brennic
