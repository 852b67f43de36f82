// The catch-share rows of the sample company that holds the work rows: its ship "1010" with a
// rank, a wage scale and one fishing trip whose crew are two fishermen, with a cost and one catch
// division (two catches, its wage-scale percentage rows); a fishing prepayment with a crew row,
// numbered like the trip; a catch landing with two lines; and the landing harbour and fishing
// method (shared code lists) that trip names; every row as its table's checks let it through.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// The trip's record id, given so that its crew rows can name it.
inline constexpr int32_t kSampleFishingTripId = 9001;
// The division's record id, for its catches and percentage rows.
inline constexpr int32_t kSampleCatchDivisionId = 9101;
// The prepayment's record id is the trip's: the two are numbered independently.
inline constexpr int32_t kSampleFishingPrepaymentId = kSampleFishingTripId;
inline constexpr int32_t kSampleCatchLandingId = 9301;

// Appends the rows of tableName; other tables are left alone.
void AppendFishingRows(const String& tableName, RecordImages& rows);
// The shared code lists' rows (landing harbours, fishing methods, fish types) the trip and the
// catch rows name, for a plan with a company that holds the work rows; none otherwise.
void AppendFishingCodeRows(const String& tableName, const InstallationPlan& plan,
                           RecordImages& rows);

}  // namespace brennic::sample
