// Included in the body of TvqDefaultDatabase: booking-period groups turn date-times into period
// rows, descriptions, next slot starts, calculation times and numbers of days
// (companydb/events/booking_periods.cpp). A period group that does not exist gives 0, an empty
// text or False.

// The record id of the first period row valid on the day of dateTimeFrom whose start (fromTime)
// or end time equals its time of day within 0.0001 day; 0 when none.
int32_t GetResourceBookingPeriodID(const String& periodGroup, TDateTime dateTimeFrom,
                                   bool fromTime);
// The cache's number of days of the span; the plain difference and False for an unknown group.
bool GetResourceBookingCalculatedPeriod(const String& periodGroup, TDateTime dateTimeFrom,
                                        TDateTime dateTimeTo, double& numberOfDays);
// Replaces a start or end time equal to a slot's start or end by the slot's calculation time.
bool GetResourceBookingPeriodCalcMappingDates(const String& periodGroup, TDateTime& dateTimeFrom,
                                              TDateTime& dateTimeTo);
String GetResourceBookingPeriodDescription(const String& periodGroup, TDateTime compareDate,
                                           String& description);
// The next slot start more than one minute after previousDateTime, on its day or the next.
TDateTime GetNextResourceBookingPeriodDate(const String& periodGroup, TDateTime previousDateTime,
                                           String& description);
