// Stock texts for a record that does not exist, is inactive or is closed. They only build the
// text; the caller shows or raises it.
#pragma once

#include "platform/text.h"

namespace brennic {

// "<kind> "<value>" er ekki til." (message 3018191).
String FormatNotExistsMessage(const String& kind, const String& value);
// "<kind> "<value>" óvirk"; never throws.
String FormatInactiveMessage(const String& kind, const String& value);
// "<kind> "<value>" lokaður"; never throws.
String FormatClosedMessage(const String& kind, const String& value);

}  // namespace brennic
