// Pins the process clock and time zone for one test and restores both when it goes out of scope.
// Local time is the pinned value; UTC is local less the offset, and TZ is set to a zone of the
// same offset so that the platform's local/UTC conversions agree with the clock.
#pragma once

#include <optional>
#include <string>

#include "platform/datetime.h"

namespace brennic::test_support {

class PinnedClock {
 public:
  // tz: a POSIX TZ text of the same offset ("UTC0", "CET-1", "EST5").
  PinnedClock(TDateTime localNow, int utcOffsetMinutes = 0, const char* tz = "UTC0");
  ~PinnedClock();
  PinnedClock(const PinnedClock&) = delete;
  PinnedClock& operator=(const PinnedClock&) = delete;

  void Set(TDateTime localNow) { fClock.Set(localNow); }

 private:
  FixedClock fClock;
  std::optional<std::string> fOldTz;
};

}  // namespace brennic::test_support
