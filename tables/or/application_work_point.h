// The work-point memo of a grant application: a JSON object {"WorkPointId":"..."}.
#pragma once

#include "platform/text.h"

namespace brennic {

// The memo's text for the id, escaped as JSON (a plain id gives the same text as ever).
String WorkPointMemoText(const String& workPointId);
// The id of a stored memo; a memo that is not such JSON is read by the older rule: the text
// after the first colon-and-double-quote, up to the next double quote.
String WorkPointIdOfMemo(const String& memo);

}  // namespace brennic
