#include "db/int_time_stamp.h"

#include "db/database_error.h"

namespace brennic {

namespace {
constexpr int32_t kUnixEpochDay = 25569;  // 1970-01-01 as days since 1899-12-30
}

TDateTime IntTimeStampToDateTime(int32_t s) {
  // C++ division truncates towards zero, as the system's div and mod do.
  const int32_t day = s / 86400;
  const int32_t hour = (s % 86400) / 3600;
  const int32_t minute = (s % 3600) / 60;
  const int32_t second = s % 60;
  if (hour < 0 || minute < 0 || second < 0) {
    RaiseDatabaseError(u"IntTimeStampToDateTime error hour %d min %d sec %d",
                       {hour, minute, second}, kErrDecodeEncode);
  }
  // The earliest stamp (-2^31 s) is still after 1899-12-30, so the value is never negative and
  // date and time simply add.
  return (kUnixEpochDay + day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

}  // namespace brennic
