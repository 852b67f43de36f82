// The event booking ("EMBOOK"), the head row of the event module: field set-up, defaults, field
// changes, the checks before a store and the delete check (booking_table.cpp), the calculated
// figures (booking_figures.cpp), and the post and delete with their cascades
// (booking_post_delete.cpp).
//
// The table-level BookingType is fixed by the owner before opening; the field set-up reads it at
// open, the rules read it when they run. It is independent of the record field BookingType.
// Tables made by the company database and by the booking index leave it undefined.
//
// Detail tables: the participants, resource-booking, sale-line and schedule tables register
// themselves (Link...) when they make a booking their master; the getters hand out the registered
// table or, when none is, one of the class owned by this object on its own database. Owned tables
// go with this object; registered ones are unlinked and forgotten.
#pragma once

#include <cstdint>

#include "db/table/table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class EMBookingObject;
class TTableEMBookingSaleLines;
class TTableEMBookingSchedule;
class TTableEMParticipants;
class TTableEMResource;
class TTableEMResourceBooking;

// Index 1 is BookingNumber; index 21 begins with (BookingType, MasterResourceGroupOwnerNumber,
// DateFrom).
class TTableEMBooking : public TvqTable {
 public:
  TTableEMBooking();
  ~TTableEMBooking() override;
  EMBookingObject* Obj() const { return fObj; }

  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;
  // While true, DoFieldChange does nothing beyond the inherited step.
  bool SkipDoFieldChange = false;

  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

  // Each only stores the table (null clears it).
  void LinkParticipants(TTableEMParticipants* table) { fLinkedParticipants = table; }
  void LinkMResourceBooking(TTableEMResourceBooking* table) { fLinkedResourceBooking = table; }
  void LinkBookingSalesLines(TTableEMBookingSaleLines* table) { fLinkedSaleLines = table; }
  void LinkBookingSchedule(TTableEMBookingSchedule* table) { fLinkedSchedule = table; }
  TTableEMBookingSaleLines* BookingSaleLines() const { return fLinkedSaleLines; }
  TTableEMBookingSchedule* BookingSchedule() const { return fLinkedSchedule; }
  TTableEMParticipants& TableEMParticipants();
  TTableEMResourceBooking& TableEMResourceBooking();
  TTableEMResource& TableEMResource();

  // Re-derives the open sale lines of the current booking in the registered sale-line table;
  // nothing without one or while a refresh of this object runs. The table's position comes back
  // on every way out.
  void RefreshBookingSaleLines();

  // The calculated figures (booking_figures.cpp); Count's property is ParticipantsCount.
  TvqField* ParticipantsCount() const { return fCalc[kCount]; }
  TvqField* RoomCount() const { return fCalc[kRoomCount]; }
  TvqField* DayCount() const { return fCalc[kDayCount]; }
  TvqField* RoomDayCount() const { return fCalc[kRoomDayCount]; }
  TvqField* AllocatedRoomCount() const { return fCalc[kAllocatedRoomCount]; }
  TvqField* CourseName() const { return fCalc[kCourseName]; }
  TvqField* CustomerName() const { return fCalc[kCustomerName]; }
  TvqField* CustomerAddress() const { return fCalc[kCustomerAddress]; }
  TvqField* CustomerPlace() const { return fCalc[kCustomerPlace]; }
  TvqField* TotalAmount() const { return fCalc[kTotalAmount]; }
  TvqField* TotalCurAmount() const { return fCalc[kTotalCurAmount]; }
  TvqField* TotalCommissionAmount() const { return fCalc[kTotalCommissionAmount]; }
  TvqField* TotalCommissionCurAmount() const { return fCalc[kTotalCommissionCurAmount]; }
  TvqField* DepositAmount() const { return fCalc[kDepositAmount]; }
  TvqField* DepositCurAmount() const { return fCalc[kDepositCurAmount]; }
  TvqField* BalanceAmount() const { return fCalc[kBalanceAmount]; }
  TvqField* BalanceCurAmount() const { return fCalc[kBalanceCurAmount]; }
  TvqField* CustomerCountryCode() const { return fCalc[kCustomerCountryCode]; }
  TvqField* DepositBankAccountIBANNumber() const { return fCalc[kDepositBankAccountIBANNumber]; }
  TvqField* DepositBankAccountSWIFTCode() const { return fCalc[kDepositBankAccountSWIFTCode]; }
  TvqField* DepositBankAccountName() const { return fCalc[kDepositBankAccountName]; }
  TvqField* DepositBankAccountText() const { return fCalc[kDepositBankAccountText]; }
  TvqField* CourseGroupNumber() const { return fCalc[kCourseGroupNumber]; }
  TvqField* CourseGroupName() const { return fCalc[kCourseGroupName]; }
  TvqField* ChangeLogDescription() const { return fCalc[kChangeLogDescription]; }
  TvqField* DueDateCount() const { return fCalc[kDueDateCount]; }
  TvqField* DueDateSplitAmount() const { return fCalc[kDueDateSplitAmount]; }
  TvqField* DueDateSplitCurAmount() const { return fCalc[kDueDateSplitCurAmount]; }
  TvqField* InvoicedAmount() const { return fCalc[kInvoicedAmount]; }
  TvqField* InvoicedCurAmount() const { return fCalc[kInvoicedCurAmount]; }
  TvqField* OpenInvoicedAmount() const { return fCalc[kOpenInvoicedAmount]; }
  TvqField* OpenInvoicedCurAmount() const { return fCalc[kOpenInvoicedCurAmount]; }
  TvqField* LatestDepositDate() const { return fCalc[kLatestDepositDate]; }
  TvqField* BookingHasWaitingList() const { return fCalc[kBookingHasWaitingList]; }
  TvqField* Unallocated() const { return fCalc[kUnallocated]; }
  TvqField* BookingConfirmedStatus() const { return fCalc[kBookingConfirmedStatus]; }

