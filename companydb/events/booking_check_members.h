// Included in the body of TvqDefaultDatabase: the consistency check of one event booking
// (companydb/events/booking_check.cpp).

// Whether the booking exists and agrees with its resource bookings, hotel-room bookings and
// (while the booking index is on) its index rows; errorMessage lists every disagreement, one per
// line. Writes nothing; leaves the booking tables' cursors where its walks ended.
bool ValidateEMBooking(const String& bookingNumber, String& errorMessage);
