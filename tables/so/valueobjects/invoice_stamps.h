// The record stamps seen as date-times, as the value objects' by-name access sees them: the zero
// stamp is the date-time 0 and back.
#pragma once

#include "foundation/time_stamp.h"

namespace brennic {

inline TDateTime StampAsDateTime(const TTimeStamp& stamp) {
  return stamp.Time == 0 && stamp.Date == 0 ? 0 : TimeStampToDateTime(stamp);
}

inline TTimeStamp DateTimeAsStamp(TDateTime value) {
  return value == 0 ? TTimeStamp{} : DateTimeToTimeStamp(value);
}

}  // namespace brennic
