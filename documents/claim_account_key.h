// The account key a bank's claim service shows for a claim: bank part, "66", claim part.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// The bank number without spaces zero-filled to 4, "66", the claim number zero-filled to 6;
// longer parts stay whole, so the key is 12 characters only for ordinary numbers.
String BuildClaimAccountKey(int32_t claimNumber, const String& bankNumber);

}  // namespace brennic
