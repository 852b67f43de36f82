// The date texts of the e-document interfaces: decimal Unix seconds.
#pragma once

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// The moment in UTC; "0" gives 1 January 1970, 00:00, which callers treat as no date. Throws
// EConvertError for any text that is not a decimal integer, the empty one included.
TDateTime DocumentDateToDateTime(const String& unixSecondsText);

// The date a head or line stores: 0 for an empty text or a day of 1 January 1970.
TDateTime StoredDocumentDate(const String& unixSecondsText);

}  // namespace brennic
