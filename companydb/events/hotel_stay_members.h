// Included in the body of TvqDefaultDatabase: hotel rooms, stays and booking spans
// (companydb/events/booking_spans.cpp, booking_cancelling.cpp, hotel_stays.cpp, hotels.cpp).
// Stays are hotel-room usage rows; an open stay holds OpenStayDate() (open_stay.h) as check-out.

// --- a booking's counters and span (booking_spans.cpp) ---
// Adds the deltas to the booking's counters and widens its span to its resource bookings and
// waiting-list rows when a date changed; the booking is edited under its waiting record lock.
// Raises 3030836 for a missing booking.
void UpdateEMMasterBookingInfo(const String& bookingNumber, TDateTime dateFrom, TDateTime dateTo,
                               TDateTime oldDateFrom, TDateTime oldDateTo,
                               int32_t reservedChanged, int32_t confirmedChanged,
                               int32_t allocatedChanged);
bool GetEMResourceBookingsEdgeDates(const String& bookingNumber, TDateTime& lowestDateFrom,
                                    TDateTime& highestDateTo);
// The latest DateTo of the bookings (resource bookings) of the hotel that overlap the window,
// at least bookingDateTo.
TDateTime GetLastEMBookingDateTo(int32_t bookingType, const String& resourceGroupOwner,
                                 TDateTime bookingDateFrom, TDateTime bookingDateTo);
TDateTime GetLastEMResourceBookingDateTo(int32_t bookingType, int32_t resourceGroupOwnerID,
                                         TDateTime bookingDateFrom, TDateTime bookingDateTo);
// A waiting-list row of the hotel whose arrival lies from dateFrom to dateTo less one day.
bool EMHasWaitListByDateRange(int32_t hotelId, TDateTime dateFrom, TDateTime dateTo);

// --- cancelling and reservation status (booking_cancelling.cpp) ---
// Status 3, every resource booking cancelled and the reason as a memo page, in one transaction.
void CancelEMBooking(int32_t bookingRecordID, TComboBox_EMCancelBookingAction cancelAction,
                     const String& reason);
void ChangeEMResourceBookingsReservationStatus(const String& bookingNumber,
                                               TComboBox_EMReservationStatus status);
void ChangeEMResourceBookingReservationStatus(int32_t resourceBookingRecID,
                                              TComboBox_EMReservationStatus status);
bool ChangeEMResourceBookingMasterRecID(int32_t resourceBookingRecID,
                                        int32_t newResourceLinkMasterRecId);
void DeleteEMResourceBookingChilds(int32_t parentResourceBookingRecID);
void EMClearResourceBookingLink(int32_t resourceRecordId);
// Empty in this system.
void ClearAllEMRoomAllocations(int32_t bookingRecordID);
StringList* GetWaitingListForResourceGroup(int32_t resourceOwnerRecId, const String& groupId);
int32_t UpdateLinkedEMResourceBookings(int32_t resourceBookingRecID);

// --- rooms and stays (hotel_stays.cpp) ---
TComboBox_ResourceBookingUseStatus GetEMHotelBookingRoomUseStatus(const String& bookingNumber,
                                                                  const String& roomID,
                                                                  int32_t resourceOwnerID);
bool IsRoomCheckedIn(int32_t bookingRecId, const String& roomId);
// The open stay of a room allocated in its booking; the walk stops at a stay that ended by now.
bool IsRoomCheckedIn(int32_t hotelID, const String& roomId, String& bookingNumber,
                     TDateTime& checkInDate);
bool EMGetLastCheckInCheckoutTime(const String& bookingNumber, const String& roomId,
                                  int32_t resourceOwnerRecId, TDateTime& checkInTime,
                                  TDateTime& checkOutTime);
bool IsRoomAllocatedInBooking(const String& bookingNumber, int32_t hotelID,
                              const String& roomNumber);
// The room when exactly one room of room type is allocated, else empty (both ways).
String GetEMBookingDefaultRoom(const String& bookingNumber, String& room);
int32_t EMBookingRoomCount(const String& bookingNumber);
int32_t EMBookingAllocatedRoomCount(const String& bookingNumber, double& roomDayTotalCount);

// --- hotels and room types (hotels.cpp) ---
int32_t GetEMResourceCount(const String& resourceGroupID, int32_t ownerRecordId);
// A new list (the caller owns it): each Description with its RecordId as the object.
std::unique_ptr<StringList> GetEMHotelRoomOptionSelection(const String& groupID,
                                                          int32_t resourceOwnerRecId);
// Empty, -1, -1 and False when no price of the item is valid at the date.
bool GetItemCodeRoomType(const String& itemCode, TDateTime referenceDate, String& roomTypeID,
                         int32_t& priceRecID, int32_t& ownerId);
String GetEMRoomDescFromRoomTypeId(const String& roomType, int32_t hotelRecordId);
String GetEMRoomGroupId(const String& hotelNumber, const String& roomNumber);
int32_t GetHotelCount();
bool GetOnlyHotelId(int32_t& hotelId);
bool EMHotelExists(const String& number, bool raiseIfNot);
String GetCurrentUserLastHotel();
void SetCurrentUserLastHotel(const String& hotelID);
// The owner's RecordId; 0 when missing (of another owner type), or with raiseIfNot 3030697.
int32_t GetEMMasterResourceGroupOwnerId(const String& number, bool raiseIfNot);
int32_t GetEMMasterResourceGroupOwnerId(const String& number, int32_t ownerType,
                                        bool raiseIfNot);
int32_t GetHotelID(const String& hotelNumber);
String GetHotelNumber(int32_t hotelId);
