// Reads shared by the item unit-code services: the link of an item's unit and the item the
// items table is on.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

namespace units {

// Positions the unit-code link table on the link (index 1); false when there is none.
bool FindLink(TvqDefaultDatabase& database, const String& itemCode, const String& unitCode);
double LinkValue(TvqDefaultDatabase& database, const char16_t* name);
// The link's UnitQuantity; 1 when it is zero within the field's decimals.
double LinkRatio(TvqDefaultDatabase& database);
String ItemText(TvqDefaultDatabase& database, const char16_t* name);
double ItemValue(TvqDefaultDatabase& database, const char16_t* name);

}  // namespace units
}  // namespace brennic
