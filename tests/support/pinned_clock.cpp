/*
 * Saves TZ before overwriting it and calls tzset after each change, so that the C library rereads
 * the zone.
 */
#include "support/pinned_clock.h"

#include <cstdlib>
#include <ctime>

namespace brennic::test_support {

PinnedClock::PinnedClock(TDateTime localNow, int utcOffsetMinutes, const char* tz)
    : fClock(localNow, utcOffsetMinutes) {
  if (const char* old = std::getenv("TZ")) fOldTz = old;
  setenv("TZ", tz, 1);
  tzset();
  SetClock(&fClock);
}

PinnedClock::~PinnedClock() {
  SetClock(nullptr);
  // A TZ that was unset is removed again, not left empty.
  if (fOldTz) {
    setenv("TZ", fOldTz->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace brennic::test_support
