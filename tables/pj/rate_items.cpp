/*
 * Checks the seven rate items of a phase or task and adds at most one message per field, naming
 * the rate by its label; raising the messages is left to the caller.
 */
#include "tables/pj/rate_items.h"

#include "db/field/field.h"
#include "foundation/messages.h"
#include "tables/pj/item_rules.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Must keep the order of RateFields, since one index picks both field and label.
constexpr const char16_t* kRateLabels[] = {
    u"dagvinnutaxta",        u"yfirvinnutaxta",
    u"aksturstaxta (km)",    u"aksturstaxta (ferð)",
    u"aksturstaxta (km sérgjald)", u"aksturstaxta (km torfærugjald)",
    u"dagpeningataxta",
};

}  // namespace

void CheckRateItems(TvqDefaultDatabase& company, TValidationMessages& messages,
                    const RateFields& rates, const RateMessageIds& ids) {
  for (int i = 0; i < 7; ++i) {
    TvqField* field = rates.fields[i];
    const String code = field->GetAsString();
    if (code.empty()) continue;
    // For a phase, field index 2 takes label id 3037446 + 2 = 3037448, and an inactive item there
    // gives message 3037443 + 1 = 3037444.
    const String label = FormatCatalogMessage(kRateLabels[i], {}, ids.firstLabel + i);
    const ItemStanding item = ItemStandingOf(company, code);
    if (!item.found) {
      messages.Fail(u"Vörunúmer fyrir %s er ekki til.", {label}, ids.firstMessage, field);
    } else if (item.inactive) {
      messages.Fail(u"Vörunúmer fyrir %s er óvirkt.", {label}, ids.firstMessage + 1, field);
    } else if (item.stockItem) {
      messages.Fail(u"Vörunúmer fyrir %s er lagervara, en slíkt er ekki leyfilegt.", {label},
                    ids.firstMessage + 2, field);
    }
  }
}

}  // namespace brennic
