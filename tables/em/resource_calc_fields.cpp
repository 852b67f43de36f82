// The calculated fields of the event tables, added from their rows.
#include "foundation/messages.h"
#include "tables/em/calc_field_defs.h"

namespace brennic {

void AddEMCalcFields(TvqTable& table, std::span<const EMCalcFieldDef> defs) {
  for (const EMCalcFieldDef& def : defs) {
    const String label = def.label ? FormatCatalogMessage(def.label, {}, def.labelId) : String();
    table.AddLookupField(def.name, label, def.type, def.size, nullptr, false, 0, 0);
  }
}

}  // namespace brennic
