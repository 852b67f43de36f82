// The cost and sale totals of one run of a bill, recomputed from its lines and the items' current
// prices, with each line's share of the sale.
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

// What UpdateTotals changes on both tables, put back on every way out.
class TotalsScope {
 public:
  // The old values are copied in the initialiser list, before the body changes them. The
  // destructor writes them back through the references, so a scope must not outlive either table.
  TotalsScope(TTableInBOMHead& head, TTableInBOMLine& lines)
      : fHead(head), fLines(lines), fIndex(head.IndexNumber()), fHeadSkip(head.ChangeLogSkipUpdate),
        fLinesSkip(lines.ChangeLogSkipUpdate), fBeforePost(lines.BeforePost) {
    fHead.DisableControls();
    fLines.DisableControls();
    fHead.isUpdating = true;
    fHead.ChangeLogSkipUpdate = fLines.ChangeLogSkipUpdate = true;
    fLines.BeforePost = nullptr;
  }
  ~TotalsScope() {
    try {
      // An error between Edit and Post leaves a table in an edit state, and Cancel drops the
      // half-written row before the range and index change. After a normal run both tables are
      // posted and nothing is cancelled.
      for (TvqTable* table : {static_cast<TvqTable*>(&fLines), static_cast<TvqTable*>(&fHead)}) {
        if (table->State() == dsEdit || table->State() == dsInsert) table->Cancel();
      }
      fLines.CancelRange();
      fHead.SetIndexNumber(fIndex);
    } catch (...) {
      // The update's own error is the one to report.
    }
    // These lines stand outside the try block, so the flags and controls come back even when
    // Cancel or CancelRange has thrown.
    fLines.BeforePost = fBeforePost;
    fLines.ChangeLogSkipUpdate = fLinesSkip;
    fHead.ChangeLogSkipUpdate = fHeadSkip;
    fHead.isUpdating = false;
    fLines.EnableControls();
    fHead.EnableControls();
  }
  TotalsScope(const TotalsScope&) = delete;
  TotalsScope& operator=(const TotalsScope&) = delete;

 private:
  TTableInBOMHead& fHead;
  TTableInBOMLine& fLines;
  int32_t fIndex;
  bool fHeadSkip, fLinesSkip;
  DataSetCore::DataSetEvent fBeforePost;
};

[[noreturn]] void Refuse(const char16_t* text, const String& value, int32_t id) {
  RaiseDatabaseError(FormatCatalogMessage(text, {value}, id), {}, kErrFieldValueInvalid);
}

}  // namespace

// The line table is created at the first call and reused by later ones. It is closed before it
// moves to another database, and it is handed back active and on the by-head index, which SetRange
// in UpdateTotals relies on.
TTableInBOMLine& TTableInBOMHead::TotalsLines() {
  if (fTotalsLines == nullptr) {
    fTotalsLines = new TTableInBOMLine();
    // Only stored figures are written: no look-ups per line.
    fTotalsLines->SetBoolProp(tbpDoNotCalcFields, true);
  }
  if (fTotalsLines->Database() != Database()) {
    fTotalsLines->Close();
    fTotalsLines->SetDatabase(Database());
  }
  if (!fTotalsLines->Active()) fTotalsLines->Open();
  fTotalsLines->SetIndexNumber(inventory::kBillLinesByHead);
  return *fTotalsLines;
}

void TTableInBOMHead::UpdateTotals(const String& number) {
  TTableInBOMLine& lines = TotalsLines();
  TTableINItemsLookup& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  // Declared before the transaction and so destroyed after it: on an error the transaction ends
  // first, then open edits are cancelled and the settings put back.
  TotalsScope restore(*this, lines);
  // The lines and their head change together or not at all.
  TransactionScope transaction(*Database());
  SetIndexNumber(inventory::kBillsByNumber);
  if (!Findkey({Variant::Str(number)})) Refuse(u"Finn ekki uppskrift \"%s\".", number, 3018358);
  Edit();
  // SumLines adds to these two fields, so they must start at zero or the old totals would be
  // counted again.
  fObj->CostPrice()->SetAsFloat(0);
  fObj->SaleAmount()->SetAsFloat(0);
  const Variant headId = Variant::Integer(fObj->RecordId()->GetAsInteger());
  // The same head id at both ends keeps the loops to this bill's lines. A line table with a master
  // attached gets no range here.
  if (lines.MasterTable() == nullptr) lines.SetRange({headId}, {headId});
  SumLines(lines, items);
  Post();
  transaction.Commit();
}

// Two passes are needed, because a line's share depends on the sale total, known only after the
// first. Amounts of 300 and 100 give a total of 400, and the second pass stores shares of 75 and
// 25.
void TTableInBOMHead::SumLines(TTableInBOMLine& lines, TTableINItemsLookup& items) {
  InBOMLineObject& line = *lines.Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const uint32_t today = UtcTodayRec();
  items.DisableControls();
  RestoreOnExit controlsBack([&items] { items.EnableControls(); });
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const String itemCode = line.ItemCode()->GetAsString();
    items.SetIndexNumber(inventory::kItemsByCode);
    if (!items.Findkey({Variant::Str(itemCode)})) Refuse(u"Finn ekki vörunúmer \"%s\"", itemCode, 3018359);
    const InItemObject& item = *items.Obj();
    const double quantity = line.Quantity()->GetAsFloat();
    lines.Edit();
    line.UnitPrice1()->SetAsFloat(item.UnitPrice1()->GetAsFloat());
    line.Amount()->SetAsFloat(line.UnitPrice1()->GetAsFloat() * quantity);
    // A line that uses its own cost price keeps it: 3 pieces at 50 cost 150, even if the item's
    // price is 60. Otherwise 60 is copied to the line and the cost is 180.
    if (line.UseCostPriceFromLine()->GetAsBoolean()) {
      line.CostAmount()->SetAsFloat(line.CostPrice()->GetAsFloat() * quantity);
    } else {
      line.CostPrice()->SetAsFloat(item.CostPrice()->GetAsFloat());
      line.CostAmount()->SetAsFloat(item.CostPrice()->GetAsFloat() * quantity);
    }
    line.ValuePros()->SetAsFloat(0);
    line.QuantityOnHand()->SetAsFloat(
        company.InVentOnHandForItem(itemCode, static_cast<int32_t>(today), line.Warehouse()->GetAsString()));
    lines.Post();
    fObj->CostPrice()->SetAsFloat(fObj->CostPrice()->GetAsFloat() + line.CostAmount()->GetAsFloat());
    fObj->SaleAmount()->SetAsFloat(fObj->SaleAmount()->GetAsFloat() + line.Amount()->GetAsFloat());
  }
  const double saleAmount = fObj->SaleAmount()->GetAsFloat();
  // With no sale total there is nothing to divide by; the shares stay at the 0 written in the
  // first pass.
  if (IsZeroAmount(saleAmount)) return;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    lines.Edit();
    line.ValuePros()->SetAsFloat(line.Amount()->GetAsFloat() / saleAmount * 100);
    lines.Post();
  }
}

}  // namespace brennic
