#include "tables/in/bom_final_product_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/messages.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kItemsByCode = 1;

}  // namespace

TTableInBOMJournalLineFinalProduct::TTableInBOMJournalLineFinalProduct()
    : TBoundTable(u"COMPANY", IDTABLEINBOMJOURNALLINEFINALPRODUCT) {}

void TTableInBOMJournalLineFinalProduct::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"QuantityInLitres", FormatCatalogMessage(u"Magn í ltr.", {}, 3047560), ftFloat,
                 8, nullptr, false, 0, 0);
}

void TTableInBOMJournalLineFinalProduct::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fQuantityInLitres = vqFieldByName(u"QuantityInLitres", true);
}

void TTableInBOMJournalLineFinalProduct::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fQuantityInLitres == nullptr || !fQuantityInLitres->Active() || Database() == nullptr) return;
  // The shared read-only items, so that the company's own item table stays where it is.
  TvqTable& items = Database()->ReturnTable<TTableINItems>();
  items.SetIndexNumber(kItemsByCode);
  const bool found = items.Findkey({Variant::Str(Obj()->ItemCode()->GetAsString())});
  const double volume = found ? items.vqFieldByName(u"UnitVolume")->GetAsFloat() : 0;
  fQuantityInLitres->SetAsFloat(Obj()->Quantity()->GetAsFloat() * volume);
}

}  // namespace brennic
