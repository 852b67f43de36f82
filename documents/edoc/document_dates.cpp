/*
 * Turns decimal Unix-second texts into TDateTime values, either unchanged or with the first Unix
 * day made 0.
 */
#include "documents/edoc/document_dates.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {

TDateTime DocumentDateToDateTime(const String& unixSecondsText) {
  return UnixToDateTime(StrToInt64(unixSecondsText));
}

TDateTime StoredDocumentDate(const String& unixSecondsText) {
  // Unix time 0 stands for no date.
  constexpr double kUnixEpochDay = 25569;
  if (Trim(unixSecondsText).empty()) return 0;
  const TDateTime value = DocumentDateToDateTime(unixSecondsText);
  // The text "86399" floors to day 25569 and gives 0; "86400" gives 25570.
  return std::fabs(std::floor(value) - kUnixEpochDay) <= 1e-16 ? 0 : value;
}

}  // namespace brennic
