// Choosing batches by expiry date: the one batch of a sale, and the breakdown of a quantity over
// the open batches of a fabrication.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/batch_breakdown_list.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"

namespace brennic {
namespace {

using stock::Number;
using stock::Text;

constexpr int32_t kBatchOnlyAtGoodsReceipt = 24645;  // IN-BATCHUSEONLYINPURCHASEINGGOODS

// Judges the row the batch table stands on, so the caller has to position it first. The expiry day
// itself still counts: with a sale date of 100, a batch expiring at 100 is open and one at 99 is
// not.
bool OpenOnDate(const TvqTable& batches, int32_t saleDate) {
  return batches.vqFieldByName(u"ExpiryDate")->GetAsInteger() >= saleDate &&
         !batches.vqFieldByName(u"Closed")->GetAsBoolean();
}

String Amount(double value) { return FromAnsi(FormatFloatText(2, false, true, value)); }

}  // namespace

bool TvqDefaultDatabase::INBatchNumberExists(const String& itemCode, const String& batchNumber) {
  TvqTable& batches = tables::InBatchNumberTable(*this);
  batches.SetIndexNumber(1);
  return batches.Findkey({Variant::Str(itemCode), Variant::Str(batchNumber)});
}

// Answers 0 both for a missing row and for a stored quantity of 0, so the result does not tell
// whether the row exists. Unlike GetBatchNumbers it creates no row and takes the warehouse as
// given, without putting in the default one.
double TvqDefaultDatabase::BatchStockIn(const String& itemCode, const String& batchNumber,
                                        const String& warehouse) {
  TvqTable& batchStock = tables::InItemBatchWarehouseTable(*this);
  batchStock.SetIndexNumber(1);
  if (!batchStock.Findkey(
          {Variant::Str(itemCode), Variant::Str(batchNumber), Variant::Str(warehouse)})) {
    return 0;
  }
  return Number(batchStock, u"Quantity");
}

// Returns the open batch with the earliest expiry that has stock in the warehouse, or an empty
// text with quantityLeft 0. It knows nothing of the quantity being sold, so a caller that needs a
// certain amount has to compare it with quantityLeft.
String TvqDefaultDatabase::FindBatchNumber(const String& itemCode, const String& wareHouse,
                                           int32_t saleDate, double& quantityLeft) {
  quantityLeft = 0;
  String found;
  int32_t foundExpiry = 0;
  TvqTable& batches = tables::InBatchNumberTable(*this);
  const RangeScope range(batches);
  batches.SetIndexNumber(1);
  batches.SetRange({Variant::Str(itemCode)});
  for (batches.First(); !batches.Eof(); batches.Next()) {
    if (!OpenOnDate(batches, saleDate)) continue;
    const int32_t expiry = batches.vqFieldByName(u"ExpiryDate")->GetAsInteger();
    // Batches that cannot win are dropped before the stock lookup. With stocked batches expiring
    // at 300, 200 and 200, the first 200 replaces the 300 and the second is skipped, so a tie
    // stays with the batch met first.
    if (!found.empty() && expiry >= foundExpiry) continue;
    const String number = Text(batches, u"BatchNumber");
    const double stock = BatchStockIn(itemCode, number, wareHouse);
    if (stock <= 0.0001) continue;
    found = number;
    foundExpiry = expiry;
    quantityLeft = stock;
  }
  return found;
}

// A null result means that batches do not apply to this item or company. An empty list is
// something else: it comes back for a quantity of 0, where the walk never starts and nothing is
// missing at the end.
std::unique_ptr<TBatchBreakDownList> TvqDefaultDatabase::GetBatchNumbers(const String& itemCode,
                                                                         const String& wareHouse,
                                                                         int32_t saleDate,
                                                                         double quantity) {
  if (!InUseBatch() || GetGeCtrlNumber(kBatchOnlyAtGoodsReceipt) != 0) return nullptr;
  if (!ItemCodeExists(itemCode, false)) return nullptr;
  // Reads the row that the ItemCodeExists call above has found, so these two checks cannot change
  // places.
  if (!tables::InItemsTable(*this).vqFieldByName(u"UseBatchStock")->GetAsBoolean()) return nullptr;
  const String warehouse = wareHouse.empty() ? GetDefaultWareHouse() : wareHouse;
  auto list = std::make_unique<TBatchBreakDownList>();
  double rest = quantity;
  TvqTable& batches = tables::InBatchNumberTable(*this);
  {
    const RangeScope range(batches);
    batches.SetIndexNumber(1);
    batches.SetRange({Variant::Str(itemCode)});
    // The walk ends when practically nothing is left to place. This limit is much finer than the
    // 0.0001 of the check after the loop, so a tiny remainder still tries further batches but
    // raises no error.
    for (batches.First(); !batches.Eof() && std::fabs(rest) > 1e-12; batches.Next()) {
      if (!OpenOnDate(batches, saleDate)) continue;
      const String number = Text(batches, u"BatchNumber");
      TvqTable& batchStock = tables::InItemBatchWarehouseTable(*this);
      batchStock.SetIndexNumber(1);
      // A batch without a row for this warehouse gets one with quantity 0. The read of Quantity
      // below then relies on the table standing on the row just posted.
      if (!batchStock.Findkey(
              {Variant::Str(itemCode), Variant::Str(number), Variant::Str(warehouse)})) {
        CreateItemBatchWareHouse(itemCode, number, warehouse, 0);
      }
      const double stock = Number(batchStock, u"Quantity");
      // Empty batches are passed over for a positive quantity. For a negative one they are
      // accepted, since goods coming back need a batch but no stock.
      if (stock <= 0.0001 && quantity > -0.0001) continue;
      // A quantity of 10 over batches holding 4 and 8 takes 4 and then min(8, 6) = 6. A negative
      // quantity goes whole to the first open batch: -5 is taken at once and leaves a rest of 0.
      const double taken = quantity > 0 ? std::min(stock, rest) : rest;
      list->AddBatchBreakDownItem(itemCode, number,
                                  batches.vqFieldByName(u"ExpiryDate")->GetAsInteger(), taken);
      rest -= taken;
    }
  }
  // quantity - rest is what the batches could cover: asking 10 of batches with 4 and 3 leaves a
  // rest of 3 and reports 7 against 10. A negative quantity ends here too when no batch is open.
  if (std::fabs(rest) >= 0.0001) {
    throw Exception(FormatCatalogMessage(
        u"Ekki er til nægt magn í lotum fyrir vörunúmer %s. Magn til í lotum %s, þörf á magni %s.",
        {itemCode, Amount(quantity - rest), Amount(quantity)}, 3021638));
  }
  return list;
}

// Inserts without looking for an existing row; GetBatchNumbers calls it after its own search for
// the same three keys has failed. It works on the same shared table that the caller goes on
// reading.
void TvqDefaultDatabase::CreateItemBatchWareHouse(const String& itemCode,
                                                  const String& bachNumber,
                                                  const String& warehouse, double quantity) {
  TvqTable& batchStock = tables::InItemBatchWarehouseTable(*this);
  batchStock.Insert();
  stock::PostOrCancel(batchStock, [&] {
    batchStock.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
    batchStock.vqFieldByName(u"BatchNumber")->SetAsString(bachNumber);
    batchStock.vqFieldByName(u"Warehouse")->SetAsString(warehouse);
    batchStock.vqFieldByName(u"Quantity")->SetAsFloat(quantity);
  });
}

}  // namespace brennic
