// The month rows of an event booking ("EMBOOKMO"): one row a calendar month the booking touches,
// the first from its start day (EndDay 255), whole months between (StartDay 0, EndDay 255) and the
// last up to its end day (StartDay 0). A booking whose end month is at most one month after its
// start month has none.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/datetime.h"

namespace brennic {

class TvqDefaultDatabase;

struct TBookingMonth {
  int32_t year = 0, month = 0, startDay = 0, endDay = 0;
  bool operator==(const TBookingMonth&) const = default;
};

// The split of the period; empty when the end month is at most one month after the start month.
std::vector<TBookingMonth> SplitBookingMonths(TDateTime dateFrom, TDateTime dateTo);
// Writes the booking's rows with BookingRecordId, each through a fresh object of the registered
// class on database (the caller's transaction holds them).
void WriteBookingMonths(TvqDefaultDatabase& company, int32_t bookingRecordId, TDateTime dateFrom,
                        TDateTime dateTo);
// Deletes the booking's rows, found by BookingRecordId on index 2.
void DeleteBookingMonths(TvqDefaultDatabase& company, int32_t bookingRecordId);

}  // namespace brennic
