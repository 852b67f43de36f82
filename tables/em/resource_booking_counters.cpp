// The counters the resource booking keeps in its event booking. A hotel booking whose counts did
// not change leaves its booking alone; the other kinds always ask, so that a changed period
// still widens the booking's.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_tables.h"

namespace brennic {

void TTableEMResourceBooking::UpdateMasterBookingCounters(int32_t reservedChanged,
                                                          int32_t confirmedChanged,
                                                          int32_t allocatedChanged) {
  if (!UpdateMasterTableCounters) return;
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking && reservedChanged == 0 &&
      confirmedChanged == 0 && allocatedChanged == 0) {
    return;
  }
  const String number = fObj->BookingNumber()->GetAsString();
  if (number.empty()) return;
  const bool editing = State() == dsEdit;
  const TDateTime from = fObj->DateFrom()->GetAsDateTime();
  const TDateTime to = fObj->DateTo()->GetAsDateTime();
  const TDateTime oldFrom = editing ? StoredValue(*fObj->DateFrom()).AsDouble() : from;
  const TDateTime oldTo = editing ? StoredValue(*fObj->DateTo()).AsDouble() : to;
  DefaultDatabase(*this).UpdateEMMasterBookingInfo(number, from, to, oldFrom, oldTo,
                                                   reservedChanged, confirmedChanged,
                                                   allocatedChanged);
}

}  // namespace brennic
