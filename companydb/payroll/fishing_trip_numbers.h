// The company counters of fishing-trip numbers (control number 120) and fishing-prepayment
// numbers (control number 135), each the last number handed out.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;

// PERSISTENT: control numbers "PR-CURRENTFISHINGTRIPNUMBER" and "PR-CURRENTFISHINGPREPAYNUMBER".
inline constexpr int32_t kCtrlCurrentFishingTripNumber = 120;
inline constexpr int32_t kCtrlCurrentFishingPrepaymentNumber = 135;

// When counter holds number it becomes number - 1, never below 0, so that the number of a
// deleted newest trip or prepayment is handed out again. Read and written under the waiting lock
// on the counter's row, the lock the drawing of a new number takes, so a number drawn meanwhile
// by another process is never stepped over. Run it inside the caller's transaction; a missing row
// is left missing. Errors propagate with the row unlocked.
void StepBackFishingNumber(TvqDefaultDatabase& company, int32_t counter, int32_t number);

}  // namespace brennic
