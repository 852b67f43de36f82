// A bill of materials produced at sale: posting its sales line makes a fabrication (one row per
// component in INBMFITM, numbered from series 30, and the product's stock transaction), a later
// change scales or removes it, and the fabrication's cost becomes the line's cost price.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/do/companion_tables.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/so/so_line_codes.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: series, control number, codes and indexes of the stored rows.
constexpr int32_t kFabricationSeries = 30;
constexpr int32_t kCtrlBatchToFabrication = 24687;  // "IN-BATCHFROMBOMTOFABITEMS"
// Index numbers: the first goes with RangeOnFabrication, the second with the range over one bill's
// components.
constexpr int32_t kRowsByFabrication = 2, kBillLinesByHead = 0;
constexpr int32_t kInProduceOnHandItem =
    0;  // TComboBox_InBillOfMaterialType::_cbInProduceOnHandItem

// The bill of the item; none is error 3004503.
std::unique_ptr<TvqTable> FindBill(TvqDefaultDatabase& company, const String& itemCode) {
  // A table of its own from the factory, owned by the caller, so moving it disturbs no other
  // cursor.
  std::unique_ptr<TvqTable> bill = company.Factory(IDTABLEINBOMHEAD, u"COMPANY");
  bill->SetIndexNumber(so::kBillsByItem);
  if (!bill->Findkey({Variant::Str(itemCode)})) {
    throw Exception(
        FormatCatalogMessage(u"Finn ekki uppskrift fyrir vörunúmer \"%s\".", {itemCode}, 3004503));
  }
  return bill;
}

bool ProducedAtSale(TvqTable& bill) {
  return bill.vqFieldByName(u"BOMType")->GetAsInteger() == kBomProducedAtSale;
}

// The runs of the bill the line's quantity makes.
double FabricationQuantity(TvqTable& bill, double quantity) {
  // A bill that produces 4 at a time, sold in a quantity of 10, makes 2.5 runs. A bill with no
  // produced amount counts as producing one, which also avoids dividing by zero.
  const double produced = bill.vqFieldByName(u"AmountProduced")->GetAsFloat();
  return produced == 0 ? quantity : quantity / produced;
}

// A point-of-sale invoice fabricates as an invoice.
int32_t FabricationSalesType(int32_t salesType) {
  return salesType == kSoPosInvoice ? kSoSalesOrder : salesType;
}

// Tells whether the product gets a row beside its components. Expects the type
// FabricationSalesType returns, since a point-of-sale invoice is not in the test itself.
bool WritesProduct(int32_t fabricationSalesType) {
  return fabricationSalesType == kSoSalesOrder || fabricationSalesType == kSoProject;
}

// A value of nothing but spaces counts as missing, so a blank warehouse falls back too.
String FieldOrElse(TvqTable& table, const char16_t* name, const String& otherwise) {
  const String value = table.vqFieldByName(name)->GetAsString();
  return OnlySpaces(value) ? otherwise : value;
}

// The line's batch for the fabrication rows while it is made, when the company asks for it;
// cleared on every way out.
class FabricationBatch {
 public:
  // When the control number is not 1, the number stays empty and the expiry 0, and those blanks
  // are still set on the rows.
  FabricationBatch(TvqDefaultDatabase& company, const SOLineObject& line,
                   TTableInBOMFabricateItems& rows)
      : fRows(rows) {
    if (company.GetGeCtrlNumber(kCtrlBatchToFabrication) == 1) {
      number = line.BatchNumber()->GetAsString();
      expiry = line.BatchExpiryDate()->GetAsDate();
    }
    fRows.SetBatchNumberInfo(number, expiry);
  }
  ~FabricationBatch() { fRows.SetBatchNumberInfo(String(), 0); }
  FabricationBatch(const FabricationBatch&) = delete;
  FabricationBatch& operator=(const FabricationBatch&) = delete;
  String number;
  uint32_t expiry = 0;

 private:
  // Held by reference: the rows table must outlive this object, whose destructor still writes to
  // it.
  TTableInBOMFabricateItems& fRows;
};

