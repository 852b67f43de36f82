// The item beside its bar code: the item's texts, class and inactive mark, and its sales prices
// of the levels the company shows, from the database's shared items table.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/item_classes.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int kLevels = 3;
// PERSISTENT: the text the location column shows; the column stays hidden unless customer
// warehouse locations are in use.
constexpr char16_t kLocationText[] = u"Something";
const char16_t* const kItemFields[] = {u"Description", u"Description2", u"Group", u"ItemClass",
                                       u"Inactive"};

using inventory::CompanyOf;

// Level 2 with tax gives "UnitPrice2WithTax"; the bar-code table's own column has the same name
// with "_" in front.
String PriceName(int level, bool withTax) {
  return u"UnitPrice" + IntToStr(level) + (withTax ? u"WithTax" : u"");
}

// The levels whose prices the company shows.
template <class Each>
void ForVisibleLevels(TvqDefaultDatabase& company, Each&& each) {
  for (int level = 1; level <= kLevels; ++level) {
    // Level 1 is shown without asking the company. With level 2 hidden and level 3 visible, the
    // callback gets four names: levels 1 and 3, without and with tax.
    if (level > 1 && !company.GetPriceVisible(level)) continue;
    for (bool withTax : {false, true}) each(PriceName(level, withTax));
  }
}

}  // namespace

// fItems is null until DoAfterOpen has run with a company database, and so is the result. On
// success fItems stands on the item, which DoOnCalcFields and DoLookupFields rely on when they
// read its fields by name.
InItemObject* TTableInBarCode::InItemsObj() {
  if (fItems == nullptr) return nullptr;
  const String itemCode = Obj()->ItemCode()->GetAsString();
  // The items table is shared, so other code may have moved it since the last call; its position
  // is compared with the row's item code again. At Eof or Bof the position does not count and the
  // item is searched.
  const bool onItem = !fItems->Eof() && !fItems->Bof() &&
                      CompareTextIcelandic(fItems->Obj()->ItemCode()->GetAsString(), itemCode) == 0;
  if (!onItem) {
    fItems->SetIndexNumber(1);
    if (!fItems->Findkey({Variant::Str(itemCode)})) return nullptr;
  }
  return fItems->Obj();
}

void TTableInBarCode::DoCreateCalcFields() {
  TTableInBarCodeLookup::DoCreateCalcFields();
  AddLookupField(u"INWHLocationCode", FormatCatalogMessage(u"Staðsetning skuldunauts", {}, 3033655),
                 ftString, 42, nullptr, false, 0, 0);
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  TTableINItemsLookup& items = company->RegisterLookupTable<TTableINItemsLookup>();
  for (const char16_t* name : kItemFields) {
    const TvqField* source = items.vqFieldByName(name);
    AddLookupField(u"_" + String(name), source->DisplayLabel(), source->DataType(),
                   source->GetDataSize(), nullptr, false,
                   String(name) == u"ItemClass" ? inventory::kItemClassCombo : 0, source->Decimals);
  }
  // These columns start with the bare field name as caption and with no decimals; DoAfterOpen puts
  // in the item's captions and decimals.
  ForVisibleLevels(*company, [&](const String& name) {
    AddLookupField(u"_" + name, name, ftFloat, 8, nullptr, false, 0, 0);
  });
}

void TTableInBarCode::DoAfterOpen() {
  TTableInBarCodeLookup::DoAfterOpen();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  fItems = &company->RegisterLookupTable<TTableINItemsLookup>();
  // The walk must give the same levels as in DoCreateCalcFields, since that method created the "_"
  // columns looked up here.
  ForVisibleLevels(*company, [&](const String& name) {
    TvqField* target = vqFieldByName(u"_" + name, true);
    const TvqField* source = fItems->vqFieldByName(name);
    target->SetDisplayLabel(source->DisplayLabel());
    target->Decimals = source->Decimals;
  });
}

void TTableInBarCode::DoOnCalcFields() {
  TTableInBarCodeLookup::DoOnCalcFields();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr || fItems == nullptr) return;
  InItemObject* item = InItemsObj();
  if (item == nullptr) return;
  // Prices are filled here; the item's texts, class and inactive mark are filled in
  // DoLookupFields. Both read from the row that InItemsObj() found.
  ForVisibleLevels(*company, [&](const String& name) {
    vqFieldByName(u"_" + name, true)->SetAsFloat(fItems->vqFieldByName(name)->GetAsFloat());
  });
}

void TTableInBarCode::DoLookupFields() {
  TTableInBarCodeLookup::DoLookupFields();
  if (CompanyOf(*this) == nullptr) return;
  TvqField* location = vqFieldByName(u"INWHLocationCode", true);
  // Set before the item is looked up, so a bar code without a known item still gets the location
  // text.
  if (location->Active()) location->SetAsString(kLocationText);
  InItemObject* item = InItemsObj();
  if (item == nullptr) return;
  for (const char16_t* name : kItemFields) {
    vqFieldByName(u"_" + String(name), true)
        ->SetAsVariant(fItems->vqFieldByName(name)->GetAsVariant());
  }
}

}  // namespace brennic
