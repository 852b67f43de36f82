// Event bookings by number and by record id: their numbers, descriptions and hotels, the
// hotels' numbers and names, and a booking's memo pages.
#include "companydb/default_database.h"
#include "companydb/events/booking_indexes.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/variant.h"

namespace brennic {
namespace {

using events::kBookingMemoKind;

}  // namespace

// Finds bookings, their hotels and their memos by chaining small lookups. A successful Findkey or
// Exists call makes the found row current in a shared table and the fields are read from there, so
// no other lookup on that table may come in between. A missing row gives an empty text, -1 or
// false. Hotel lookups by booking number first turn the number into a record id and then go the
// same way as those by id.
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
  // The table object is shared and may have been left on another index, so the index is set before
  // each key search.
  owners.SetIndexNumber(0);
  if (!owners.Findkey({Variant::Integer(ownerRecId)})) return String();
  // An owner of another type is treated like a missing one.
  if (owners.vqFieldByName(u"OwnerType")->GetAsInteger() != ownerType) return String();
  return owners.vqFieldByName(u"Number")->GetAsString();
}

String TvqDefaultDatabase::GetEMBookingNumber(int32_t bookingRecID) {
  return EMGetBookingNumber(bookingRecID);
}

String TvqDefaultDatabase::EMBookingDescription(const String& bookingNumber) {
  if (!EMBookingExists(bookingNumber, false)) return String();
  return lookups::FieldText(tables::EMBookingTable(*this), u"Description");
}

int32_t TvqDefaultDatabase::GetEMBookingResourceGroupOwnerID(int32_t bookingRecId) {
  if (!EMBookingExists(bookingRecId, false)) return -1;
  // The booking names its hotel by number, so a second lookup is needed to get from that number to
  // the record id.
  const String owner =
      lookups::FieldText(tables::EMBookingTable(*this), u"MasterResourceGroupOwnerNumber");
  // Leaves the hotel's row current in the owner table; the methods that return the hotel's number
  // rely on this.
  if (!EMResourceGroupOwnerExists(owner, false)) return -1;
  return lookups::FieldInteger(tables::EMResourceGroupOwnerTable(*this), u"RecordId");
}

int32_t TvqDefaultDatabase::GetEMBookingResourceGroupOwnerID(const String& bookingNumber) {
  const int32_t bookingRecId = GetEMBookingID(bookingNumber);
  // -1 is handed straight back and not searched for as a record id.
  return bookingRecId == -1 ? -1 : GetEMBookingResourceGroupOwnerID(bookingRecId);
}

String TvqDefaultDatabase::GetEMBookingResourceGroupOwnerNumber(int32_t bookingRecId) {
  // Called for its effect as well as its result: unless it gives -1, the owner table stands on the
  // booking's hotel and the number can be read from it.
  if (GetEMBookingResourceGroupOwnerID(bookingRecId) == -1) return String();
  return lookups::FieldText(tables::EMResourceGroupOwnerTable(*this), u"Number");
}

String TvqDefaultDatabase::GetEMBookingResourceGroupOwnerNumber(const String& bookingNumber) {
  if (GetEMBookingResourceGroupOwnerID(bookingNumber) == -1) return String();
  return lookups::FieldText(tables::EMResourceGroupOwnerTable(*this), u"Number");
}

String TvqDefaultDatabase::EMGetResourceGroupOwnerNumber(int32_t ownerRecId) {
  if (!EMResourceGroupOwnerExists(ownerRecId, false)) return String();
  return lookups::FieldText(tables::EMResourceGroupOwnerTable(*this), u"Number");
}

bool TvqDefaultDatabase::EMGetResourceGroupOwnerNameAndId(const String& number, String& name,
                                                          int32_t& recordId) {
  // Both outputs are set before the lookup, so after a false result they hold an empty name and
  // -1, not the caller's old values.
  name.clear();
  recordId = -1;
  if (!EMResourceGroupOwnerExists(number, false)) return false;
  TvqTable& owners = tables::EMResourceGroupOwnerTable(*this);
  name = lookups::FieldText(owners, u"Name");
  recordId = lookups::FieldInteger(owners, u"RecordId");
  return true;
}

String TvqDefaultDatabase::EMGetAllBookingMemo(const String& bookingNumber) {
  const int32_t bookingRecId = GetEMBookingID(bookingNumber);
  // Pages are numbered from 0, so a booking without page 0 counts as having no memo.
  if (bookingRecId == -1 || !GeMemoExists(IDTABLEEMBOOKING, bookingRecId, kBookingMemoKind, 0)) {
    return String();
  }
  String all;
  const int32_t count = GeMemoCount(IDTABLEEMBOOKING, bookingRecId, kBookingMemoKind);
  // Reads pages 0 to count - 1, which fits as long as the numbers have no gaps; CancelEMBooking
  // keeps to this by adding its page after the last.
  for (int32_t page = 0; page < count; ++page) {
    // Declared inside the loop so that each page starts with an empty caption and cannot show the
    // one before.
    String caption;
    const String text = GetGeMemo(IDTABLEEMBOOKING, bookingRecId, kBookingMemoKind, page, caption);
    const String heading =
        FormatCatalogMessage(u"%s: %s", {FormatArg(caption), FormatArg(String(u"\r"))}, 3036555);
    // With caption A and text B a page becomes: return, "A: ", return, B, return. Between two
    // pages there are thus two returns in a row.
    all += FormatCatalogMessage(u"%s%s%s%s",
                                {FormatArg(String(u"\r")), FormatArg(heading), FormatArg(text),
                                 FormatArg(String(u"\r"))},
                                3036527);
  }
  return all;
}

}  // namespace brennic
