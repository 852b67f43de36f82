// The hotel-room booking: its change-log text, the write that tells the resource booking's prices
// of the moved allocation period, and the delete that takes its own price rows along.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "tables/em/calc_field_defs.h"
#include "tables/em/hotel_room_tables.h"

namespace brennic {
namespace {

constexpr EMCalcFieldDef kRoomBookingCalcFields[] = {
    {u"ChangeLogDescription", ftString, 20, u"Færslulýsing", 3044282},
};

// PERSISTENT: the resource booking prices' index (resource booking, hotel-room booking).
constexpr int32_t kPricesOfRoomBooking = 1;

}  // namespace

void TTableEMHotelroomBookings::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddEMCalcFields(*this, kRoomBookingCalcFields);
}

void TTableEMHotelroomBookings::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fChangeLogDescription = vqFieldByName(u"ChangeLogDescription", true);
  HideField(fChangeLogDescription);
}

void TTableEMHotelroomBookings::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  const EMHotelRoomBookingObject& row = *Obj();
  // The log text is the three values joined by semicolons: resource booking 12, price 7 and 3
  // rooms give "12;7;3".
  fChangeLogDescription->SetAsString(row.ResourceBookingRecId()->GetAsString() + u";" +
                                     row.HotelRoomPriceRecId()->GetAsString() + u";" +
                                     row.RoomCount()->GetAsString());
}

// Reads a field as it was before the edit, by switching the row to dsOldValue for this one read.
// The value is kept in a local so that the earlier state is back before the caller goes on; later
// reads see the edited row again.
Variant TTableEMHotelroomBookings::StoredValue(TvqField& field) {
  const TDataSetState saved = SetTempState(dsOldValue);
  const Variant value = field.GetAsVariant();
  RestoreState(saved);
  return value;
}

void TTableEMHotelroomBookings::InternalPost() {
  EMHotelRoomBookingObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // Both old dates have to be read before the base post, after which the edited dates are the
    // stored ones. A stay moved from 1-3 June to 5-7 June reaches the price update with all four
    // dates, and the update shares the transaction with the row's own write.
    const TDateTime oldFrom = StoredValue(*row.AllocateFrom()).AsDouble();
    const TDateTime oldTo = StoredValue(*row.AllocateTo()).AsDouble();
    company.UpdateEMResourceBookingPrices(row.ResourceBookingRecId()->GetAsInteger(),
                                          RecordId()->GetAsInteger(), oldFrom, oldTo,
                                          row.AllocateFrom()->GetAsDateTime(),
                                          row.AllocateTo()->GetAsDateTime(), 0);
    TBoundTable::InternalPost();
  });
}

void TTableEMHotelroomBookings::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The price rows are found by the resource booking and this row's record id, so they are
    // deleted while the current row is still there to give both values. With the switch off they
    // stay in place.
    if (DeleteResourceBookingPrices) {
      company.TableDeleteTransactions(
          FindTableClassById(IDTABLEEMRESOURCEBOOKINGPRICES)->create, kPricesOfRoomBooking,
          {Variant::Integer(Obj()->ResourceBookingRecId()->GetAsInteger()),
           Variant::Integer(RecordId()->GetAsInteger())});
    }
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
