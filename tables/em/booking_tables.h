// The event-management tables the booking index is built from: event bookings ("EMBOOK",
// tables/em/booking_table.h), resource bookings ("EMRBOOK") and the resource-group owners, the
// hotels ("EMRGOWN"). Each binds its record definition; their rules come with the booking
// screens.
#pragma once

#include "db/table/table.h"
#include "tables/em/booking_table.h"

namespace brennic {

class EMResourceBookingObject;
class EMResourceGroupOwnerObject;

// Index 3 begins with (DateFrom, ResourceOwnerRecId). The calculated totals with tax are off
// until a service switches them on (tables/em/pending_calc_fields.h).
class TTableEMResourceBooking : public TvqTable {
 public:
  TTableEMResourceBooking();
  EMResourceBookingObject* Obj() const { return fObj; }
  TvqField* TotalAmountWithTax() const { return fTotalAmountWithTax; }
  TvqField* TotalCurAmountWithTax() const { return fTotalCurAmountWithTax; }
  // While true a resource booking's post and delete keep the counters of its booking; the
  // booking's delete clears it for its own cascade and gives it back on every way out.
  bool UpdateMasterTableCounters = true;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableEMResourceBooking"; }

 private:
  EMResourceBookingObject* fObj = nullptr;
  TvqField* fTotalAmountWithTax = nullptr;
  TvqField* fTotalCurAmountWithTax = nullptr;
};

class TTableEMResourceGroupOwner : public TvqTable {
 public:
  TTableEMResourceGroupOwner();
  EMResourceGroupOwnerObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMResourceGroupOwner"; }

 private:
  EMResourceGroupOwnerObject* fObj = nullptr;
};

}  // namespace brennic