// The rows of one fabrication on index 2.
void RangeOnFabrication(TTableInBOMFabricateItems& rows, int32_t number) {
  // The index is chosen before the range because the range values are read against it. Callers set
  // up RangeCancelledOnExit first, so the range is lifted even if something throws.
  rows.SetIndexNumber(kRowsByFabrication);
  rows.SetRange({Variant::Integer(number)}, {Variant::Integer(number)});
}

}  // namespace

// One table shared by the methods here: its cursor, range, batch and date are common state, which
// is why each caller puts back what it sets on it for a while.
TTableInBOMFabricateItems& TTableSoLine::Fabrications() {
  OpenTableForDatabase(Database(), fFabrications, false);
  return *fFabrications;
}

// True only for a found item of the bill-of-material class; an empty item code means there was no
// item.
bool TTableSoLine::IsFabricatedItem() {
  InItemObject& item = Initemsobj();
  return !item.ItemCode()->GetAsString().empty() &&
         item.ItemClass()->GetAsInteger() == so::kBillOfMaterialItem;
}

// On a line that is being browsed this opens the edit and posts it. On a line already in edit or
// insert it only sets the value and leaves the post to whoever began the edit.
void TTableSoLine::WriteFabricationNumber(int32_t fabricationNumber) {
  const bool browsing = State() == dsBrowse;
  if (browsing) Edit();
  AssignValueNoChangeEvent(fObj->FabricationNumber(), Variant::Integer(fabricationNumber));
  if (browsing) Post();
}

// Decides what a change of the line means for its fabrication: nothing, removal, scaling, or a new
// one in place of the old. A line that is not in edit state goes straight to MakeFabrication.
// Posted tables are left alone.
void TTableSoLine::FabricateLine() {
  if (BoolProp(tbpIsPostedTable)) return;
  SOLineObject& line = *fObj;
  int32_t replaced = 0;
  if (State() == dsEdit) {
    // The item is no longer a bill of materials. Clearing the number here makes it differ from its
    // old value, which leads to the removal below.
    if (!IsFabricatedItem())
      AssignValueNoChangeEvent(line.FabricationNumber(), Variant::Integer(0));
    const auto changed = [&](TvqField* f) { return !(OldValue(*f) == f->GetAsVariant()); };
    bool any = false;
    // Only these fields bear on the fabrication; a change of price or text, for example, ends at
    // the return below.
    for (TvqField* f :
         {line.FabricationNumber(), line.ItemCode(), line.SalesType(), line.HeadId(),
          line.SequenceNumber(), line.InvoiceDate(), line.Warehouse(), line.Quantity()}) {
      any = any || changed(f);
    }
    if (!any) return;
    const int32_t oldNumber = OldValue(*line.FabricationNumber()).AsInteger();
    if (oldNumber != 0) {
      const double oldQuantity = OldValueFloat(*line.Quantity());
      const double quantity = line.Quantity()->GetAsFloat();
      // The number was cleared, so the old rows go. They were stored under the line's old head and
      // sequence number, and the current values might not match them. Control then goes on to
      // MakeFabrication, which does nothing unless the item is still a bill of materials.
      if (line.FabricationNumber()->GetAsInteger() == 0) {
        DeleteFabricationOf(oldNumber, OldValue(*line.HeadId()).AsInteger(),
                            OldValue(*line.SequenceNumber()).AsInteger());
      } else if (!changed(line.Quantity()) && !changed(line.InvoiceDate())) {
        // Something other than quantity and date changed, such as the item or warehouse, and
        // scaling cannot express that; the fabrication is made anew.
        replaced = oldNumber;
      } else if (IsZeroAmount(quantity)) {
        DeleteFabrication(oldNumber);
        return;
      } else if (!IsZeroAmount(oldQuantity)) {
        // From 4 to 6 the ratio is 1.5. A change of date alone comes here with ratio 1, which
        // leaves the used quantities as they are and writes the new date.
        ScaleFabrication(quantity / oldQuantity);
        return;
      } else {
        // The old quantity was zero, so there is no ratio to scale by.
        replaced = oldNumber;
      }
    }
  }
  MakeFabrication(replaced);
}

