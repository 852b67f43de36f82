/*
 * Follows a journal line and shows the final products made from it, with item texts, stock and
 * litre figures worked out for each row. DoCreateCalcFields adds those columns by name,
 * DoCreateFields keeps pointers to them, and DoOnCalcFields fills the ones being shown from the
 * shared item lookup and the company's stock total. LinkMaster hooks the table to the scrolling of
 * the journal lines, so that FollowMaster narrows the range to the current LineId. DoOnNewRecord
 * takes the LineId from that same master.
 */
#include "tables/in/bom_final_product_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kItemsByBarCode = 8;

using inventory::Label;
using inventory::Shown;

}  // namespace

TTableInBOMJournalLineFinalProduct::TTableInBOMJournalLineFinalProduct()
    : TBoundTable(u"COMPANY", IDTABLEINBOMJOURNALLINEFINALPRODUCT) {
  SetSeqNumberIndexNumber(inventory::kFinalProductsByLine);
}

void TTableInBOMJournalLineFinalProduct::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    String label;
    TFieldType type;
    int32_t size;
  } fields[] = {
      {u"ItemDescription", Label(u"Vörulýsing", 3034473), ftString, 41},
      {u"ItemDescription2", Label(u"Vörulýsing 2", 3034474), ftString, 41},
      {u"ItemGroup", Label(u"Vöruflokkur", 3037441), ftString, 7},
      {u"Litres", Label(u"Lítrafjöldi", 3046164), ftFloat, 8},
      {u"InStock", Label(u"Á lager", 3053073), ftFloat, 8},
      {u"InStockInLitres", Label(u"Lagermagn ltr.", 3046165), ftFloat, 8},
      {u"QuantityInLitres", Label(u"Magn ltr.", 3046166), ftFloat, 8},
      {u"ProducedQuantityInLitres", Label(u"Framleitt magn ltr.", 3046167), ftFloat, 8},
      {u"FabricationLineComplete", Label(u"Framleiðslu lokið", 3046224), ftBoolean, 1},
  };
  for (const auto& field : fields) AddLookupField(field.name, field.label, field.type, field.size, nullptr, false, 0, 0);
}

// The base call has to come first: it creates the columns that are then looked up by name, and
// DoOnCalcFields relies on the pointers kept here.
void TTableInBOMJournalLineFinalProduct::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fDescription = vqFieldByName(u"ItemDescription", true);
  fDescription2 = vqFieldByName(u"ItemDescription2", true);
  fGroup = vqFieldByName(u"ItemGroup", true);
  fLitres = vqFieldByName(u"Litres", true);
  fInStock = vqFieldByName(u"InStock", true);
  fInStockInLitres = vqFieldByName(u"InStockInLitres", true);
  fQuantityInLitres = vqFieldByName(u"QuantityInLitres", true);
  fProducedInLitres = vqFieldByName(u"ProducedQuantityInLitres", true);
  fComplete = vqFieldByName(u"FabricationLineComplete", true);
  Obj()->ItemCode()->Viewid = IDTABLEINITEMS;
  Obj()->Finished()->SetDisplayLabel(Label(u"Tilbúið", 3046223));
  Obj()->InProgress()->SetDisplayLabel(Label(u"Byrjað", 3047582));
}

// With a unit volume of 0.75, 200 planned, 150 produced and 40 in stock, the litre columns show
// 150 planned, 112.5 produced and 30 in stock, and the row is not complete.
void TTableInBOMJournalLineFinalProduct::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (Database() == nullptr) return;
  const INBomJournalLineFinalProductObject& row = *Obj();
  const double quantity = row.Quantity()->GetAsFloat();
  const double produced = row.ProducedQuantity()->GetAsFloat();
  // Needs only the row itself, so it is settled before the exit below. A row with 0 planned and 0
  // produced counts as complete.
  if (Shown(fComplete)) fComplete->SetAsBoolean(produced >= quantity);
  const bool itemShown = Shown(fDescription) || Shown(fDescription2) || Shown(fGroup) || Shown(fLitres) ||
                         Shown(fInStockInLitres) || Shown(fQuantityInLitres) || Shown(fProducedInLitres);
  if (!itemShown && !Shown(fInStock)) return;
  const String code = row.ItemCode()->GetAsString();
  // The shared read-only items, so that the company's own item table stays where it is.
  TTableINItemsLookup& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
  items.DisableControls();
  // The lookup table is shared, so its controls must come back on even when a search below throws.
  RestoreOnExit back([&items] { items.EnableControls(); });
  items.SetIndexNumber(inventory::kItemsByCode);
  bool found = items.Findkey({Variant::Str(code)});
  // The code is tried as a barcode only when the items table allows it and the plain search has
  // failed.
  if (!found && items.LookupInBarcode()) {
    items.SetIndexNumber(kItemsByBarCode);
    found = items.Findkey({Variant::Str(code)});
  }
  // An item that is not found gets volume 0 and so falls under the same rule as one without a
  // volume: the factor is 1 and the litre figures equal the unit figures.
  const double volume = found ? items.Obj()->UnitVolume()->GetAsFloat() : 0;
  const double perUnit = IsZeroAmount(volume) ? 1 : volume;
  // The stock total is asked for only when one of its two columns is shown, as this runs for each
  // calculated row.
  const double inStock = Shown(fInStock) || Shown(fInStockInLitres)
                             ? DefaultDatabase(*this).InVentOnHandTotal(code, String())
                             : 0;
  if (Shown(fDescription)) fDescription->SetAsString(found ? items.Obj()->Description()->GetAsString() : String());
  if (Shown(fDescription2)) fDescription2->SetAsString(found ? items.Obj()->Description2()->GetAsString() : String());
  if (Shown(fGroup)) fGroup->SetAsString(found ? items.Obj()->Group()->GetAsString() : String());
  if (Shown(fLitres)) fLitres->SetAsFloat(perUnit);
  if (Shown(fInStock)) fInStock->SetAsFloat(inStock);
  if (Shown(fInStockInLitres)) fInStockInLitres->SetAsFloat(perUnit * inStock);
  if (Shown(fQuantityInLitres)) fQuantityInLitres->SetAsFloat(perUnit * quantity);
  if (Shown(fProducedInLitres)) fProducedInLitres->SetAsFloat(perUnit * produced);
}

void TTableInBOMJournalLineFinalProduct::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (TvqTable* master = Master()) Obj()->LineId()->SetAsInteger(master->vqFieldByName(u"LineId")->GetAsInteger());
}

void TTableInBOMJournalLineFinalProduct::LinkMaster(TvqTable* tableHead) {
  if (tableHead == nullptr) {
    fLink.Unlink();
    return;
  }
  // This table moves to the new line first, and the handler that was there before runs after it,
  // so that handler already finds the matching products.
  fLink.Link(tableHead, [this](TvqTable& master) {
    FollowMaster(master);
    fLink.RunPrevious(master);
  });
}

// Does nothing while the table is closed. The index must be chosen before the range, because the
// range values are matched against its leading field, LineId.
void TTableInBOMJournalLineFinalProduct::FollowMaster(TvqTable& master) {
  if (!Active()) return;
  const Variant lineId = Variant::Integer(master.vqFieldByName(u"LineId")->GetAsInteger());
  SetIndexNumber(inventory::kFinalProductsByLine);
  SetRange({lineId}, {lineId});
  First();
}

}  // namespace brennic
