// The resource waiting list ("EMWAITLS"): customers who wait for a number of resources of one
// group of one owner from a requested date. In hotel mode the owner is a hotel, the group a room
// type and the resource a room; the mode changes labels, messages and a new row's defaults,
// never what is stored. The owner is stored as a record id and edited as its number.
#pragma once

#include "records/definitions/generated/em_records.h"
#include "records/base_tables/bound_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableEMWaitingList : public TBoundTable<EMWaitingListObject> {
 public:
  TTableEMWaitingList();
  // Set before the table opens: the labels are set once, when the fields are made.
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;
  bool HotelMode() const { return BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking; }
  TvqField* OwnerNumber() const { return fOwnerNumber; }
  TvqField* CustomerName() const { return fCustomerName; }
  TvqField* ResourceDescription() const { return fResourceDescription; }
  TvqField* ResourceGroupDescription() const { return fResourceGroupDescription; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  String PhysicalTableName() const override { return u"EMWAITLS.DAT"; }
  String ClassName() const override { return u"_TTableEMWaitingList"; }

 private:
  // The hotel-mode text or the general one.
  String ModeText(const char16_t* hotel, int32_t hotelId, const char16_t* general,
                  int32_t generalId, const FormatArgs& args = {}) const;

  TvqField* fCustomerName = nullptr;
  TvqField* fResourceGroupDescription = nullptr;
  TvqField* fResourceDescription = nullptr;
  TvqField* fOwnerNumber = nullptr;
};

}  // namespace brennic