// A new fabrication for the line; replacedNumber, the one it carried, goes first.
void TTableSoLine::MakeFabrication(int32_t replacedNumber) {
  // fFabricating stops a second fabrication from starting while one is being written, since the
  // work below can itself post the line.
  if (SkipFabricateOnPost || fFabricating || !IsFabricatedItem()) return;
  SOLineObject& line = *fObj;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  TTableInBOMFabricateItems& rows = Fabrications();
  rows.AllowNegativeInventory = AllowNegativeInventory;
  const uint32_t date = line.InvoiceDate()->GetAsDate();
  rows.TransActionDate = date;
  const String itemCode = line.ItemCode()->GetAsString();
  // Looked up before anything is deleted, so a missing bill throws while the old fabrication is
  // still whole.
  const std::unique_ptr<TvqTable> bill = FindBill(company, itemCode);
  const double quantity = line.Quantity()->GetAsFloat();
  const double runs = FabricationQuantity(*bill, quantity);
  if (!ProducedAtSale(*bill) || IsZeroAmount(runs)) return;
  // Drawing a new number would leave the old fabrication's rows and transactions consuming the
  // components a second time.
  if (replacedNumber != 0) {
    // Old values again, because the replaced rows carry the head and sequence number the line had
    // before the edit.
    DeleteFabricationOf(replacedNumber, OldValue(*line.HeadId()).AsInteger(),
                        OldValue(*line.SequenceNumber()).AsInteger());
  }
  const FlagScope fabricating(fFabricating, true);
  const int32_t number = company.GetNextGeNumbers(kFabricationSeries);
  // Set on the line before the rows are written; it is the key by which later edits, deletions and
  // relinking find them.
  AssignValueNoChangeEvent(line.FabricationNumber(), Variant::Integer(number));
  const FabricationBatch batch(company, line, rows);
  const int32_t salesType = FabricationSalesType(line.SalesType()->GetAsInteger());
  const String product = bill->vqFieldByName(u"ItemCode")->GetAsString();
  const String billNumber = bill->vqFieldByName(u"Number")->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  std::unique_ptr<TvqTable> components = company.Factory(IDTABLEINBOMLINE, u"COMPANY");
  components->SetIndexNumber(kBillLinesByHead);
  const Variant billId = bill->vqFieldByName(u"RecordId")->GetAsVariant();
  // The same value at both ends limits the walk to this bill's components.
  components->SetRange({billId}, {billId});
  // Components are numbered from 1. Sequence number 0 is kept for the product's own row, and that
  // is how ScaleFabrication and FabricateFromNumber tell the two apart.
  int32_t counter = 0;
  double totalCost = 0;
  for (components->First(); !components->Eof(); components->Next()) {
    ++counter;
    const String component = components->vqFieldByName(u"ItemCode")->GetAsString();
    const String componentWarehouse = FieldOrElse(*components, u"Warehouse", warehouse);
    const double used = components->vqFieldByName(u"Quantity")->GetAsFloat() * quantity;
    rows.ValidateLine(salesType, kInProduceOnHandItem, component, componentWarehouse, billNumber,
                      used);
    // Goes in as zero and comes back as the cost of this component; the sum is the cost of the
    // product. The used quantity is passed negated, as components leave stock, while the product
    // row below gets its runs unnegated.
    double cost = 0;
    rows.MakeFabricateItems(salesType, product, component, number, counter, headId, sequence, date,
                            componentWarehouse, line.Reference()->GetAsString(), -used, cost, 0,
                            false, 0, batch.number, batch.expiry);
    totalCost += cost;
  }
  // Through the company's items table, so that the item's own rules follow the new cost: its
  // cost with VAT, the prices figured from it, a company that keeps its cost prices fixed.
  TvqTable& items = tables::InItemsTable(company);
  items.SetIndexNumber(so::kItemsByCode);
  if (items.Findkey({Variant::Str(itemCode)})) {
    items.Edit();
    try {
      // A total of 300 over 2.5 runs gives 120. The runs cannot be zero after the check above, and
      // the absolute value keeps the cost positive when the line's quantity is negative.
      items.vqFieldByName(u"CostPrice")->SetAsFloat(std::fabs(totalCost / runs));
      items.Post();
    } catch (...) {
      // Leaves edit state before passing the error on, so the company's shared items table is not
      // left with a half-made change.
      items.Cancel();
      throw;
    }
  }
  if (WritesProduct(salesType)) {
    // A copy, since the call takes a variable it may write to and the component total should stay
    // as summed.
    double cost = totalCost;
    rows.MakeFabricateItems(salesType, product, product, number, 0, headId, sequence, date,
                            FieldOrElse(*bill, u"Warehouse", warehouse), String(), runs, cost, 0,
                            false, 0, batch.number, batch.expiry);
  }
  // Comes last because the amounts are spread over rows that must all exist by then.
  CostFromFabrication(number);
}

