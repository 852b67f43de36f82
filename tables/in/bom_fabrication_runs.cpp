// A fabrication as its callers run it: one part at a time, then the sale spread over the rows.
#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/inventory_trans_tables.h"

namespace brennic {
namespace {

constexpr int32_t kRunRowsByFabrication =
    2;  // PERSISTENT: INBMFITM index 2 leads with FabricationNumber

}  // namespace

// Handles one row per call. A component (sequence number not 0) is stored in this table; the
// produced item uses the inserted row only to write its inventory transaction and is then
// cancelled. In both cases costAmount returns the cost the row ended up with.
void TTableInBOMFabricateItems::MakeFabricateItems(
    int32_t salesType, const String& fabricationItemCode, const String& itemCode, int32_t headId,
    int32_t sequenceNumber, int32_t originHeadId, int32_t originSequenceNumber, uint32_t originSalesDate,
    const String& warehouse, const String& reference, double quantity, double& costAmount, double lineCostAmount,
    bool useCostPriceFromLine, double bomQuantity, const String& batchNumber, uint32_t batchExpiryDate) {
  // These two settings belong to a single call. Left standing, they would suppress reservations or
  // misdate the transactions of a later row.
  RestoreOnExit reset([this] {
    Is_PostedTable = false;
    TransActionDate = 0;
  });
  SetBatchNumberInfo(batchNumber, batchExpiryDate);
  TransActionDate = originSalesDate;
  InBOMFabricateItemsObject& row = *fObj;
  Insert();
  try {
    row.FabricationNumber()->SetAsInteger(headId);
    // Set before the item code and quantity, because their change handlers run the cost rule,
    // which skips rows whose sequence number is 0.
    row.FabricationSequenceNumber()->SetAsInteger(sequenceNumber);
    row.FabricationItemCode()->SetAsString(fabricationItemCode);
    row.ItemCode()->SetAsString(itemCode);
    row.UseCostPriceFromLine()->SetAsBoolean(useCostPriceFromLine);
    const bool component = sequenceNumber != 0;
    if (component) {
      // The sign turns here and again in WritePart: a quantity of -3 gives 3 used and a stock
      // movement of -3. For the produced item a quantity of 1 gives -1 used and a receipt of 1.
      row.UsedQuantity()->SetAsFloat(-quantity);
      // Comes after the quantity, whose change handler recalculates the cost and would otherwise
      // work over this value.
      if (useCostPriceFromLine && !IsZeroAmount(lineCostAmount)) row.CostAmount()->SetAsFloat(-lineCostAmount);
      const double used = row.UsedQuantity()->GetAsFloat();
      const bool bothZero = IsZeroAmount(bomQuantity) && IsZeroAmount(row.BOMQuantity()->GetAsFloat());
      row.BOMQuantity()->SetAsFloat(bothZero ? used : bomQuantity);
    } else {
      row.CostAmount()->SetAsFloat(-costAmount);
      row.UsedQuantity()->SetAsFloat(-quantity);
    }
    // Replaces the default that the item code may have filled in, and runs the cost rule once
    // more, so a component is costed for this warehouse.
    row.Warehouse()->SetAsString(warehouse);
    row.SalesType()->SetAsInteger(salesType);
    row.OriginHeadId()->SetAsInteger(originHeadId);
    row.OriginSequenceNumber()->SetAsInteger(originSequenceNumber);
    row.OriginSalesDate()->SetAsInteger(static_cast<int32_t>(originSalesDate));
    row.FabricationBatch()->SetAsString(FabricationBatch);
    row.Reference()->SetAsString(reference);
    fReference = reference;
    if (component) {
      Post();
      costAmount = row.CostAmount()->GetAsFloat();
    } else {
      PostToInTrans(reference);
      // Read before Cancel, which discards the row's values.
      costAmount = row.CostAmount()->GetAsFloat();
      Cancel();
    }
  } catch (...) {
    // A failure may come before or after the row has left the insert state. Only a pending insert
    // is cancelled, so the table is ready for the next call, and the error goes on to the caller.
    if (State() == dsInsert) Cancel();
    throw;
  }
}

double TTableInBOMFabricateItems::UpdateAmounts(int32_t fabricationNumber, double totalCostAmount, double totalAmount,
                                                double totalAmountWithTax, double fixQuantityOnIntrans) {
  InBOMFabricateItemsObject& row = *fObj;
  Trans();
  const int32_t index = IndexNumber();
  RestoreOnExit reset([this, index] {
    TransActionDate = 0;
    try {
      CancelRange();
      SetIndexNumber(index);
    } catch (...) {
      // The update's own error is the one to report.
    }
  });
  // The rows are read twice within this range: first for the sum of their costs, then to give each
  // one its share of the sale.
  SetIndexNumber(kRunRowsByFabrication);
  const Variant key = Variant::Integer(fabricationNumber);
  SetRange({key}, {key});
  // The cost is always summed: the produced item is received at what its components cost.
  double sum = 0;
  for (First(); !Eof(); Next()) sum += row.CostAmount()->GetAsFloat();
  // Scales the shares so that they add up to 100 even if the given total differs from the sum.
  // With costs of 60 and 20 and a total of 100, the factor is 100 / 80 = 1.25, and the shares
  // become 75 and 25.
  const double factor = !IsZeroAmount(totalCostAmount) && !IsZeroAmount(sum) ? totalCostAmount / sum : 1;
  return RunInTransaction(*Database(), [&] {
    for (First(); !Eof(); Next()) {
      // Post writes the row's inventory transactions again, and without this date they would be
      // moved to today.
      TransActionDate = static_cast<uint32_t>(row.OriginSalesDate()->GetAsInteger());
      Edit();
      const double share =
          IsZeroAmount(totalCostAmount) ? 0 : row.CostAmount()->GetAsFloat() / totalCostAmount * factor * 100;
      row.ValuePros()->SetAsFloat(share);
      const double used = row.UsedQuantity()->GetAsFloat();
      // A sale of 400 with a share of 75 percent and 3 used gives 400 / 3 * 0.75 = 100 a unit and
      // an Amount of 300. The price is kept positive, so Amount takes the sign of the used
      // quantity.
      const double price = IsZeroAmount(used) ? 0 : std::fabs(totalAmount / used * share / 100);
      const double priceWithTax = IsZeroAmount(used) ? 0 : std::fabs(totalAmountWithTax / used * share / 100);
      row.UnitPrice1()->SetAsFloat(price);
      row.Amount()->SetAsFloat(used * price);
      row.UnitPrice1WithTax()->SetAsFloat(priceWithTax);
      row.AmountWithTax()->SetAsFloat(used * priceWithTax);
      Post();
    }
    TTableINTrans& trans = Trans();
    trans.SetIndexNumber(1);
    // The produced item has no row here, so its transaction is found by sequence number 0. If it
    // was never posted, only the component rows are updated.
    if (trans.Findkey({Variant::Integer(kOrigin), Variant::Integer(fabricationNumber), Variant::Double(0)})) {
      trans.Edit();
      InTransObject& t = *trans.Obj();
      // Zero means that the transaction keeps the quantity it has.
      if (!IsZeroAmount(fixQuantityOnIntrans)) t.Quantity()->SetAsFloat(fixQuantityOnIntrans);
      t.CostAmount()->SetAsFloat(sum);
      const double quantity = t.Quantity()->GetAsFloat();
      // Worked out from the quantity after the correction above: a sum of 80 over 2 produced gives
      // 40 each.
      t.CostPrice()->SetAsFloat(IsZeroAmount(quantity) ? 0 : sum / quantity);
      trans.Post();
    }
    return sum;
  });
}

}  // namespace brennic
