/*
 * Binds the variation group table, gives its two sub-group fields a look-up view, and blocks
 * deleting a group whose code an item still names.
 */
#include "tables/in/variation_group_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

constexpr int32_t kItemsByVariation = 12;  // PERSISTENT: INITEMS index 12 (Variation)
constexpr int32_t kVariationHeadsView = 9253;

}  // namespace

TTableINVariationGroup::TTableINVariationGroup()
    : TBoundTable(u"COMPANY", IDTABLEINVARIATIONGROUP) {}

void TTableINVariationGroup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->SubGroup1()->Viewid = kVariationHeadsView;
  Obj()->SubGroup2()->Viewid = kVariationHeadsView;
}

bool TTableINVariationGroup::CanDelete(String& errorText) {
  // A plain items table: only the index is read.
  const std::unique_ptr<TvqTable> items =
      DefaultDatabase(*this).Factory(IDTABLEINITEMS, u"COMPANY");
  // The range value is matched against the current index, so the index is chosen first. One row in
  // the range is enough to refuse, so First and Eof settle it without walking the items.
  items->SetIndexNumber(kItemsByVariation);
  items->SetRange({Variant::Str(Obj()->Code()->GetAsString())});
  items->First();
  if (!items->Eof()) {
    errorText = FormatCatalogMessage(
        u"Þessi flokkur er skráður á vörunúmer. Ekki er hægt að fella hann!", {}, 3047573);
    return false;
  }
  errorText.clear();
  return true;
}

}  // namespace brennic
