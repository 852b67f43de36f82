/*
 * Keeps the variation stock of an item in a warehouse in step with its transaction rows. A post or
 * delete gathers the row's quantity, packages and net weight, MoveStock picks by TransType the
 * stock fields they belong to, and UpdateVariationStock finds or creates the stock row and adds
 * the changes. The changes are signed, so an edit adds only the difference from what the row held
 * before. Stock and transaction row are written inside one transaction scope whose commit comes
 * last. The stock table is opened on first need and kept for later moves.
 */
#include "tables/in/variation_trans_table.h"

#include <memory>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the kinds of variation transaction that move stock.
constexpr int32_t kBackOrder = 2, kGoodsReceipt = 12, kStockMovement = 13;
// Both numbers are 1 but belong to different tables: this one is the item and warehouse index of
// the stock rows, the next one the index of the variation stock that begins with the stock row.
constexpr int32_t kVariationStockByItemAndWarehouse = 1;
constexpr int32_t kVariationStockByRow = 1;

double Number(TvqField* field) { return field->GetAsFloat(); }

}  // namespace

// Ranges the variation stock to the stock row and stands on its row with the row's four values;
// whether there is one. Only the stock row's part of the index is relied on.
bool TTableINVariationTrans::FindVariationRow(int32_t stockRow) {
  TTableINVariationItemWareHouse& stock = VariationStock();
  const INVariationItemWareHouseObject& row = *stock.Obj();
  // Read once before the cursor moves. All four must be equal as text, so an empty sub-group
  // matches only an empty one.
  const String values[4] = {fObj->SubGroup1()->GetAsString(), fObj->SubGroup2()->GetAsString(),
                            fObj->SubGroup3()->GetAsString(), fObj->SubGroup4()->GetAsString()};
  stock.SetIndexNumber(kVariationStockByRow);
  stock.SetRange({Variant::Integer(stockRow)});
  for (stock.First(); !stock.Eof(); stock.Next()) {
    if (row.SubGroup1()->GetAsString() == values[0] &&
        row.SubGroup2()->GetAsString() == values[1] &&
        row.SubGroup3()->GetAsString() == values[2] &&
        row.SubGroup4()->GetAsString() == values[3]) {
      // The range is still set here, so the caller can edit the row it stands on and has to cancel
      // the range afterwards.
      return true;
    }
  }
  return false;
}

int32_t TTableINVariationTrans::StockRowOf(const String& item, const String& warehouse) {
  auto& stockRows = Database()->RegisterLookupTable<TTableInItemWarehouseLookup>();
  stockRows.SetIndexNumber(kVariationStockByItemAndWarehouse);
  // Raising here also stops the post or delete that asked for the row, because their commit comes
  // after the stock move.
  if (!stockRows.Findkey({Variant::Str(item), Variant::Str(warehouse)})) {
    throw Exception(
        FormatCatalogMessage(u"Vörunúmer \"%s\" í ", {item}, 3021392) +
        FormatNotExistsMessage(FormatCatalogMessage(u"birgðageymslu", {}, 3021393), warehouse));
  }
  return stockRows.RecordId()->GetAsInteger();
}

TTableINVariationTrans::TTableINVariationTrans() {
  SetTableName(u"INVATRAN.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINVARIATIONITEMTRANS);
}

TTableINVariationTrans::~TTableINVariationTrans() {
  // The look-up documents follow the same rule as the stock table: deleting them here as well
  // would free them twice.
  if (Database() && Database()->Destroying()) return;
  delete fVariationStock;
  for (auto& [tableId, table] : fDocuments) delete table;
}

void TTableINVariationTrans::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // Hands the flag to its own setter again now that the fields exist, since it may have been set
  // before they were created.
  SetUseCalcFields(fUseCalcFields);
}

void TTableINVariationTrans::SetFilterZeroOut(bool value) {
  fFilterZeroOut = value;
  if (!value) {
    OnFilterRecord = nullptr;
    return;
  }
  OnFilterRecord = [this](DataSetCore&, bool& accept) {
    accept = IsNonZeroAmount(Number(fObj->Quantity()));
  };
}

TTableINVariationItemWareHouse& TTableINVariationTrans::VariationStock() {
  if (fVariationStock == nullptr) {
    // Held by a unique_ptr until the database is set, so an exception there does not leak the
    // table; afterwards the raw member owns it and the destructor frees it.
    auto stock = std::make_unique<TTableINVariationItemWareHouse>();
    stock->SetDatabase(Database());
    fVariationStock = stock.release();
  }
  if (!fVariationStock->Active()) fVariationStock->Open();
  return *fVariationStock;
}

TTableINVariationTrans::Moves TTableINVariationTrans::RowMoves() {
  return {Number(fObj->Quantity()), Number(fObj->NumberOfPackages()), Number(fObj->NetWeight())};
}

// Reads the same three fields as RowMoves while the table is switched to its old values. The guard
// switches back after the result is built, even when a read raises.
TTableINVariationTrans::Moves TTableINVariationTrans::OldMoves() {
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return RowMoves();
}

