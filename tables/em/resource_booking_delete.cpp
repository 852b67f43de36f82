// The resource booking's delete: the log line first, then in one transaction the sale lines let
// go of the resource, the booking's counters, the hotel-room bookings, the row's own price rows,
// its postfix given back, the rows linked under it, its memos and the row itself. A failure rolls
// all of it back and is raised again.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "platform/numbers.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the keys of a resource booking's hotel-room bookings and price rows, and the
// sub-booking value of the price rows that belong to none of them.
constexpr int32_t kHotelRoomBookingsOfResourceBooking = 1;
constexpr int32_t kPricesOfResourceBooking = 1;
constexpr int32_t kPriceOfNoHotelRoomBooking = 0;
constexpr int32_t kEveryMemo = -1;

}  // namespace

void TTableEMResourceBooking::InternalDelete() {
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A failure to log never stops the delete.
  try {
    company.Log(u"Deleting EMResourceBooking no " + row.BookingNumber()->GetAsString() +
                    u", type <" + row.GroupId()->GetAsString() + u"," +
                    row.ResourceCode()->GetAsString() + u">, quantity " +
                    row.NumberOfResourcesReserved()->GetText(true),
                0, 0);
  } catch (...) {
  }
  RunInTransaction(*Database(), [&] { DeleteWithDependents(); });
}

void TTableEMResourceBooking::DeleteWithDependents() {
  EMResourceBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  const String number = row.BookingNumber()->GetAsString();
  const String resource = row.ResourceCode()->GetAsString();
  int32_t allocatedChange = 0;
  if (!resource.empty()) {
    company.UpdateEMBookingSaleLinesResourceLink(
        number, row.GroupId()->GetAsString(), resource, String(),
        row.PriceRecId()->GetAsInteger(), row.DateFrom()->GetAsDateTime(),
        row.DateTo()->GetAsDateTime());
  } else {
    allocatedChange = -row.ResourceLinkCount()->GetAsInteger();
  }
  UpdateMasterBookingCounters(-row.NumberOfResourcesReserved()->GetAsInteger(),
                              -row.NumberOfResourcesConfirmed()->GetAsInteger(), allocatedChange);
  company.TableDeleteTransactions(FindTableClassById(IDTABLEEMHOTELROOMBOOKINGS)->create,
                                  kHotelRoomBookingsOfResourceBooking,
                                  {Variant::Integer(recordId)});
  if (DeleteResourceBookingPrices) {
    company.TableDeleteTransactions(
        FindTableClassById(IDTABLEEMRESOURCEBOOKINGPRICES)->create, kPricesOfResourceBooking,
        {Variant::Integer(recordId), Variant::Integer(kPriceOfNoHotelRoomBooking)});
  }
  int32_t postfix = 0;
  if (IncBookingNumberPostfix && TryStrToInt(row.BookingNumberPostfix()->GetAsString(), postfix) &&
      company.GetNextEMResourceBookingNumber(number, false) == postfix + 1) {
    // Lowered only while the counter still stands at this postfix, compared under its lock.
    company.DecNextEMResourceBookingNumber(number, postfix);
  }
  if (DeleteResourceBookingChilds) company.DeleteEMResourceBookingChilds(recordId);
  company.DeleteGeMemo(IDTABLEEMRESOURCEBOOKING, recordId, Database(), kEveryMemo, kEveryMemo);
  TvqTable::InternalDelete();
}

}  // namespace brennic
