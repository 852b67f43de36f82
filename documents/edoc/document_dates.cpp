#include "documents/edoc/document_dates.h"

#include "platform/numbers.h"

namespace brennic {

TDateTime DocumentDateToDateTime(const String& unixSecondsText) {
  return UnixToDateTime(StrToInt64(unixSecondsText));
}

}  // namespace brennic