// The same quantity lands in a different stock field by kind: a quantity of 5 adds 5 to the back
// orders for kind 2, to the stock itself for 13, and to the PO journals for 12. Only kind 13 also
// moves packages and net weight; other kinds move nothing.
void TTableINVariationTrans::MoveStock(int32_t transType, const Moves& moves) {
  switch (transType) {
    case kBackOrder:
      UpdateVariationStock(0, moves.quantity, 0, 0, 0);
      break;
    case kStockMovement:
      UpdateVariationStock(moves.quantity, 0, moves.packages, moves.netWeight, 0);
      break;
    case kGoodsReceipt:
      UpdateVariationStock(0, 0, 0, 0, moves.quantity);
      break;
    default:
      break;
  }
}

// The goods-receipt quantity moves its field even by nothing; the others leave the stock alone
// when all their changes are zero.
void TTableINVariationTrans::UpdateVariationStock(double quantity, double backOrders,
                                                  double packages, double netWeight,
                                                  double inPoJournals) {
  const bool poJournal = !IsZeroAmount(inPoJournals);
  // An edit that changes no amount ends here, before the stock row is looked up, so it cannot fail
  // on a missing one.
  if (!poJournal && IsZeroAmount(quantity) && IsZeroAmount(backOrders) && IsZeroAmount(packages) &&
      IsZeroAmount(netWeight)) {
    return;
  }
  const int32_t stockRow =
      StockRowOf(fObj->ItemCode()->GetAsString(), fObj->Warehouse()->GetAsString());
  TTableINVariationItemWareHouse& stock = VariationStock();
  INVariationItemWareHouseObject& row = *stock.Obj();
  // Set up before the search places its range, so the range is dropped on every way out, also when
  // the search or the post raises.
  RestoreOnExit cancel([&stock] { stock.CancelRange(); });
  if (!FindVariationRow(stockRow)) {
    // A new row needs the stock row's id and all four sub-groups, as these are what the next
    // search finds it by.
    stock.Insert();
    row.ItemWareHouseRecordId()->SetAsInteger(stockRow);
    row.SubGroup1()->SetAsString(fObj->SubGroup1()->GetAsString());
    row.SubGroup2()->SetAsString(fObj->SubGroup2()->GetAsString());
    row.SubGroup3()->SetAsString(fObj->SubGroup3()->GetAsString());
    row.SubGroup4()->SetAsString(fObj->SubGroup4()->GetAsString());
  } else {
    stock.Edit();
  }
  const auto add = [](TvqField* field, double change) {
    field->SetAsFloat(field->GetAsFloat() + change);
  };
  // All five fields are added to, the ones the kind does not move by 0. With 10 in stock, a change
  // of -4 leaves 6.
  add(row.Quantity(), quantity);
  add(row.QuantityOnBackOrders(), backOrders);
  add(row.NumberOfPackages(), packages);
  add(row.NetWeight(), netWeight);
  add(row.QuantityInPoJournals(), inPoJournals);
  stock.Post();
}

void TTableINVariationTrans::InternalPost() {
  TransactionScope transaction(*Database());
  const int32_t transType = fObj->TransType()->GetAsInteger();
  if (State() == dsEdit && !fInFixMode) {
    const TDataSetState saved = SetTempState(dsOldValue);
    const int32_t oldType = fObj->TransType()->GetAsInteger();
    // Back to the new values at once: the type comparison is done, and RowMoves below must read
    // the row as edited.
    RestoreState(saved);
    if (!fEditInFixMode && oldType != transType) {
      RaiseDatabaseError(u"Can not change TransType in edit mode for table \"%s\".", {TableName()},
                         kErrFieldError, fObj->TransType());
    }
    if (!fPostedTableinvolved) {
      // Only the difference is moved, as the stock already holds the old amounts: a quantity
      // edited from 5 to 8 adds 3, one edited from 8 to 5 adds -3.
      const Moves now = RowMoves(), before = OldMoves();
      MoveStock(transType, {now.quantity - before.quantity, now.packages - before.packages,
                            now.netWeight - before.netWeight});
    }
  } else if (!fPostedTableinvolved) {
    // Reached by inserts, and in fix mode by edits too, where the full amounts are added without
    // subtracting the old ones.
    MoveStock(transType, RowMoves());
  }
  TvqTable::InternalPost();
  transaction.Commit();
}

void TTableINVariationTrans::InternalDelete() {
  TransactionScope transaction(*Database());
  if (!fPostedTableinvolved && !fInFixMode) {
    const Moves row = RowMoves();
    // Takes back what the row added: a row of 5 moves the stock by -5. It runs before the base
    // delete, while the row's fields can still be read.
    MoveStock(fObj->TransType()->GetAsInteger(), {-row.quantity, -row.packages, -row.netWeight});
  }
  TvqTable::InternalDelete();
  transaction.Commit();
}

}  // namespace brennic
