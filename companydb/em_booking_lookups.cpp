// A booking's number and type by its record id, and a hotel's record id by its number.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic {

// A missing booking gives an empty string, which the caller cannot tell from a booking whose
// number is blank.
String TvqDefaultDatabase::EMGetBookingNumber(int32_t bookingRecID) {
  TvqTable& bookings = tables::EMBookingTable(*this);
  bookings.SetIndexNumber(0);
  if (!bookings.Findkey({Variant::Integer(bookingRecID)})) return String();
  return bookings.vqFieldByName(u"BookingNumber")->GetAsString();
}

// Answers 0 when the record is missing, the same as for a booking stored with type 0.
int32_t TvqDefaultDatabase::GetEMBookingType(int32_t bookingRecId) {
  TvqTable& bookings = tables::EMBookingTable2(*this);
  bookings.SetIndexNumber(0);
  if (!bookings.Findkey({Variant::Integer(bookingRecId)})) return 0;
  return bookings.vqFieldByName(u"BookingType")->GetAsInteger();
}

// Searches index 1 by number, then reads the record id from the row Findkey stopped on; 0 means no
// such owner.
int32_t TvqDefaultDatabase::EMGetResourceGroupOwnerRecId(const String& number) {
  TvqTable& owners = tables::EMResourceGroupOwnerTable(*this);
  owners.SetIndexNumber(1);
  if (!owners.Findkey({Variant::Str(number)})) return 0;
  return owners.RecordId()->GetAsInteger();
}

}  // namespace brennic
