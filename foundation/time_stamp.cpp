#include "foundation/time_stamp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace brennic {
namespace {
constexpr int64_t kMsPerDay = 86400000;
}  // namespace

TTimeStamp DateTimeToTimeStamp(TDateTime value) {
  TTimeStamp stamp;
  if (std::isnan(value)) return stamp;
  // Round to nearest (ties to even) as the run time's Round does; clamp first so that the
  // conversion to an integer stays defined for any double.
  const long double limit =
      static_cast<long double>(std::numeric_limits<int32_t>::max()) * kMsPerDay;
  long double ms = std::nearbyint(static_cast<long double>(value) * kMsPerDay);
  if (ms > limit) ms = limit;
  if (ms < -limit) ms = -limit;
  const int64_t total = static_cast<int64_t>(ms);
  const int64_t days = total / kMsPerDay;  // truncates toward zero, like div
  stamp.Date = static_cast<int32_t>(std::clamp<int64_t>(
      kDateDelta + days, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  stamp.Time = static_cast<int32_t>(std::llabs(total) % kMsPerDay);
  return stamp;
}

TDateTime TimeStampToDateTime(const TTimeStamp& stamp) {
  const double days = static_cast<double>(stamp.Date) - kDateDelta;
  const double fraction = stamp.Time / static_cast<double>(kMsPerDay);
  return days < 0 ? days - fraction : days + fraction;
}

int64_t TimeStampDifferenceMs(const TTimeStamp& a, const TTimeStamp& b) {
  return (static_cast<int64_t>(a.Date) - b.Date) * kMsPerDay +
         (static_cast<int64_t>(a.Time) - b.Time);
}

}  // namespace brennic