// The fabrication's cost spread over the sale, and the line's cost price from it.
void TTableSoLine::CostFromFabrication(int32_t fabricationNumber) {
  // Hands the line's cost and net amounts to the fabrication rows and takes the fabrication's cost
  // back. The rows are updated even when the quantity is zero; only the cost price is then left
  // alone, as there is nothing to divide by.
  SOLineObject& line = *fObj;
  const double quantity = line.Quantity()->GetAsFloat();
  const double cost = Fabrications().UpdateAmounts(
      fabricationNumber, std::fabs(quantity) * line.CostPrice()->GetAsFloat(),
      line.NetAmount()->GetAsFloat(), line.NetAmountWithTax()->GetAsFloat(), 0);
  if (quantity == 0) return;
  const bool browsing = State() == dsBrowse;
  if (browsing) Edit();
  // A return of -2 with a cost of 500 gives a cost price of 250, not -250.
  AssignValueNoChangeEvent(line.CostPrice(), Variant::Double(std::fabs(cost / quantity)));
  if (browsing) Post();
}

// Keeps the fabrication number and its rows and multiplies the used quantities, where
// MakeFabrication would draw a new number. FabricateLine calls it with new quantity divided by
// old, so the line must already hold the new quantity.
void TTableSoLine::ScaleFabrication(double ratio) {
  SOLineObject& line = *fObj;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const std::unique_ptr<TvqTable> bill = FindBill(company, line.ItemCode()->GetAsString());
  const double quantity = line.Quantity()->GetAsFloat();
  const double runs = FabricationQuantity(*bill, quantity);
  if (!ProducedAtSale(*bill) || IsZeroAmount(runs) || ratio == 0) return;
  TTableInBOMFabricateItems& rows = Fabrications();
  const FabricationBatch batch(company, line, rows);
  const FlagScope fabricating(fFabricating, true);
  const uint32_t date = line.InvoiceDate()->GetAsDate();
  // The date sits on the shared table, so it is cleared on every way out and does not carry over
  // to later work there.
  const RestoreOnExit noDate([&rows] { rows.TransActionDate = 0; });
  const int32_t number = line.FabricationNumber()->GetAsInteger();
  const int32_t salesType = FabricationSalesType(line.SalesType()->GetAsInteger());
  // Component rows, product row and the line's cost change together; an error part of the way must
  // not leave some rows scaled and others not.
  RunInTransaction(company, [&] {
    double totalCost = 0;
    {
      // The inner block ends the range before the product is written and the amounts are updated,
      // so those steps see the table without it.
      const RangeCancelledOnExit range(rows);
      RangeOnFabrication(rows, number);
      InBOMFabricateItemsObject& row = *rows.Obj();
      for (rows.Last(); !rows.Bof(); rows.Prior()) {
        rows.TransActionDate = date;
        rows.Edit();
        row.OriginSalesDate()->SetAsInteger(static_cast<int32_t>(date));
        const bool component = row.FabricationSequenceNumber()->GetAsInteger() != 0;
        // Only components are scaled here; the product's row gets just the date, and its quantity
        // follows from the runs below.
        if (component) row.UsedQuantity()->SetAsFloat(ratio * row.UsedQuantity()->GetAsFloat());
        rows.Post();
        // Read after the post, so that the sum takes the cost as it stands once the new quantity
        // is stored.
        if (component) totalCost += row.CostAmount()->GetAsFloat();
      }
    }
    // The product's quantity is the runs worked out from the bill and the new line quantity, not
    // the old figure times the ratio, and its cost is the fresh sum of the components.
    if (WritesProduct(salesType)) {
      double cost = totalCost;
      rows.MakeFabricateItems(
          salesType, bill->vqFieldByName(u"ItemCode")->GetAsString(),
          bill->vqFieldByName(u"ItemCode")->GetAsString(), number, 0, line.HeadId()->GetAsInteger(),
          line.SequenceNumber()->GetAsInteger(), date, line.Warehouse()->GetAsString(),
          line.Reference()->GetAsString(), runs, cost, 0, false, 0, batch.number, batch.expiry);
    }
    CostFromFabrication(number);
  });
}

