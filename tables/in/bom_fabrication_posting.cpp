// How a fabrication row reaches the stock: its inventory transactions, one per batch part, and for
// sales orders the reservation of its components in their stock rows.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/batch_breakdown_list.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_rules.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_classes.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the transactions by (Origin, HeadId, SequenceNumber), the stock rows by (ItemCode,
// Warehouse), the memo kinds of the produced item's transaction, the settings read.
constexpr int32_t kTransByOrigin = 1;
constexpr int32_t kStockByItem = 1;
constexpr int32_t kFabricationMemo = 1000, kBomMemo = 2000;
constexpr int32_t kBatchOnlyInPurchase = 24645;
constexpr int32_t kItemExtraFee = 25736;
constexpr int32_t kProductionItem = 0;

using fabrication::Refuse;

}  // namespace

// Created on first use and kept for later calls, so its index, position and flags carry over from
// one use to the next. It shares this table's database, and so its writes belong to the same
// transaction as the row's.
TTableINTrans& TTableInBOMFabricateItems::Trans() {
  if (fTrans == nullptr) {
    fTrans = new TTableINTrans();
    fTrans->SetDatabase(Database());
  }
  if (!fTrans->Active()) fTrans->Open();
  return *fTrans;
}

// Made and kept in the same way as Trans(), and deleted in the destructor.
TTableInItemWarehouse& TTableInBOMFabricateItems::Stock() {
  if (fStock == nullptr) {
    fStock = new TTableInItemWarehouse();
    fStock->SetDatabase(Database());
  }
  if (!fStock->Active()) fStock->Open();
  return *fStock;
}

// Besides answering whether the transaction exists, this places Trans() on it. Callers edit,
// delete or read the record directly afterwards, so no other search may come in between.
bool TTableInBOMFabricateItems::FindTrans(int32_t sequence) {
  TTableINTrans& trans = Trans();
  trans.SetIndexNumber(kTransByOrigin);
  return trans.Findkey({Variant::Integer(kOrigin), Variant::Integer(fObj->FabricationNumber()->GetAsInteger()),
                        Variant::Double(sequence)});
}

void TTableInBOMFabricateItems::DeleteSeqFromInTrans(int32_t sequence) {
  if (FindTrans(sequence)) Trans().Delete();
}

int32_t TTableInBOMFabricateItems::IntransRecordId() {
  // Only the first part is looked up; further batch parts lie at multiples of kPartStep above it.
  // The answer is 0 when nothing has been posted.
  if (!FindTrans(fObj->FabricationSequenceNumber()->GetAsInteger())) return 0;
  return Trans().Obj()->RecordId()->GetAsInteger();
}

void TTableInBOMFabricateItems::CheckItemForPosting(InItemObject& item) {
  InBOMFabricateItemsObject& row = *fObj;
  const String code = row.ItemCode()->GetAsString();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Sequence number 0 marks the produced item and other numbers its components. A component may be
  // a recipe itself only if its type is kProductionItem, while the produced item has to be of the
  // recipe class. An inactive item is refused in either role.
  if (row.FabricationSequenceNumber()->GetAsInteger() != 0) {
    if (company.InBOMItemCodeExists(code, false) && company.InBomType(code) != kProductionItem) {
      Refuse(u"Vörunúmerið \"%s\" er uppskrift framleidd við sölu og má ekki vera hluti af annarri uppskrift!",
             {code}, 3019083);
    }
  } else if (item.ItemClass()->GetAsInteger() != inventory::kBillOfMaterialItem) {
    Refuse(u"Vörunúmer \"%s\" er ekki uppskrift.", {code}, 3018363);
  }
  if (item.Inactive()->GetAsBoolean()) Refuse(u"Vörunúmer \"%s\" er óvirkt.", {code}, 3018365);
}