  // The calculated fields in their declaration order; BookingConfirmedStatus is the look-up
  // field added after them.
  enum CalcField {
    kCount, kRoomCount, kDayCount, kRoomDayCount, kAllocatedRoomCount, kUnallocated, kCourseName,
    kCustomerName, kCustomerAddress, kCustomerPlace, kTotalAmount, kTotalCurAmount,
    kTotalCommissionAmount, kTotalCommissionCurAmount, kDepositAmount, kDepositCurAmount,
    kBalanceAmount, kBalanceCurAmount, kCustomerCountryCode, kDepositBankAccountIBANNumber,
    kDepositBankAccountSWIFTCode, kDepositBankAccountName, kDepositBankAccountText,
    kCourseGroupNumber, kCourseGroupName, kChangeLogDescription, kDueDateCount,
    kDueDateSplitAmount, kDueDateSplitCurAmount, kInvoicedAmount, kInvoicedCurAmount,
    kOpenInvoicedAmount, kOpenInvoicedCurAmount, kLatestDepositDate, kBookingHasWaitingList,
    kBookingConfirmedStatus, kCalcFieldCount
  };
  TvqField* Figure(CalcField figure) const { return fCalc[figure]; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableEMBooking"; }

 private:
  void BindCalcFields();
  // The stored value of the row being edited.
  Variant OldValue(TvqField& field);
  void SetUpFieldsByBookingType();
  void ApplyCurrencyRule();
  void CalcCourseFields();
  double CalcCustomerFields();
  void CalcDepositBankAccount();
  void CalcAmounts(double commissionPercent);
  void LogPost();
  void DeleteDependentRows(int32_t recordId, const String& bookingNumber);
  void GiveBackBookingNumber(const String& bookingNumber, int32_t recordBookingType);
  TComboBox_EMBookingTypes NumberSeriesType(int32_t recordBookingType) const;

  EMBookingObject* fObj = nullptr;
  TvqField* fCalc[kCalcFieldCount] = {};
  TTableEMParticipants* fLinkedParticipants = nullptr;
  TTableEMResourceBooking* fLinkedResourceBooking = nullptr;
  TTableEMBookingSaleLines* fLinkedSaleLines = nullptr;
  TTableEMBookingSchedule* fLinkedSchedule = nullptr;
  TTableEMParticipants* fOwnedParticipants = nullptr;
  TTableEMResourceBooking* fOwnedResourceBooking = nullptr;
  TTableEMResource* fOwnedResource = nullptr;
  bool fUpdatingBookingSaleLines = false;
};

}  // namespace brennic
