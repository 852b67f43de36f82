// An item's sales prices in a foreign currency, from the currency-price rows of the item.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {

double TvqDefaultDatabase::InCurrencyUnitPrice(const String& itemCode, const String& code,
                                               int32_t index) {
  if (!CurrencyVisible()) return 0;
  TvqTable& items = tables::InItemsTable(*this);
  if (!lookups::FindExact(items, 1, {Variant::Str(itemCode)})) return 0;
  TvqTable& prices = tables::InCurrencyPriceTable(*this);
  const int32_t itemId = lookups::FieldInteger(items, u"RecordId");
  if (!lookups::FindExact(prices, 1, {Variant::Integer(itemId), Variant::Str(code)})) return 0;
  switch (index) {
    case 1: return lookups::FieldFloat(prices, u"Price1");
    case 2: return lookups::FieldFloat(prices, u"Price2");
    case 3: return lookups::FieldFloat(prices, u"Price3");
    default: return 0;
  }
}

double TvqDefaultDatabase::InCurrencyUnitPriceWithTax(const String& itemCode, const String& code,
                                                      int32_t index) {
  const double price = InCurrencyUnitPrice(itemCode, code, index);
  // The tax code is the items table's current row, whichever item the price search left it on.
  const double vat =
      GetVatPercent(lookups::FieldText(tables::InItemsTable(*this), u"SalesTaxCode"), 0);
  return RoundToDecimals(static_cast<int16_t>(CurrencyDecimals(code)), price + price * vat / 100);
}

}  // namespace brennic
