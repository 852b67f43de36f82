// Included in the body of TvqDefaultDatabase: course bookings and their participants
// (companydb/events/course_participants.cpp: enrolment, removal, counts, the control row and the
// waiting list; course_invoicing.cpp: the course's sale lines, a participant's price, discount
// and settlement, the course sample, the names; booking_links.cpp: what hangs on a booking).

// --- enrolment and counts (course_participants.cpp) ---
// Raise for a missing booking and 3032101 for a finished course.
void EnrollInCourse(const String& bookingNumber, int32_t participantType,
                    const String& participantNumber, int32_t payerType, const String& payerNumber,
                    const String& salesPerson, double discount, int32_t bookingStatus);
void EnrollInCourse(int32_t bookingRecId, int32_t participantType,
                    const String& participantNumber, int32_t payerType, const String& payerNumber,
                    const String& salesPerson, double discount, int32_t bookingStatus);
bool IsParticipantInCourse(const String& bookingNumber, int32_t participantType,
                           const String& participantNumber);
bool IsParticipantInCourse(int32_t bookingRecId, int32_t participantType,
                           const String& participantNumber);
// True when a row was deleted; raise for a missing booking and 3032102 for a finished course.
bool RemoveParticipantFromCourse(const String& bookingNumber, int32_t participantType,
                                 const String& participantNumber);
bool RemoveParticipantFromCourse(int32_t bookingRecId, int32_t participantType,
                                 const String& participantNumber);
// The control row's count on yourDatabase, never below 0, changed under the row's waiting lock.
// A missing row is made for a positive delta; two processes making it at once end with one row
// holding both deltas.
void EMBookChangeParticipants(int32_t eventBookingRecordId, TvqDatabase& yourDatabase,
                              int32_t delta);
int32_t EMBookGetParticipantsCount(int32_t eventBookingRecordId);
int32_t EMBookGetMaxParticipants(int32_t eventBookingRecordId);
// The participants whose BookingStatus is in the set.
int32_t EMParticipantCount(int32_t bookingRecId, const std::bitset<256>& bookingStatuses);
int32_t EMParticipantCount(int32_t bookingRecId);
// The participants of that Resource (Icelandic text); 0 for an empty code.
int32_t EMParticipantCount(int32_t bookingRecId, const String& resourceCode);
int32_t EMParticipantCount(const String& bookingNumber, const String& resourceCode);
bool IsEMCourseFull(int32_t bookingRecId);
// Participants past the maximum in waiting-list order go to the waiting list, those within it
// back to registered; one transaction; 0.
int32_t ChangeParticipantBookingStatus(int32_t bookingRecId);

// --- invoicing, sample and names (course_invoicing.cpp) ---
// One sale line per participant with a payer or a participant number, all or none; the count.
int32_t CreateEMBookingSaleLinesForCourse(const String& bookingNumber);
// The course price less the participant's discount; zeros for a missing booking, course or item.
int32_t GetEMParticipantCourseAmount(const String& bookingNumber, int32_t participantType,
                                     const String& participantNumber, double& priceWithoutTax,
                                     double& priceWithTax, double& discount);
TComboBox_Settled EMParticipantSettledType(int32_t bookingRecID,
                                           const String& participantNumber,
                                           int32_t participantRecID);
std::unique_ptr<TSampleCollection> GetCourseBookingSample(int32_t bookingRecId);
void EMCreateCRMProcpects(const String& number, const String& name);
String GetEMParticipantDefaultName(int32_t bookingType);
String EMGetBookingsFirstGuestName(int32_t bookingRecId);
String EMParticipantName(int32_t participantRecId);
// Empty in this system: they change nothing.
int32_t CreateEMBookingForCourse(const String& courseNumber, TDateTime dateFrom, TDateTime dateTo);
bool CheckResourceAvailabilityForCourseBooking(int32_t bookingRecId);
void BookResourcesForCourseBookings(int32_t bookingRecId);  // raises for a missing booking
void BookResourcesForCourseBookings(const String& bookingNumber);
void SetEMParticipantPaymentStatus(int32_t participantRecId, int32_t paymentStatus);

// --- a booking's links (booking_links.cpp) ---
// On yourDatabase, in one of its transactions: the control row, participants, price rows and
// action-log rows of the booking.
void EMBookDeleteLinks(int32_t eventBookingRecordId, TvqDatabase& yourDatabase);
void EMBookDeleteParticipants(int32_t eventBookingRecordId, TvqDatabase& yourDatabase);
void EMBookDeletePrices(int32_t eventBookingRecordId, TvqDatabase& yourDatabase);
void EMBookDeleteGeActionLoggs(int32_t eventBookingRecordId, TvqDatabase& yourDatabase);