// Checks the item, settles the warehouse and the batches, writes one transaction per part and then
// removes parts left from an earlier posting. Sales orders go through the checks too but write no
// transactions; their components are reserved by Reserve.
void TTableInBOMFabricateItems::PostToInTrans(const String& reference) {
  if (DoNotPostToIntrans) return;
  InBOMFabricateItemsObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  InItemObject& item = Initemsobj();
  const String code = row.ItemCode()->GetAsString();
  // Initemsobj clears the buffer when the code is unknown, so an empty item code here means the
  // item was not found.
  if (fItems->Eof() || item.ItemCode()->GetAsString().empty()) {
    Refuse(u"Vörunúmer \"%s\" finnst ekki í birgðaskrá", {code}, 3018362, row.ItemCode());
  }
  CheckItemForPosting(item);
  // Done before the sales type is tested, so that rows of sales orders also get the default
  // warehouse. InternalPost saves the row afterwards and stores the value with it.
  if (row.Warehouse()->GetAsString().empty()) row.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  const int32_t salesType = row.SalesType()->GetAsInteger();
  if (salesType != fabrication::kSalesInvoice && salesType != fabrication::kJobInvoice) return;
  std::unique_ptr<TBatchBreakDownList> parts;
  if (item.UseBatchStock()->GetAsBoolean()) {
    // A batch named by the caller takes the whole quantity and is created if it does not exist
    // yet. Only without one are batches picked from the stock, and then only if batches are in use
    // and the setting reads 0.
    if (!fBatchNumber.empty()) {
      if (!company.INBatchNumberExists(code, fBatchNumber)) {
        company.CreateBatch(code, fBatchNumber, static_cast<int32_t>(fBatchExpiryDate), false);
      }
    } else if (company.InUseBatch() && company.GetGeCtrlNumber(kBatchOnlyInPurchase) == 0) {
      // The batches are picked from the stock as it stands without this row's own issue: its
      // parts go first (in the caller's transaction), or a re-post would find its own quantity
      // missing.
      DeletePartsFrom(0);
      parts = company.GetBatchNumbers(code, row.Warehouse()->GetAsString(), static_cast<int32_t>(UtcTodayRec()),
                                      row.UsedQuantity()->GetAsFloat());
      if (parts == nullptr) Refuse(u"Vörunúmer \"%s\" er tengt lotum en ekki til magn í lotum.", {code}, 3041082);
    }
  }
  // Set on each posting because the transaction table is kept between rows and would otherwise
  // hold the previous row's setting.
  Trans().AllowNegativeInventory = AllowNegativeInventory;
  const bool batchItem = item.UseBatchStock()->GetAsBoolean();
  // Without a breakdown there is one part with the row's whole quantity. If 10 are used from
  // batches holding 6 and 4, there are two parts, of 6 and of 4.
  const int32_t count = parts != nullptr ? parts->Count() : 1;
  for (int32_t q = 0; q < count; ++q) {
    if (parts != nullptr) {
      const TBatchBreakDownItem& part = parts->GetBatchBreakDownItem(q);
      WritePart(q, part.Quantity, part.BatchNumber, static_cast<uint32_t>(part.ExpiryDate), reference);
    } else {
      WritePart(q, row.UsedQuantity()->GetAsFloat(), batchItem ? fBatchNumber : String(),
                batchItem ? fBatchExpiryDate : 0, reference);
    }
  }
  // A re-post from fewer batches than before: the parts it no longer writes go.
  DeletePartsFrom(count);
  // Comes after the parts are written, because the memos and the extra fee are attached to the
  // transaction at sequence 0.
  if (row.FabricationSequenceNumber()->GetAsInteger() == 0) WriteProducedItemExtras(item);
}

