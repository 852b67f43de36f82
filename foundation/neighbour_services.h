// The identification-number validator that date parsing needs of the check-digit module, which
// has not been built yet; once it lands this forwards to IsValidIdNumber and callers stay as
// they are.
#pragma once

#include "platform/text.h"

namespace brennic {

// The installation country is always Iceland: ten digits whose first nine, weighted
// 3 2 7 6 5 4 3 2 1, sum to a multiple of 11 (the tenth digit is not tested).
bool NeighbourIsValidIdNumber(const AnsiStr& text);

}  // namespace brennic
