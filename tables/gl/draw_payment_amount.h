// The amount of a lottery draw payment line: the line's fill writes it and its check expects it,
// so that a line the program filled itself always passes.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

// Minus the renewal amount of the first draw of the draw's month, in the local currency; 0 for
// a month without draws.
double DrawPaymentAmount(TvqDefaultDatabase& company, const String& draw);

}  // namespace brennic
