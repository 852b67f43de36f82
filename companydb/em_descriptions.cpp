// The descriptions of event participants, resource bookings and hotel-room options that the
// lookup dispatch shows (the others are lookup rows).
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"

namespace brennic {

// The type decides in which register the number is looked up, so the same number can name
// different participants. Types without a case, such as 5 to 10, give an empty string.
String TvqDefaultDatabase::EMParticipantName(const String& number, int32_t aType) {
  switch (aType) {
    case 0: return CRProspectName(number);
    case 1: return CustomerName(number);
    case 2: return DoSupporterName(number);
    case 3: return EmployeeName(number);
    case 4: return VendorName(number);
    case 11: return ORMemberName(number);
    case 12: return ItemCodeName(number);
    default: return String();
  }
}

// Ids of zero or below are answered without a search. The existence test must come before the
// read, since it puts the table on the row whose booking number is returned.
String TvqDefaultDatabase::EMResourceBookingDescription(int32_t resourceBookingRecID) {
  if (resourceBookingRecID <= 0 || !EMResourceBookingExists(resourceBookingRecID, false)) {
    return String();
  }
  return lookups::FieldText(tables::EMResourceBookingTable(*this), u"BookingNumber");
}

// The existence test positions the row here too. There is no fallback between the languages: a
// blank foreign description is returned blank.
String TvqDefaultDatabase::EMHotelRoomOptionsSelectionDescription(int32_t priceRecID,
                                                                  bool getForeignDescription) {
  if (!EMHotelRoomOptionsSelectionExists(priceRecID, false)) return String();
  return lookups::FieldText(tables::EMHotelRoomOptionsSelectionTable(*this),
                            getForeignDescription ? u"ForeignDescription" : u"Description");
}

}  // namespace brennic
