// The Icelandic messages of the validation codes that the purchase-invoice validation and the
// e-invoice unit check report. Codes 1 to 497 are errors, 4097 and up warnings.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// Clears text, then stores the code's message; an unknown code leaves it empty. Raises nothing
// and keeps no state.
void ValidationErrorText(int32_t code, String& text);

}  // namespace brennic
