// What the project tables ask of an item code used as a rate or an invoicing item: whether it
// exists, and of the item found whether it is inactive or a stock item (item class 0), which a
// rate may not be.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

struct ItemStanding {
  bool found = false;
  bool inactive = false;
  bool stockItem = false;
};

// Looks the code up on the company's item table and reads the row it lands on.
ItemStanding ItemStandingOf(TvqDefaultDatabase& company, const String& itemCode);

}  // namespace brennic
