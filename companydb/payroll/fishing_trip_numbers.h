// The company counter of fishing-trip numbers (control number 120, the last number handed out).
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;

// PERSISTENT: control number "PR-CURRENTFISHINGTRIPNUMBER".
inline constexpr int32_t kCtrlCurrentFishingTripNumber = 120;

// When the counter holds tripNumber it becomes tripNumber - 1, never below 0, so that the number
// of a deleted newest trip is handed out again. Read and written under the waiting lock on the
// counter's row, the lock the drawing of a new number takes, so a number drawn meanwhile by
// another process is never stepped over. Run it inside the caller's transaction; a missing row
// is left missing. Errors propagate with the row unlocked.
void StepBackFishingTripNumber(TvqDefaultDatabase& company, int32_t tripNumber);

}  // namespace brennic