// For a line whose head and sequence number are unchanged; after an edit that may have moved them,
// use DeleteFabricationOf with the old values.
void TTableSoLine::DeleteFabrication(int32_t fabricationNumber) {
  DeleteFabricationOf(fabricationNumber, fObj->HeadId()->GetAsInteger(),
                      fObj->SequenceNumber()->GetAsInteger());
}

// Removes the rows that carry both the number and the given origin, then the product's stock
// transaction. A number of 0 means the line has no fabrication.
void TTableSoLine::DeleteFabricationOf(int32_t fabricationNumber, int32_t headId,
                                       int32_t sequenceNumber) {
  if (fabricationNumber == 0) return;
  TTableInBOMFabricateItems& rows = Fabrications();
  bool deleted = false;
  {
    const RangeCancelledOnExit range(rows);
    RangeOnFabrication(rows, fabricationNumber);
    InBOMFabricateItemsObject& row = *rows.Obj();
    // No step forward after a delete, because the cursor then already stands on the following row;
    // a Next there would skip one.
    for (rows.First(); !rows.Eof();) {
      if (row.OriginHeadId()->GetAsInteger() == headId &&
          row.OriginSequenceNumber()->GetAsInteger() == sequenceNumber) {
        rows.Delete();
        deleted = true;
      } else {
        rows.Next();
      }
    }
  }
  // No row belonged to this origin, so the stock transaction under this number is left alone as
  // well.
  if (!deleted) return;
  TTableINTrans& transactions = StockTransactions();
  transactions.SetIndexNumber(so::kTransactionsByOrigin);
  // The key ends in 0, the product's sequence number, so this finds the product's transaction.
  if (transactions.Findkey({Variant::Integer(TTableInBOMFabricateItems::kOrigin),
                            Variant::Integer(fabricationNumber), Variant::Double(0)})) {
    transactions.Delete();
  }
}

// For a line whose sequence number changed within the same head: its fabrication rows get the new
// one, without which DeleteFabricationOf would no longer match them.
void TTableSoLine::RepointFabricationOrigin() {
  SOLineObject& line = *fObj;
  const int32_t number = line.FabricationNumber()->GetAsInteger();
  if (number == 0) return;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  TTableInBOMFabricateItems& rows = Fabrications();
  const FabricationBatch batch(company, line, rows);
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t sequence = line.SequenceNumber()->GetAsInteger();
  const RangeCancelledOnExit range(rows);
  RangeOnFabrication(rows, number);
  InBOMFabricateItemsObject& row = *rows.Obj();
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // Rows of another head are not this line's, and rows that already carry the right number need
    // no post.
    if (row.OriginHeadId()->GetAsInteger() != headId ||
        row.OriginSequenceNumber()->GetAsInteger() == sequence) {
      continue;
    }
    rows.Edit();
    row.OriginSequenceNumber()->SetAsInteger(sequence);
    rows.Post();
  }
}

