// Included in the body of TvqDefaultDatabase: names, numbers and colours of bookings, their
// hotels, resource groups and resources, a booking's memo pages, and the delete checks of
// resources, groups, hotels and room option selections (companydb/events/booking_lookups.cpp,
// resource_group_lookups.cpp, resource_delete_checks.cpp). Missing rows give the neutral value.

// --- bookings and their hotels (booking_lookups.cpp) ---
// The RecordId of the booking with that number (EMBookingTable, index 1); -1 when none.
int32_t GetEMBookingID(const String& bookingNumber);
// The Number of the resource-group owner with that RecordId (EMResourceGroupOwnerTable,
// index 0) when it is of that owner type; empty otherwise.
String GetEMMasterResourceGroupOwnerNumber(int32_t ownerRecId, int32_t ownerType);
String GetEMBookingNumber(int32_t bookingRecID);
String EMBookingDescription(const String& bookingNumber);
// The record id of the hotel the booking names; -1 when the booking or the owner is missing.
int32_t GetEMBookingResourceGroupOwnerID(int32_t bookingRecId);
int32_t GetEMBookingResourceGroupOwnerID(const String& bookingNumber);
String GetEMBookingResourceGroupOwnerNumber(int32_t bookingRecId);
String GetEMBookingResourceGroupOwnerNumber(const String& bookingNumber);
String EMGetResourceGroupOwnerNumber(int32_t ownerRecId);
// Name and RecordId, True; empty, -1 and False when missing.
bool EMGetResourceGroupOwnerNameAndId(const String& number, String& name, int32_t& recordId);
// Every memo page of the booking: caption heading, text, each framed by carriage returns.
String EMGetAllBookingMemo(const String& bookingNumber);

// --- resource groups and resources (resource_group_lookups.cpp) ---
String EMGetResourceGroupNumberFromResourceNumber(const String& resourceNumber,
                                                  int32_t ownerRecId);
// Both raise the group's not-found message for a missing group.
int32_t EMGetResourceGroupColor(const String& group, int32_t ownerRecId);
int32_t EMGetResourceGroupMaxLinkCount(int32_t ownerRecId, const String& group);
bool EMResourceGroupDescExists(const String& description);
String EMHotelRoomPriceDescription(int32_t priceRecID, bool foreign);
// False (description emptied) when the group is missing; must-use-resource: Count < 1.
bool EMGetResourceGroupInfo(const String& group, int32_t ownerRecId, bool& linked,
                            TComboBox_EMResourceType& linkType, String& description,
                            int32_t& color, bool& mustUseResource);
// By type: the resource's description, the employee, location or item name of linkedNumber;
// another type gives empty.
String EMResourceName(const String& resourceNumber, int32_t ownerRecId,
                      TComboBox_EMResourceType resourceType, const String& linkedNumber);
// The allocated rooms of the group booking; of one price unless priceRecId is -1.
int32_t GetEMResourceLinkCount(int32_t groupBookingRecId, int32_t priceRecId);

// --- delete checks, True: may be deleted (resource_delete_checks.cpp) ---
bool CanDeleteEMResource(const String& resource, const String& group, int32_t ownerRecId);
bool CanDeleteEMResourceGroup(const String& group, int32_t ownerRecId);
bool CanDeleteEMHotel(int32_t ownerRecId, String& errorText);
bool CanDeleteEMHotelroomOptionsSelection(int32_t recordId);
bool CanDeleteEMHotelroomOptionSelection(int32_t recordId);
