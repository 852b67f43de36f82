// The rows under a plan line: the sales figures the plan was based on and the final products the
// line stands for.
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/production_plan_items.h"
#include "tables/in/production_plan_tables.h"

namespace brennic {
namespace {

constexpr char16_t kNoBillText[] = u"Engin uppskrift er til fyrir vörunúmer %s.";

using production_plan::Shown;

// A column that was not added or is not active is skipped silently, so a misspelt name here shows
// only as a column that stays unfilled.
void SetIfShown(TvqTable& table, const char16_t* name, double value) {
  if (TvqField* field = table.vqFieldByName(name, true); Shown(field)) field->SetAsFloat(value);
}

}  // namespace

// --- sales lines ---

TTableINProductionPlanSalesLine::TTableINProductionPlanSalesLine()
    : TBoundTable(u"COMPANY", IDTABLEINPRODUCTIONPLANSALESLINE) {
  SetSeqNumberIndexNumber(production_plan::kDetailsByLine);
}

void TTableINProductionPlanSalesLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  production_plan::AddItemFields(*this);
  AddLookupField(u"ItemLitres", FormatCatalogMessage(u"Lítrar", {}, 3046222), ftFloat, 8, nullptr, false, 0, 0);
}

void TTableINProductionPlanSalesLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemCode()->Viewid = IDTABLEINITEMS;
  // The quantity decimals come from the company database, so a table without a database stops
  // here.
  if (Database() == nullptr) return;
  for (TvqField* field : {Obj()->QuantityInStock(), Obj()->QuantitySold()}) DefaultDatabase(*this).SetQuantityDecimals(field);
}

void TTableINProductionPlanSalesLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // FindItem throws on a table without a database, so the calculation has to end before it.
  if (Database() == nullptr) return;
  const InItemObject* item = production_plan::FindItem(*this, Obj()->ItemCode()->GetAsString());
  production_plan::FillItemFields(*this, item);
  // An item that is not found counts as volume 0 and gives 0 litres. With a volume of 0.5 and 12
  // sold, ItemLitres becomes 6.
  const double volume = item != nullptr ? item->UnitVolume()->GetAsFloat() : 0;
  SetIfShown(*this, u"ItemLitres", volume * Obj()->QuantitySold()->GetAsFloat());
}

void TTableINProductionPlanSalesLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  production_plan::CheckBillOfItem(*this, kNoBillText, 3045449);
}

// --- final products ---

TTableINProductionPlanFinalProduct::TTableINProductionPlanFinalProduct()
    : TBoundTable(u"COMPANY", IDTABLEINPRODUCTIONPLANFINALPRODUCT) {
  SetSeqNumberIndexNumber(production_plan::kDetailsByLine);
}

void TTableINProductionPlanFinalProduct::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  production_plan::AddItemFields(*this);
  // DoOnCalcFields fills these columns by the same names; a name changed in only one of the two
  // places leaves its column unfilled.
  const std::pair<const char16_t*, String> fields[] = {
      {u"Litres", FormatCatalogMessage(u"Lítrafjöldi", {}, 3046159)},
      {u"InStockInLitres", FormatCatalogMessage(u"Lagermagn ltr.", {}, 3046160)},
      {u"AmountSoldInLitres", FormatCatalogMessage(u"Selt magn ltr.", {}, 3046161)},
      {u"PlannedQuantityInLitres", FormatCatalogMessage(u"Áætlað magn ltr.", {}, 3046162)},
      {u"LastPlannedQuantityInLitres", FormatCatalogMessage(u"Síðasta magn áætlað ltr.", {}, 3046163)},
  };
  for (const auto& [name, label] : fields) AddLookupField(name, label, ftFloat, 8, nullptr, false, 0, 0);
}

void TTableINProductionPlanFinalProduct::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemCode()->Viewid = IDTABLEINITEMS;
  HideField(Obj()->Id());
}

void TTableINProductionPlanFinalProduct::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (Database() == nullptr) return;
  const InItemObject* item = production_plan::FindItem(*this, Obj()->ItemCode()->GetAsString());
  production_plan::FillItemFields(*this, item);
  const double volume = item != nullptr ? item->UnitVolume()->GetAsFloat() : 0;
  // A zero volume, also that of an item not found, converts as 1, so the litre columns then show
  // the plain quantity: 40 in stock gives 40, and 60 with a volume of 1.5. Litres itself still
  // shows the real volume, 0 included.
  const double v = IsZeroAmount(volume) ? 1 : volume;
  const INProductionPlanFinalProductObject& row = *Obj();
  SetIfShown(*this, u"Litres", volume);
  SetIfShown(*this, u"InStockInLitres", row.QuantityInStock()->GetAsFloat() * v);
  SetIfShown(*this, u"AmountSoldInLitres", row.QuantitySold()->GetAsFloat() * v);
  // Planned litres are shown as whole numbers, unlike the stock and sold litres above: 7 planned
  // at a volume of 1.5 is 10.5 and shows as 11.
  SetIfShown(*this, u"PlannedQuantityInLitres", production_plan::RoundToWhole(row.PlanQuantity()->GetAsFloat() * v));
  SetIfShown(*this, u"LastPlannedQuantityInLitres",
             production_plan::RoundToWhole(row.LastPlanQuantity()->GetAsFloat() * v));
}

// Choosing an item replaces the row's stock, sold and last-plan figures with those the company
// database gives for that item in this plan. The plan's HeadId is read from the master line, so
// without a linked master nothing is fetched and the old figures stay.
void TTableINProductionPlanFinalProduct::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  TvqTable* master = Master();
  // Fields are compared by address, so only this row's own ItemCode gets through; changes to the
  // three figures written below would end here.
  if (&field != Obj()->ItemCode() || master == nullptr || Database() == nullptr) return;
  double inStock = 0, sold = 0, lastPlan = 0;
  DefaultDatabase(*this).InBomProductionPlanInfo(master->vqFieldByName(u"HeadId")->GetAsInteger(),
                                                 Obj()->ItemCode()->GetAsString(), inStock, sold, lastPlan);
  Obj()->QuantityInStock()->SetAsFloat(inStock);
  Obj()->QuantitySold()->SetAsFloat(sold);
  Obj()->LastPlanQuantity()->SetAsFloat(lastPlan);
}

void TTableINProductionPlanFinalProduct::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // The new row takes the LineId of the master line, the key by which LinkMaster's range finds it
  // again. Without a master LineId is left alone.
  if (TvqTable* master = Master()) Obj()->LineId()->SetAsInteger(master->vqFieldByName(u"LineId")->GetAsInteger());
}

// Keeps the rows limited to those of the current master line; a null tableHead ends the link.
void TTableINProductionPlanFinalProduct::LinkMaster(TvqTable* tableHead) {
  if (tableHead == nullptr) {
    fLink.Unlink();
    return;
  }
  fLink.Link(tableHead, [this](TvqTable& master) {
    if (Active()) {
      const Variant lineId = Variant::Integer(master.vqFieldByName(u"LineId")->GetAsInteger());
      // The range is given as a LineId, so the index by line has to be chosen before it is set.
      // Both ends hold the same id, which leaves exactly the rows of that line.
      SetIndexNumber(production_plan::kDetailsByLine);
      SetRange({lineId}, {lineId});
      First();
    }
    // Runs also when this table is closed, so the handler that was there before this link is still
    // served.
    fLink.RunPrevious(master);
  });
}

void TTableINProductionPlanFinalProduct::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  production_plan::CheckBillOfItem(*this, kNoBillText, 3045449);
}

}  // namespace brennic
