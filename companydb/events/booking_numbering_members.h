// Included in the body of TvqDefaultDatabase: the numbers of bookings, resource bookings and
// reservations, the booking types, the booking control row and the booking switches
// (companydb/events/booking_numbering.cpp, booking_types.cpp).

// --- booking, resource-booking and reservation numbers (booking_numbering.cpp) ---
// The prefix of the type's code followed by the next value of the type's number series (its
// current value when incBookingNumber is False). The type form takes the first code of the type;
// raises when no code has the type, or the code is missing.
String GetNextEMBookingNumber(TComboBox_EMBookingTypes bookingType, bool incBookingNumber);
String GetNextEMBookingNumber(const String& bookingTypeCode, bool incBookingNumber);
int32_t GetCurrentEMBookingNumberTail(TComboBox_EMBookingTypes bookingType);
// Gives the number back: the series is lowered by one only while it still stands at givenBack,
// compared and lowered under the series row's waiting lock; never below 0.
void DecNextEMBookingNumber(TComboBox_EMBookingTypes bookingType, int32_t givenBack);
String GetNextEMReservationNumber();
// The booking's next resource-booking number from its control row (made on first use); 0 for a
// missing booking number.
int32_t GetNextEMResourceBookingNumber(int32_t bookingRecID, bool incBookingNumber);
int32_t GetNextEMResourceBookingNumber(const String& bookingNumber, bool incBookingNumber);
// As DecNextEMBookingNumber, for the counter of the booking's control row.
void DecNextEMResourceBookingNumber(int32_t bookingRecID, int32_t givenBack);
void DecNextEMResourceBookingNumber(const String& bookingNumber, int32_t givenBack);
void SetRefreshBookingPending(int32_t bookingRecID, bool refreshBookingPending);
bool IsRefreshBookingPending(int32_t bookingRecID);

// --- booking types and the booking switches (booking_types.cpp) ---
// The code when exactly one code has the type, else empty.
String GetDefaultEMBookingTypeCode(TComboBox_EMBookingTypes bookingType);
int32_t GetEMBookingTypeCount(TComboBox_EMBookingTypes bookingType);
String GetEMBookingTypeCode(TComboBox_EMBookingTypes bookingType);
int32_t GetEMBookingTypeColor(TComboBox_EMBookingTypes bookingType);
// Read through the second booking instance; 0 when missing.
int32_t GetEMBookingType(const String& bookingNumber);
// Raises the booking's not-found message when missing.
int32_t EMBookingType(const String& bookingNumber);
int32_t EMBookingColor(const String& number);  // -1 when missing
bool UseHotelBookings();
bool UseCourseBookings();
bool UseEventBookings();
bool UseConferenceBookings();
