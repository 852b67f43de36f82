#include "tables/so/so_sales_types.h"

#include <iterator>

namespace brennic {

const SalesTypeRow* SalesTypeRowOf(int32_t salesType) {
  static constexpr SalesTypeRow kRows[] = {
      {0, 1},    // sales order
      {1, 15},   // back order
      {2, 14},   // quotation
      {3, 16},   // recurring order
      {4, 0},    // project sale
      {5, 0},    // point-of-sale invoice
      {11, 66},  // distribution
      {13, 75},  // undispatched sales order
      {14, 78},  // prescription
  };
  if (salesType < 0 || salesType >= static_cast<int32_t>(std::size(kRows))) return nullptr;
  return &kRows[salesType];
}

}  // namespace brennic
