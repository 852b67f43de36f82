// Which membership companies a fund serves: its MembershipNumber holds their codes separated by
// ",", and an empty list serves every one.
#pragma once

#include "platform/text.h"

namespace brennic {

// Whole items only: "2" is not served by the list "12,3" (a substring match would say it is).
// An empty list or an empty code is served.
bool MembershipListServes(const String& list, const String& number);

}  // namespace brennic
