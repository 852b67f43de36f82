// Whether an event booking or a booking sale line may be deleted: not while guests stay in or
// have used its rooms, while it has invoiced sale lines, or, for a seminar, participants.
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"

namespace brennic {
namespace {

// PERSISTENT: TComboBox_EMBookingTypes values and the resource bookings' UseStatus values.
constexpr int32_t kBookingTypeSeminar = 1;
constexpr int32_t kBookingTypeHotel = 3;
constexpr int32_t kGuestsStaying = 1;
constexpr int32_t kGuestsHaveLeft = 2;

// Walks the range of the key on the index until visit answers true; the range is given back.
bool AnyInRange(TvqTable& table, int32_t indexNumber, const lookups::Key& key,
                const std::function<bool()>& visit) {
  // The index is chosen before the range, because the key's values are matched against the fields
  // of the current index.
  table.SetIndexNumber(indexNumber);
  table.SetRange(key, key);
  // The guard gives the range back on every way out: the early return, the normal end, and an
  // exception from visit. Otherwise later users of the shared table would see only this range.
  RestoreOnExit cancel([&table] { table.CancelRange(); });
  for (table.First(); !table.Eof(); table.Next()) {
    if (visit()) return true;
  }
  return false;
}

}  // namespace

// Judges only the rooms of a hotel booking. EMBooking_CanDelete does not call it, so a caller that
// needs both answers must ask both.
bool TvqDefaultDatabase::EMBooking_CanDeleteHotelBooking(int32_t bookingRecordID,
                                                        String& errorText) {
  errorText.clear();
  // A booking that does not exist has nothing to protect and may go. For one that does, the test
  // leaves the booking table on its row, which the field reads below depend on.
  if (!EMBookingExists(bookingRecordID, false)) return true;
  TvqTable& bookings = tables::EMBookingTable(*this);
  if (lookups::FieldInteger(bookings, u"BookingType") != kBookingTypeHotel) return true;
  const String bookingNumber = lookups::FieldText(bookings, u"BookingNumber");
  TvqTable& rooms = tables::EMResourceBookingTable(*this);
  // The result of the walk is not used; errorText carries the answer. The first room with status 1
  // or 2 ends the walk and decides the message. With room statuses 0, 2, 1 the text says that
  // guests have checked out, and the third room is not looked at. Other statuses do not block.
  AnyInRange(rooms, 15, {Variant::Str(bookingNumber)}, [&] {
    const int32_t useStatus = lookups::FieldInteger(rooms, u"UseStatus");
    if (useStatus == kGuestsStaying) {
      errorText = FormatCatalogMessage(
          u"Bókun %s hefur innskráða gesti á herbergi %s",
          {FormatArg(bookingNumber), FormatArg(lookups::FieldText(rooms, u"ResourceCode"))},
          3030488);
    } else if (useStatus == kGuestsHaveLeft) {
      errorText = FormatCatalogMessage(u"Búið er að innskrá og útskrá gesti á bókuninni", {},
                                       3030489);
    }
    return !errorText.empty();
  });
  return errorText.empty();
}

bool TvqDefaultDatabase::EMBooking_CanDelete(int32_t bookingRecordID, String& errorText) {
  errorText.clear();
  TvqTable& saleLines = tables::EMBookingSaleLinesTable(*this);
  // This check comes first and applies to every booking type. One sale line with an invoice status
  // other than 0 is enough to refuse.
  if (AnyInRange(saleLines, 1, {Variant::Integer(bookingRecordID)},
                 [&] { return lookups::FieldInteger(saleLines, u"InvoiceStatus") != 0; })) {
    errorText = FormatCatalogMessage(u"Búið er að stofna reikninga á bókun %s.",
                                     {FormatArg(EMGetBookingNumber(bookingRecordID))}, 3031211);
    return false;
  }
  // From here on only seminars can be refused; the participants table is not searched for other
  // types.
  if (GetEMBookingType(bookingRecordID) != kBookingTypeSeminar) return true;
  if (!lookups::RangeHoldsRow(tables::EMParticipantsTable2(*this), 1,
                              {Variant::Integer(bookingRecordID)}, false)) {
    return true;
  }
  errorText = FormatCatalogMessage(u"Námskeiðið inniheldur nemendur", {}, 3039480);
  return false;
}

bool TvqDefaultDatabase::EMBookingSaleLines_CanDelete(int32_t bookingSaleLineRecID,
                                                     String& errorText) {
  errorText.clear();
  TvqTable& saleLines = tables::EMBookingSaleLinesTable(*this);
  // A line that is not found may be deleted, as may one whose invoice status is 0.
  if (!lookups::FindExact(saleLines, 0, {Variant::Integer(bookingSaleLineRecID)})) return true;
  if (lookups::FieldInteger(saleLines, u"InvoiceStatus") == 0) return true;
  errorText = FormatCatalogMessage(u"Ekki er leyfilegt að fella færslu sem komin er á reikning.",
                                   {}, 3030883);
  return false;
}

}  // namespace brennic
