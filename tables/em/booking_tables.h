// The event-management tables the booking index is built from: event bookings ("EMBOOK"),
// resource bookings ("EMRBOOK") and the resource-group owners, the hotels ("EMRGOWN"). Each
// binds its record definition; their rules come with the booking screens.
#pragma once

#include "db/table/table.h"

namespace brennic {

class EMBookingObject;
class EMResourceBookingObject;
class EMResourceGroupOwnerObject;

// Index 1 is BookingNumber; index 21 begins with (BookingType, MasterResourceGroupOwnerNumber,
// DateFrom).
class TTableEMBooking : public TvqTable {
 public:
  TTableEMBooking();
  EMBookingObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableEMBooking"; }

 private:
  EMBookingObject* fObj = nullptr;
};

// Index 3 begins with (DateFrom, ResourceOwnerRecId). The calculated totals with tax are off
// until a service switches them on (tables/em/pending_calc_fields.h).
class TTableEMResourceBooking : public TvqTable {
 public:
  TTableEMResourceBooking();
  EMResourceBookingObject* Obj() const { return fObj; }
  TvqField* TotalAmountWithTax() const { return fTotalAmountWithTax; }
  TvqField* TotalCurAmountWithTax() const { return fTotalCurAmountWithTax; }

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
