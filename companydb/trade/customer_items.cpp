// The customers that may buy listed items only, and the rows that list them.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/in/customer_items_table.h"

namespace brennic {
namespace {

// PERSISTENT: the customer-item indexes, and the price types of a row's two keys.
enum CustomerItemsIndex : int32_t {
  kByCustomerAndItem = 1,
  kByCustomerGroupAndItem = 2,
  kByCustomerAndItemGroup = 3,
  kByCustomerGroupAndItemGroup = 4,
};
constexpr int32_t kByNumber = 0, kByGroup = 1;

// Whether the first row of the key pair that ends today or later is of the expected price types;
// the later rows of the pair are not looked at.
bool ProbeCustomerItems(TTableINARCustomerItems& rows, CustomerItemsIndex index,
                        const String& firstKey, const String& secondKey,
                        int32_t customerPriceType, int32_t itemPriceType) {
  const RangeScope lift(rows);
  rows.SetIndexNumber(index);
  const Variant first = Variant::Str(firstKey), second = Variant::Str(secondKey);
  rows.SetRange({first, second, Variant::UInt32(UtcTodayRec())}, {first, second});
  rows.First();
  return !rows.Eof() && rows.CustomerPriceType()->GetAsInteger() == customerPriceType &&
         rows.ItemPriceType()->GetAsInteger() == itemPriceType;
}

}  // namespace

bool TvqDefaultDatabase::INARCustomerItemsValidItem(const String& customer,
                                                    const String& itemCode) {
  TvqTable& customers = tables::ARCustomerTable(*this);
  if (!lookups::FindExact(customers, 1, {Variant::Str(customer)}) ||
      !lookups::FieldBoolean(customers, u"INARCustomerItems")) {
    return true;
  }
  const String customerGroup = lookups::FieldText(customers, u"Group");
  auto& rows = dynamic_cast<TTableINARCustomerItems&>(tables::INARCustomerItemsTable(*this));
  if (ProbeCustomerItems(rows, kByCustomerAndItem, customer, itemCode, kByNumber, kByNumber)) {
    return true;
  }
  if (!customerGroup.empty() &&
      ProbeCustomerItems(rows, kByCustomerGroupAndItem, customerGroup, itemCode, kByGroup,
                         kByNumber)) {
    return true;
  }
  TvqTable& items = tables::InItemsTable(*this);
  if (!lookups::FindExact(items, 1, {Variant::Str(itemCode)})) return false;
  const String itemGroup = lookups::FieldText(items, u"Group");
  if (itemGroup.empty()) return false;
  if (ProbeCustomerItems(rows, kByCustomerAndItemGroup, customer, itemGroup, kByNumber,
                         kByGroup)) {
    return true;
  }
  return !customerGroup.empty() &&
         ProbeCustomerItems(rows, kByCustomerGroupAndItemGroup, customerGroup, itemGroup,
                            kByGroup, kByGroup);
}

}  // namespace brennic
