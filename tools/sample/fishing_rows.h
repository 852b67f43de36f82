// The catch-share rows of the sample company that holds the work rows: its ship "1010" with a
// rank, a wage scale and one fishing trip whose crew are two fishermen, and the landing harbour
// and fishing method (shared code lists) that trip names; every row as its table's checks let it
// through.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// The trip's record id, given so that its crew rows can name it.
inline constexpr int32_t kSampleFishingTripId = 9001;

// Appends the rows of tableName; other tables are left alone.
void AppendFishingRows(const String& tableName, RecordImages& rows);
// The shared code lists' rows (landing harbours, fishing methods) the trip names, for a plan
// with a company that holds the work rows; none otherwise.
void AppendFishingCodeRows(const String& tableName, const InstallationPlan& plan,
                           RecordImages& rows);

}  // namespace brennic::sample
