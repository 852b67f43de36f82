// How the period services read the accounting-period table (GEPERIOD): index 1 is the period
// id, index 2 the periods in calendar order, index 3 the last day, ascending. Periods do not
// overlap, so the first period that ends on or after a date is the only one that can hold it.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqTable;

namespace periods {

inline constexpr int32_t kByIdIndex = 1;
inline constexpr int32_t kCalendarIndex = 2;
inline constexpr int32_t kByLastDayIndex = 3;

uint32_t FromDateOf(const TvqTable& periods);
uint32_t ToDateOf(const TvqTable& periods);
String IdOf(const TvqTable& periods);
// The id through the integer conversion of a text: an id that is no number reads as 0.
int32_t IdNumberOf(const TvqTable& periods);
// The table stands on a row whose days hold the date, both bounds included.
bool Covers(const TvqTable& periods, uint32_t date);
// Positions the table on the first period ending on or after the date; whether that one holds it.
bool SearchDate(TvqTable& periods, uint32_t date);
// A key search for the id on index 1.
bool FindId(TvqTable& periods, const String& periodId);
// The month of a packed date, 1 to 12 for a valid one.
inline int MonthOf(uint32_t date) { return static_cast<int>((date >> 8) & 255); }
// The row's flag for the month: the "<Month>Closed" field, or the "<Month>SalePurchaseClosed"
// one. A month outside 1 to 12 answers outside.
bool MonthFlag(const TvqTable& periods, int month, bool salePurchase, bool outside);

}  // namespace periods
}  // namespace brennic