void TTableInBOMFabricateItems::WritePart(int32_t part, double quantity, const String& batch, uint32_t expiry,
                                          const String& reference) {
  InBOMFabricateItemsObject& row = *fObj;
  // A component with sequence number 5 writes its parts at 5, 5 + kPartStep, 5 + 2 * kPartStep and
  // so on. Sequence numbers must stay below kPartStep, or the parts of two rows could meet on the
  // same key.
  const int32_t sequence = row.FabricationSequenceNumber()->GetAsInteger() + kPartStep * part;
  // An extra fee from an earlier posting goes first; WriteProducedItemExtras makes a new one if it
  // is still due. This moves the position in Trans(), so the part itself is searched for
  // afterwards.
  DeleteSeqFromInTrans(sequence + kExtraFeeOffset);
  TTableINTrans& trans = Trans();
  const double used = row.UsedQuantity()->GetAsFloat();
  // An existing transaction is edited even when the quantity is now 0, so that its earlier
  // movement is taken back. If there is none, a zero quantity leaves nothing to write.
  if (FindTrans(sequence)) {
    trans.Edit();
  } else if (IsZeroAmount(used)) {
    return;
  } else {
    trans.Insert();
  }
  InTransObject& t = *trans.Obj();
  const InItemObject& item = Initemsobj();
  t.Origin()->SetAsInteger(kOrigin);
  t.HeadId()->SetAsInteger(row.FabricationNumber()->GetAsInteger());
  t.SequenceNumber()->SetAsFloat(sequence);
  t.ItemCode()->SetAsString(row.ItemCode()->GetAsString());
  t.Text()->SetAsString(item.Description()->GetAsString());
  t.Dim1()->SetAsString(item.Dim1()->GetAsString());
  t.Dim2()->SetAsString(item.Dim2()->GetAsString());
  t.Dim3()->SetAsString(item.Dim3()->GetAsString());
  t.Warehouse()->SetAsString(row.Warehouse()->GetAsString());
  // An empty reference leaves the one on an existing transaction as it is.
  if (!reference.empty()) t.Reference()->SetAsString(reference);
  t.JournalDate()->SetAsInteger(static_cast<int32_t>(TransActionDate != 0 ? TransActionDate : DateTimeToDateRec(Now())));
  t.TransactionCode()->SetAsInteger(2);
  t.JournalHType()->SetAsInteger(1);
  // The row counts used stock as positive and the transaction counts it as a movement, so 6 used
  // becomes -6. The produced item has a negative UsedQuantity and so comes out as a receipt.
  const double transQuantity = -quantity;
  t.Quantity()->SetAsFloat(transQuantity);
  t.BatchNumber()->SetAsString(batch);
  t.BatchExpiryDate()->SetAsInteger(static_cast<int32_t>(expiry));
  t.NetWeight()->SetAsFloat(item.NetWeight()->GetAsFloat() * transQuantity);
  t.UnitVolume()->SetAsFloat(item.UnitVolume()->GetAsFloat() * std::fabs(transQuantity));
  const double cost = row.CostAmount()->GetAsFloat();
  // A part with the full quantity takes the whole cost directly and avoids rounding from the
  // division. Otherwise the cost is shared by quantity: with 10 used at a cost of 1000, a part of
  // 6 gets 1000 / 10 * -6 = -600 and a part of 4 gets -400.
  const double transCost = std::fabs(quantity - used) < 0.0001 ? -cost
                           : IsZeroAmount(used)               ? 0
                                                              : cost / used * transQuantity;
  t.CostAmount()->SetAsFloat(transCost);
  // No price for a quantity that became 0: the row still moves its stock back.
  t.CostPrice()->SetAsFloat(IsZeroAmount(transQuantity) ? 0 : transCost / transQuantity);
  const bool component = row.FabricationSequenceNumber()->GetAsInteger() != 0;
  // Only a component leaving the stock carries a sales amount, which is its cost as a positive
  // figure: a cost of -600 gives 600.
  t.SalesAmount()->SetAsFloat(!component || transQuantity > 0 ? 0 : -transCost);
  t.FabricationNumber()->SetAsString(row.FabricationNumber()->GetAsString());
  t.FabricationBatch()->SetAsString(row.FabricationBatch()->GetAsString());
  const bool forced = !fBatchNumber.empty();
  const bool allowed = trans.AllowNegativeInventory;
  // Stock in a batch named by the caller may go below zero. The permission holds for this one
  // post, and the guard puts the old value back because the table is used again for other rows.
  if (forced) trans.AllowNegativeInventory = true;
  RestoreOnExit back([&trans, allowed] { trans.AllowNegativeInventory = allowed; });
  trans.Post();
}

void TTableInBOMFabricateItems::DeletePartsFrom(int32_t from) {
  const int32_t first = fObj->FabricationSequenceNumber()->GetAsInteger();
  // Walks the parts upwards and stops at the first step with neither a part nor a fee, so parts
  // have to be numbered without gaps. A fee found without its part is deleted and the walk goes
  // on.
  for (int32_t q = from;; ++q) {
    const int32_t sequence = first + kPartStep * q;
    const bool fee = FindTrans(sequence + kExtraFeeOffset);
    if (fee) Trans().Delete();
    if (!FindTrans(sequence)) {
      if (!fee) return;
      continue;
    }
    Trans().Delete();
  }
}

void TTableInBOMFabricateItems::WriteProducedItemExtras(InItemObject& item) {
  // With a quantity of 0 and no earlier posting there is no transaction, and so nothing to attach
  // memos or a fee to.
  if (!FindTrans(0)) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = Trans().Obj()->RecordId()->GetAsInteger();
  // Empty text writes nothing, so a memo stored by an earlier posting is kept.
  if (!FabricationmemoText.empty()) {
    company.InsertUpdateGeMemo(IDTABLEINTRANSACTIONS, recordId, kFabricationMemo, 0, FabricationmemoText, 0,
                               Database());
  }
  if (!FabricationBomMemoText.empty()) {
    company.InsertUpdateGeMemo(IDTABLEINTRANSACTIONS, recordId, kBomMemo, 0, FabricationBomMemoText, 0, Database());
  }
  const String fee = item.ExtraFeeItemCode()->GetAsString();
  if (company.GetGeCtrlNumber(kItemExtraFee) == 1 && !fee.empty()) {
    company.CreateExtraFeeBOMFabricateItemsInTrans(recordId, 0, fee);
  }
}

