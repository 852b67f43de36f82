// Whether variation values are used by variation transactions, whether warehouse locations
// exist, and the price of an item on a project job.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/row_fields.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// The table stands on a row of the file as it is now (no change on disk since it was read).
bool CurrentRowFresh(TvqTable& table) {
  return table.Active() && !table.Eof() && !table.Bof() && !table.IsEmpty() && !table.NeedRefresh();
}

}  // namespace

bool TvqDefaultDatabase::INVariationTextHasTransAction(const String& code) {
  if (code.empty()) return false;
  TvqTable& transactions = tables::INVariationTransTable(*this);
  // A hit under either index is enough: index 4 is searched first, then 5, and the first hit ends
  // the search with the table on that row.
  for (const int32_t index : {4, 5}) {
    transactions.SetIndexNumber(index);
    if (transactions.Findkey({Variant::Str(code)})) return true;
  }
  return false;
}

bool TvqDefaultDatabase::INVariationCodeHasTransAction(const String& code) {
  TvqTable& heads = tables::INVariationHeadTable(*this);
  heads.SetIndexNumber(1);
  if (!heads.Findkey({Variant::Str(code)})) return false;
  TvqTable& lines = tables::INVariationLineTable(*this);
  // Lifts the range on the early return inside the loop as well as at the end.
  const RangeScope range(lines);
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(heads.RecordId()->GetAsInteger())});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (INVariationTextHasTransAction(TextOf(lines, u"HeadCode"))) return true;
  }
  return false;
}

// The current row answers without a search when it is fresh and holds the code; otherwise index 1
// is searched. On true the table stands on the location's row either way.
bool TvqDefaultDatabase::LocationExists(const String& code) {
  TvqTable& locations = tables::INWHLocationTable(*this);
  if (CurrentRowFresh(locations) && CompareTextIcelandic(TextOf(locations, u"Code"), code) == 0) {
    return true;
  }
  locations.SetIndexNumber(1);
  return locations.Findkey({Variant::Str(code)});
}

bool TvqDefaultDatabase::LocationExistsForItemCode(const String& code, const String& itemCode) {
  TvqTable& locations = tables::INWHItemLocationTable(*this);
  // Compared exactly, unlike the collation used in LocationExists; a difference in spelling merely
  // sends the question on to the key search.
  if (CurrentRowFresh(locations) && TextOf(locations, u"Code") == code &&
      TextOf(locations, u"ItemCode") == itemCode) {
    return true;
  }
  locations.SetIndexNumber(1);
  return locations.Findkey({Variant::Str(code), Variant::Str(itemCode)});
}

double TvqDefaultDatabase::GetItemPriceForJob(const String& jobNumber, const String& itemCode) {
  if (!ItemCodeExists(itemCode, false)) return 0;
  auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(*this));
  double result = items.GetUnitPrice(1).GetAsFloat();
  // The customer is read from the job row that PjJobExists has just found, so the order of the two
  // tests matters. An unknown job or customer keeps price 1.
  if (PjJobExists(jobNumber, false) &&
      CustomerExists(TextOf(tables::PjJobTable(*this), u"CustomerToBill"), false)) {
    const int32_t priceGroup =
        tables::ARCustomerTable(*this).vqFieldByName(u"PriceGroup")->GetAsInteger();
    // The customer's group is shifted by one to reach its unit price: group 0 gives price 1, group
    // 2 price 3.
    result = items.GetUnitPrice(priceGroup + 1).GetAsFloat();
  }
  return result;
}

}  // namespace brennic
