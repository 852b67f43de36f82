/*
 * Ranges a table, posts or cancels a row and reads fields by name for the stock services; a range
 * set here stays until the caller lifts it.
 */
#include "companydb/trade/stock_rows.h"

#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic::stock {

void RangeOnItem(TvqTable& table, int32_t indexNumber, const String& itemCode,
                 const String& warehouse) {
  // The range's values are matched to the key parts of the index chosen here.
  table.SetIndexNumber(indexNumber);
  if (warehouse.empty()) {
    table.SetRange({Variant::Str(itemCode)});
  } else {
    table.SetRange({Variant::Str(itemCode), Variant::Str(warehouse)});
  }
}

void PostOrCancel(TvqTable& table, const std::function<void()>& write) {
  try {
    write();
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

double Number(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsFloat();
}

String Text(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

}  // namespace brennic::stock
