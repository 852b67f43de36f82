// The serial number or batch of an item that ends soonest without having ended, proposed instead
// of the chosen one when it ends sooner.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "tables/in/serial_number_tables.h"

namespace brennic {
namespace {

// The two values of checkType that start a search; with any other value the caller gets an empty
// result.
constexpr int32_t kSerials = 1;
constexpr int32_t kBatches = 2;
constexpr int32_t kItemIndex = 1;

// Walks the item's serial rows once, with limit as the date to beat: it starts at the chosen
// serial's warranty end and drops to each better candidate's. If the chosen one ends on 31
// December and rows end on 1 October, 1 November and 1 August, the first sets limit to 1 October,
// the second fails and the third wins.
String EarliestSerial(TvqDefaultDatabase& company, const String& itemCode, const String& chosen) {
  TvqTable& serials = tables::InSerialNumberTable(company);
  // This must be read before the loop moves the same table to other rows. A chosen serial that is
  // not found or has no warranty date gives 0, which no row can beat, so nothing is proposed.
  int32_t limit = lookups::FindExact(serials, kItemIndex,
                                     {Variant::Str(itemCode), Variant::Str(chosen)})
                      ? lookups::FieldDate(serials, u"WarrantyEnd")
                      : 0;
  const auto today = static_cast<int32_t>(UtcTodayRec());
  std::unique_ptr<TTableInSerialTransAction> history = company.Factory<TTableInSerialTransAction>();
  String result;
  events::ScopedRange range(serials, kItemIndex, {Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  for (serials.First(); !serials.Eof(); serials.Next()) {
    const int32_t ends = lookups::FieldDate(serials, u"WarrantyEnd");
    // A serial ending today still counts. One ending on the same day as the best so far does not
    // replace it, so the first row met wins a tie.
    if (ends == 0 || ends >= limit || ends < today) continue;
    const String serial = lookups::FieldText(serials, u"SerialNumber");
    // Asked only of rows that already beat the limit. An invoiced serial must leave limit
    // untouched, or it would hide later serials that can still be proposed.
    if (TTableInSerialNumber::IsInVoiced(*history, itemCode, serial)) continue;
    result = serial;
    limit = ends;
  }
  return result;
}

// The same narrowing search over the item's batch rows, where the quantity on the row decides
// whether the batch can be proposed.
String EarliestBatch(TvqDefaultDatabase& company, const String& itemCode, const String& chosen) {
  TvqTable& batches = tables::InItemBatchWarehouseTable(company);
  TvqField* expiry = batches.vqFieldByName(u"ExpiryDate", true);
  expiry->SetActive(true);
  // Reads whichever row the table stands on when called, so it serves both the chosen batch and
  // the rows of the loop.
  const auto expiryOfRow = [expiry] { return static_cast<int32_t>(expiry->GetAsDate()); };
  int32_t limit = lookups::FindByPrefix(batches, kItemIndex,
                                        {Variant::Str(itemCode), Variant::Str(chosen)})
                      ? expiryOfRow()
                      : 0;
  const auto today = static_cast<int32_t>(UtcTodayRec());
  String result;
  events::ScopedRange range(batches, kItemIndex, {Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  for (batches.First(); !batches.Eof(); batches.Next()) {
    const int32_t expires = expiryOfRow();
    // No separate test for a missing date is needed here: 0 lies before today and is skipped with
    // the ended batches.
    if (expires >= limit || expires < today) continue;
    // A row holding 0.5 is passed over, while one holding exactly 1 qualifies.
    if (lookups::FieldFloat(batches, u"Quantity") < 1) continue;
    result = lookups::FieldText(batches, u"BatchNumber");
    limit = expires;
  }
  return result;
}

}  // namespace

void TvqDefaultDatabase::CheckTheExpiryDateOrWarranty(int32_t checkType, const String& itemCode,
                                                      const String& checkString, String& result) {
  // Cleared before checkString is read, so the caller must pass two different strings; sharing one
  // would lose the chosen number before the lookup.
  result.clear();
  if (checkType == kSerials) {
    result = EarliestSerial(*this, itemCode, checkString);
  } else if (checkType == kBatches) {
    result = EarliestBatch(*this, itemCode, checkString);
  }
}

}  // namespace brennic
