/*
 * Fills the calculated fields of a booking's price row from the price class the row names. One
 * field list drives both the creation and the look-up of the fields, so its order has to match the
 * pointer arrays walked beside it. Opening the table then opens the setup table and takes over its
 * display labels. Each calculation looks the class up by PriceId and copies its values, turning to
 * the item register only for a class that takes the item's price.
 */
#include "tables/em/event_price_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/em/calc_field_defs.h"

namespace brennic {
namespace {

// The price setup's own fields shown on a price row, in the order of the calculated fields.
constexpr EMCalcFieldDef kEventPriceSetupFields[] = {
    {u"Description", ftString, 31, nullptr, 0},
    {u"ItemCode", ftString, 21, nullptr, 0},
    {u"UseItemPrice", ftBoolean, 1, nullptr, 0},
    {u"PriceWithTax", ftFloat, 8, nullptr, 0},
};

}  // namespace

TTableEMPrice::~TTableEMPrice() {
  if (Database() && Database()->Destroying()) return;
  delete fPriceSetup;
}

void TTableEMPrice::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kEventPriceSetupFields);
}

void TTableEMPrice::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqField** fields[] = {&fDescription, &fItemCode, &fUseItemPrice, &fPriceWithTax};
  for (size_t i = 0; i < std::size(fields); ++i) {
    *fields[i] = vqFieldByName(kEventPriceSetupFields[i].name, true);
    (*fields[i])->SetActive(true);
  }
  Obj()->PriceId()->Viewid = IDTABLEEMPRICESETUP;
}

void TTableEMPrice::InternalOpen() {
  if (fPriceSetup) fPriceSetup->Close();
  TBoundTable::InternalOpen();
  OpenTableForDatabase(Database(), fPriceSetup, true);
  EMPriceSetupObject& setup = *fPriceSetup->Obj();
  TvqField* setupFields[] = {setup.Description(), setup.ItemCode(), setup.UseItemPrice(),
                             setup.PriceWithTax()};
  TvqField* shown[] = {fDescription, fItemCode, fUseItemPrice, fPriceWithTax};
  for (size_t i = 0; i < std::size(shown); ++i) shown[i]->SetDisplayLabel(setupFields[i]->DisplayLabel());
}

void TTableEMPrice::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // The setup table is null or closed until InternalOpen has got past the base open; a row
  // calculated before then gets no values here.
  if (fPriceSetup == nullptr || !fPriceSetup->Active()) return;
  fPriceSetup->SetIndexNumber(1);
  if (!fPriceSetup->Findkey({Variant::Str(Obj()->PriceId()->GetAsString())})) return;
  EMPriceSetupObject& setup = *fPriceSetup->Obj();
  fDescription->SetAsString(setup.Description()->GetAsString());
  fItemCode->SetAsString(setup.ItemCode()->GetAsString());
  const bool useItemPrice = setup.UseItemPrice()->GetAsBoolean();
  fUseItemPrice->SetAsBoolean(useItemPrice);
  if (!useItemPrice) {
    fPriceWithTax->SetAsFloat(setup.PriceWithTax()->GetAsFloat());
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The price is read from the row on which ItemCodeExists leaves the company's item table, so
  // nothing may move that table in between. With an unknown item code no price is set here.
  if (company.ItemCodeExists(setup.ItemCode()->GetAsString(), false)) {
    fPriceWithTax->SetAsFloat(
        tables::InItemsTable(company).vqFieldByName(u"UnitPrice1WithTax")->GetAsFloat());
  }
}

}  // namespace brennic
