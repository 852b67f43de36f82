// The rules of the booking-period rows: the display of the slot times, the share of a day a slot
// counts for, and the checks before a store.
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/em_resource_tables.h"
#include "tables/validation_messages.h"

namespace brennic {

void TTableEMResourceBookingPeriods::DoCreateFields() {
  TEMCachedTable::DoCreateFields();
  EMResourceBookingPeriodsObject& o = *Obj();
  for (TvqField* time :
       {o.TimeFrom(), o.TimeTo(), o.TimeFromCalcMapping(), o.TimeToCalcMapping()}) {
    time->DisplayFormat = u"hh:mm";
  }
}

// Only the mapped times decide the share: the slot's own times only say where it lies.
void TTableEMResourceBookingPeriods::DoFieldChange(TvqField& field) {
  TEMCachedTable::DoFieldChange(field);
  EMResourceBookingPeriodsObject& o = *Obj();
  if (&field != o.TimeFromCalcMapping() && &field != o.TimeToCalcMapping()) return;
  o.PeriodRatio()->SetAsFloat(RoundToDecimals(
      1, o.TimeToCalcMapping()->GetAsFloat() - o.TimeFromCalcMapping()->GetAsFloat()));
}

void TTableEMResourceBookingPeriods::Validate(StringList* warningMessage) {
  TEMCachedTable::Validate(warningMessage);
  EMResourceBookingPeriodsObject& o = *Obj();
  const double validFrom = o.ValidDateFrom()->GetAsFloat();
  const double validTo = o.ValidDateTo()->GetAsFloat();
  const double ratio = o.PeriodRatio()->GetAsFloat();
  // Every message points at the end date only when the end date is the first thing missing.
  TvqField* focus = validFrom != 0 && validTo == 0 ? o.ValidDateTo() : o.ValidDateFrom();
  TValidationMessages messages(*this);
  if (validFrom == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil frá.", 3032718, focus);
  if (validTo == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil til.", 3032719, focus);
  if (validTo <= validFrom) {
    messages.Fail(u"Tímabil til verður að vera seinna en tímabil frá", 3032720, focus);
  }
  if (ratio < 0 || ratio > 1) {
    messages.Fail(u"Hlutfall af degi verður að vera á bilinu 0.0 - 1.0", 3034503, focus);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
