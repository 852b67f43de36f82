// The warehouse, batch and variation lookups that no row of the lookup data describes: warehouses
// by EAN location number, batches by number and expiry date, batch stock rows, whether a batch
// may still be used, automatic batches, and a variation group's dimensions.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int32_t kBatchAutomaticAssignment = 24595;  // "IN-INBATCHAUTOMATICASSIGNMENT"
// The key parts handed to FindExact follow the order of the index: 9 takes number, item code and
// expiry date, 3 takes item code and expiry date. Change an index number and its key together.
constexpr int32_t kBatchByNumberItemAndDateIndex = 9;
constexpr int32_t kBatchByItemAndDateIndex = 3;

using lookups::DateText;

}  // namespace

// Searches by a filter on EANumber, not by a key. A hit leaves the warehouse table on the found
// row, and WarehouseFromEAN reads its answer from there.
bool TvqDefaultDatabase::WarehouseWithEANExists(const String& eanNumber, bool raiseIfNot) {
  TvqTable& warehouses = tables::InWarehouseTable(*this);
  warehouses.SetIndexNumber(1);
  // A filter or range still set on the table from earlier use would hide rows and turn an existing
  // warehouse into a miss, so both go before the new condition is added.
  warehouses.ClearFilter();
  warehouses.CancelRange();
  const FilterWalk clearFilter(warehouses);
  warehouses.Filter(warehouses.vqFieldByName(u"EANumber"), Variant::Str(eanNumber), Eq, false);
  warehouses.SetFiltered(true);
  warehouses.First();
  return ExistsAnswer(!warehouses.Eof(), raiseIfNot, u"Birgðageymsla með EAN.", 3023500,
                      eanNumber);
}

String TvqDefaultDatabase::WarehouseFromEAN(const String& eanNumber, bool raiseIfNot) {
  // With raiseIfNot false an unknown number gives an empty string; with true the check raises and
  // nothing is returned.
  if (!WarehouseWithEANExists(eanNumber, raiseIfNot)) return String();
  return lookups::FieldText(tables::InWarehouseTable(*this), u"Code");
}

// The full key pins down one batch. This overload takes the number first and the date third, while
// the ones that search by date take the date first.
bool TvqDefaultDatabase::BatchExists(const String& number, const String& itemCode,
                                     int32_t batchExpiryDate, bool raiseIfNot) {
  const bool found = lookups::FindExact(
      tables::InBatchNumberTable(*this), kBatchByNumberItemAndDateIndex,
      {Variant::Str(number), Variant::Str(itemCode), Variant::Integer(batchExpiryDate)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(
      u"Lota \"%s\" með fyriningardag \"%s\" fyrir vörunúmer \"%s\" er ekki til.",
      {number, DateText(batchExpiryDate), itemCode}, 3019483));
}

// Finds the batch by item and date, then reads its number from the row the check left current in
// the batch table. batchNumber is left untouched when the answer is false.
bool TvqDefaultDatabase::BatchExists(int32_t batchExpiryDate, const String& itemCode,
                                     String& batchNumber, bool raiseIfNot) {
  if (!BatchExists(batchExpiryDate, itemCode, raiseIfNot)) return false;
  batchNumber = lookups::FieldText(tables::InBatchNumberTable(*this), u"BatchNumber");
  return true;
}

// The key runs item, batch, warehouse, but the message names only the warehouse and the batch.
bool TvqDefaultDatabase::BatchWarehouseExists(const String& itemCode, const String& batchNumber,
                                              const String& warehouse, bool raiseIfNot) {
  const bool found = lookups::FindExact(
      tables::InItemBatchWarehouseTable(*this), 1,
      {Variant::Str(itemCode), Variant::Str(batchNumber), Variant::Str(warehouse)});
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(u"Lotubirgðageymsla %s fyrir lotu %s er ekki til",
                                       {warehouse, batchNumber}, 3021400));
}

// A batch is valid when it exists, is not closed and has not expired. Each of the three failures
// has its own message when raiseIfNot is set; otherwise they all come back as false.
bool TvqDefaultDatabase::BatchValid(int32_t batchExpiryDate, const String& itemCode,
                                    bool raiseIfNot) {
  TvqTable& batches = tables::InBatchNumberTable(*this);
  const bool found =
      lookups::FindExact(batches, kBatchByItemAndDateIndex,
                         {Variant::Str(itemCode), Variant::Integer(batchExpiryDate)});
  if (!found) {
    return ExistsAnswer(false, raiseIfNot, u"Lota með fyrningardag", 3018220,
                        DateText(batchExpiryDate));
  }
  // This and the reads below use the row FindExact found. The key holds no batch number, so the
  // verdict is about that one row.
  const bool closed = lookups::FieldBoolean(batches, u"Closed");
  const TDateTime expires =
      DateRecToDateTime(static_cast<uint32_t>(lookups::FieldInteger(batches, u"ExpiryDate")));
  // The comparison is strict and the packed date has no time of day: a batch expiring on 10 May is
  // valid through 9 May and no longer on the 10th.
  const bool valid = !closed && expires > Now();
  if (valid || !raiseIfNot) return valid;
  const String number = lookups::FieldText(batches, u"BatchNumber");
  // Closed is tested first, so a batch that is both closed and expired is reported as closed.
  if (closed) {
    throw Exception(FormatCatalogMessage(u"Lota \"%s\" með fyrningardag \"%s\" er lokuð.",
                                         {number, DateText(batchExpiryDate)}, 3018221));
  }
  throw Exception(FormatCatalogMessage(u"Lota \"%s\" með fyrningardag \"%s\" er útrunnin.",
                                       {number, DateText(batchExpiryDate)}, 3018222));
}

bool TvqDefaultDatabase::BatchAutoCreate() {
  return GetGeCtrlNumber(kBatchAutomaticAssignment) == 1;
}

// The group's SubGroup1 field holds the code of a variation head, and the subGroup1 argument is
// looked up as a line under that head. The group's second dimension is not consulted.
bool TvqDefaultDatabase::InVariationExist(const String& itemVariation, const String& subGroup1) {
  if (!INVariationGroupExists(itemVariation, false)) return false;
  const String headCode = lookups::FieldText(tables::INVariationGroupTable(*this), u"SubGroup1");
  return INVariationLineExists(headCode, subGroup1, false) != 0;
}

// True only when both subgroup fields are filled; an unknown group answers false and does not
// raise.
bool TvqDefaultDatabase::INVariationHasMultiDimensions(const String& itemVariation) {
  if (!INVariationGroupExists(itemVariation, false)) return false;
  TvqTable& groups = tables::INVariationGroupTable(*this);
  return !lookups::FieldText(groups, u"SubGroup1").empty() &&
         !lookups::FieldText(groups, u"SubGroup2").empty();
}

}  // namespace brennic
