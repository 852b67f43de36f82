/*
 * Tests a payment term against one fixed code and brightens a packed colour one channel at a time,
 * without keeping any state.
 */
#include "foundation/colour_and_terms.h"

#include <algorithm>
#include <cmath>

#include "foundation/icelandic_collation.h"

namespace brennic {

bool IsCashPaymentTerm(const String& paymentTerm) {
  return CompareTextIcelandic(paymentTerm, u"STGR") == 0;
}

int32_t LightenColor(int32_t color, bool enabled, int32_t overrideColor) {
  if (!enabled) return color;
  if (overrideColor != -1) return overrideColor;
  int32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double c = static_cast<double>((color >> shift) & 0xFF);
    // The factor is about 2.18: a channel of 100 gives 217.6, stored as 218, and from 118 up the
    // clamp holds it at 255.
    const double lightened = std::clamp(c + c / 255.0 * 300.0, 0.0, 255.0);
    result |= static_cast<int32_t>(std::nearbyint(lightened)) << shift;
  }
  return result;
}

}  // namespace brennic
