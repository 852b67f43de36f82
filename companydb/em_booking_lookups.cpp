// Event bookings and their hotels by number and by record id, and a booking's number and type.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic {

int32_t TvqDefaultDatabase::GetEMBookingID(const String& bookingNumber) {
  TvqTable& bookings = tables::EMBookingTable(*this);
  bookings.SetIndexNumber(1);
  if (!bookings.Findkey({Variant::Str(bookingNumber)})) return -1;
  return bookings.RecordId()->GetAsInteger();
}

// The booking index files a hotel's bookings under this number: an owner without it would
// gather the bookings of no hotel, or of every hotel at once.
String TvqDefaultDatabase::GetEMMasterResourceGroupOwnerNumber(int32_t ownerRecId,
                                                               int32_t ownerType) {
  TvqTable& owners = tables::EMResourceGroupOwnerTable(*this);
  owners.SetIndexNumber(0);
  if (!owners.Findkey({Variant::Integer(ownerRecId)})) return String();
  if (owners.vqFieldByName(u"OwnerType")->GetAsInteger() != ownerType) return String();
  return owners.vqFieldByName(u"Number")->GetAsString();
}

String TvqDefaultDatabase::EMGetBookingNumber(int32_t bookingRecID) {
  TvqTable& bookings = tables::EMBookingTable(*this);
  bookings.SetIndexNumber(0);
  if (!bookings.Findkey({Variant::Integer(bookingRecID)})) return String();
  return bookings.vqFieldByName(u"BookingNumber")->GetAsString();
}

int32_t TvqDefaultDatabase::GetEMBookingType(int32_t bookingRecId) {
  TvqTable& bookings = tables::EMBookingTable2(*this);
  bookings.SetIndexNumber(0);
  if (!bookings.Findkey({Variant::Integer(bookingRecId)})) return 0;
  return bookings.vqFieldByName(u"BookingType")->GetAsInteger();
}

int32_t TvqDefaultDatabase::EMGetResourceGroupOwnerRecId(const String& number) {
  TvqTable& owners = tables::EMResourceGroupOwnerTable(*this);
  owners.SetIndexNumber(1);
  if (!owners.Findkey({Variant::Str(number)})) return 0;
  return owners.RecordId()->GetAsInteger();
}

}  // namespace brennic