// Takes a change and not a total, so a negative quantity releases what was reserved. Only rows of
// sales orders reserve anything.
void TTableInBOMFabricateItems::Reserve(double quantity) {
  InBOMFabricateItemsObject& row = *fObj;
  if (Is_PostedTable || IsZeroAmount(quantity) ||
      row.SalesType()->GetAsInteger() != fabrication::kSalesOrder) {
    return;
  }
  const String code = row.ItemCode()->GetAsString();
  const InItemObject& item = Initemsobj();
  if (fItems->Eof() || item.ItemCode()->GetAsString().empty()) {
    Refuse(u"Vörunúmer \"%s\" finnst ekki í birgðaskrá", {code}, 3018360, row.ItemCode());
  }
  const int32_t itemClass = item.ItemClass()->GetAsInteger();
  // Other item classes return before the search below, so they need no stock row.
  if (itemClass != inventory::kStockItem && itemClass != inventory::kBillOfMaterialItem) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (row.Warehouse()->GetAsString().empty()) {
    // The default warehouse is filled in when warehouses are not visible, or when the row being
    // edited had none before. If the edit emptied a warehouse that was set, the search below runs
    // with the empty code.
    bool oldEmpty = false;
    if (State() == dsEdit) {
      const TDataSetState saved = SetTempState(dsOldValue);
      oldEmpty = row.Warehouse()->GetAsString().empty();
      RestoreState(saved);
    }
    if (!company.InWarehouseVisible() || oldEmpty) row.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  }
  const String warehouse = row.Warehouse()->GetAsString();
  TTableInItemWarehouse& stock = Stock();
  stock.SetIndexNumber(kStockByItem);
  if (!stock.Findkey({Variant::Str(code), Variant::Str(warehouse)})) {
    Refuse(u"Birgðageymsla \"%s\" fyrir vörunúmer \"%s\" er ekki til.", {warehouse, code}, 3018361, row.Warehouse());
  }
  stock.Edit();
  InItemWarehouseObject& s = *stock.Obj();
  // Both counters move by the same amount, so the recipe components stay a matching part of all
  // back orders. Raising a row from 5 to 8 adds 3 to each, and deleting it then takes 8 off.
  s.QuantityOnBackOrders()->SetAsFloat(s.QuantityOnBackOrders()->GetAsFloat() + quantity);
  s.BomItemsInBackOrders()->SetAsFloat(s.BomItemsInBackOrders()->GetAsFloat() + quantity);
  stock.Post();
}

void TTableInBOMFabricateItems::InternalPost() {
  // The transactions, the reservation and the row are written in one transaction, so an error in
  // one step leaves none of them behind.
  RunInTransaction(*Database(), [&] {
    InBOMFabricateItemsObject& row = *fObj;
    if (!fBatchNumber.empty()) row.FabricationBatch()->SetAsString(fBatchNumber);
    // A new row counts with its whole quantity. For an edited row the stored quantity is
    // subtracted, so 8 in place of 5 gives a change of 3.
    double change = row.UsedQuantity()->GetAsFloat();
    if (State() == dsEdit) {
      const TDataSetState saved = SetTempState(dsOldValue);
      change -= row.UsedQuantity()->GetAsFloat();
      RestoreState(saved);
    }
    // Posting and reserving come before the row is saved, since either may still fill in the
    // warehouse or refuse the row.
    PostToInTrans(fReference);
    Reserve(change);
    TvqTable::InternalPost();
  });
}

void TTableInBOMFabricateItems::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // Releases the whole reservation. This and the removal of the transactions read the row's
    // fields, so the row itself is deleted last.
    Reserve(-fObj->UsedQuantity()->GetAsFloat());
    // Every batch part goes with its extra-fee transaction, so that no stock stays moved.
    if (FindTrans(fObj->FabricationSequenceNumber()->GetAsInteger())) DeletePartsFrom(0);
    TvqTable::InternalDelete();
  });
}

}  // namespace brennic
