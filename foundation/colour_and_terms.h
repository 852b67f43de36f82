// Two small rules of documents and screens: the cash payment term and the lightened colour of
// an enabled control.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The code equals "STGR" (as Icelandic text, case ignored).
bool IsCashPaymentTerm(const String& paymentTerm);

// Color when not enabled; Override when that is not -1; otherwise each of red, green and blue
// (bits 0-7, 8-15, 16-23) becomes c + c / 255 * 300, limited to 0..255 and rounded half to
// even; bits 24-31 are 0.
int32_t LightenColor(int32_t color, bool enabled, int32_t overrideColor);

}  // namespace brennic