// Makes a new fabrication from the components recorded under an existing number rather than from
// the bill's lines, so components changed since then carry over. quantityFrom is the quantity the
// existing one was made for; the old rows are only read.
void TTableSoLine::FabricateFromNumber(int32_t fabricationNumber, double quantityFrom) {
  if (fabricationNumber == 0 || !IsFabricatedItem()) return;
  SOLineObject& line = *fObj;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const std::unique_ptr<TvqTable> bill = FindBill(company, line.ItemCode()->GetAsString());
  if (!ProducedAtSale(*bill) || quantityFrom == 0) return;
  const double quantity = line.Quantity()->GetAsFloat();
  double ratio = quantity / quantityFrom;
  if (ratio == 0) return;
  // With a negative quantityFrom the ratio ends up negative whatever the line's sign: -2 from -4
  // gives 0.5 and is turned to -0.5, while 2 from -4 is -0.5 already.
  if (ratio > 0 && quantityFrom < 0) ratio = -ratio;
  const double runs = FabricationQuantity(*bill, quantity);
  if (IsZeroAmount(runs)) return;
  const FlagScope fabricating(fFabricating, true);
  TTableInBOMFabricateItems& oldRows = Fabrications();
  TTableInBOMFabricateItems* created = nullptr;
  // A second table, because the old rows are being walked under a range while the new ones are
  // written; doing both on one cursor would lose the place in the walk.
  OpenTableForDatabase(Database(), created, false);
  // Takes ownership at once, so the table is freed on every way out. It is declared before the
  // batch that refers to it and so is destroyed after it.
  const std::unique_ptr<TTableInBOMFabricateItems> newRows(created);
  const FabricationBatch oldBatch(company, line, oldRows);
  const FabricationBatch batch(company, line, *newRows);
  const int32_t salesType = line.SalesType()->GetAsInteger();
  const String product = bill->vqFieldByName(u"ItemCode")->GetAsString();
  const String billNumber = bill->vqFieldByName(u"Number")->GetAsString();
  const uint32_t date = line.InvoiceDate()->GetAsDate();
  RunInTransaction(company, [&] {
    const int32_t number = company.GetNextGeNumbers(kFabricationSeries);
    // Written to the line first, so the line already carries the new number when its rows are made
    // and its cost is set.
    WriteFabricationNumber(number);
    int32_t counter = 0;
    double totalCost = 0;
    {
      const RangeCancelledOnExit range(oldRows);
      RangeOnFabrication(oldRows, fabricationNumber);
      InBOMFabricateItemsObject& row = *oldRows.Obj();
      for (oldRows.First(); !oldRows.Eof(); oldRows.Next()) {
        // The product's row is not a component; a new one is written after the walk from the new
        // total.
        if (row.FabricationSequenceNumber()->GetAsInteger() == 0) continue;
        ++counter;
        const double used = row.UsedQuantity()->GetAsFloat() * ratio;
        const String component = row.ItemCode()->GetAsString();
        newRows->ValidateLine(salesType, kInProduceOnHandItem, component,
                              line.Warehouse()->GetAsString(), billNumber, used);
        double cost = 0;
        newRows->MakeFabricateItems(
            salesType, product, component, number, counter, line.HeadId()->GetAsInteger(),
            line.SequenceNumber()->GetAsInteger(), date, row.Warehouse()->GetAsString(),
            line.Reference()->GetAsString(), -used, cost, 0, false, 0, batch.number, batch.expiry);
        // Summed from the new rows, so the product and the line get today's component costs and
        // not those of the old fabrication.
        totalCost += cost;
      }
    }
    if (salesType == kSoSalesOrder || salesType == kSoProject) {
      double cost = totalCost;
      newRows->MakeFabricateItems(
          salesType, product, product, number, 0, line.HeadId()->GetAsInteger(),
          line.SequenceNumber()->GetAsInteger(), date, line.Warehouse()->GetAsString(),
          line.Reference()->GetAsString(), runs, cost, 0, false, 0, batch.number, batch.expiry);
    }
    CostFromFabrication(number);
  });
}

// Hands what belongs to this line over to its posted counterpart: the fabrication rows are pointed
// at the posted head, sequence number and date, then the extended row and the project transaction
// follow. Those last two move even when the line has no fabrication.
void TTableSoLine::ReLinkTo(SOLineObject& postedLine, SOHeadObject& /*postedHead*/) {
  if (const int32_t number = fObj->FabricationNumber()->GetAsInteger(); number != 0) {
    TTableInBOMFabricateItems& rows = Fabrications();
    // Lives only inside this block, so the range is lifted before the other moves begin.
    const RangeCancelledOnExit range(rows);
    RangeOnFabrication(rows, number);
    InBOMFabricateItemsObject& row = *rows.Obj();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      rows.Edit();
      row.OriginHeadId()->SetAsInteger(postedLine.HeadId()->GetAsInteger());
      row.OriginSequenceNumber()->SetAsInteger(postedLine.SequenceNumber()->GetAsInteger());
      row.OriginSalesDate()->SetAsVariant(postedLine.InvoiceDate()->GetAsVariant());
      rows.Post();
    }
  }
  MoveLineExtendedTo(postedLine);
  MoveProjectTransaction(postedLine);
}

}  // namespace brennic
