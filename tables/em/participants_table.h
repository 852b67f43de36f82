// The participants of an event booking ("EMPART"): a student, a guest or an attendee, either a
// registered party found by kind (ParticipantsType) and number, or a free-text entry with its own
// name and contact data; registered or on the waiting list by the booking's MaxParticipants.
// Field set-up, calculated and look-up fields, defaults and the booking link
// (participants_table.cpp), field changes (participant_field_changes.cpp), the checks before a
// store and the delete check (participant_checks.cpp), and the post and delete, each in one
// transaction of the table's database (participant_post_delete.cpp).
//
// The table-level BookingType is fixed by the owner before opening, as on the booking table.
// CRMParticipant shows the participant's person fields unprefixed, CRMPayer the paying
// customer's with the prefix "Payer"; both create a missing customer from the national register
// when looked up.
#pragma once

#include <cstdint>
#include <memory>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/base/registered_scroll_link.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TCRMPerson;
class TTableGeActionLogg;

// Indexes 1 and 2 begin with EventBookingRecordId.
class TTableEMParticipants : public TBoundTable<EMParticipantsObject> {
 public:
  // PERSISTENT: the kinds of party in ParticipantsType and PayerType, and BookingStatus.
  static constexpr int32_t kProspect = 0, kCustomer = 1, kSupporter = 2, kEmployee = 3,
                           kVendor = 4, kFreeText = 6, kRelative = 8, kMember = 11,
                           kOwnRemarks = 14, kOwnRemarksOld = -1;
  static constexpr int32_t kParticipantPays = 0, kCustomerPays = 1;
  static constexpr int32_t kRegistered = 0, kWaiting = 1, kRegisteredNeverWaiting = 2;

  TTableEMParticipants();
  ~TTableEMParticipants() override;

  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;
  TTableEMBooking* MasterTable() const { return fMasterLink.Master(); }
  // Follows the booking (null: lets go of it); the range of its current row applies at once.
  void LinkMaster(TTableEMBooking* tableMaster);
  TCRMPerson& CRMParticipant() { return *fCRMParticipant; }
  TCRMPerson& CRMPayer() { return *fCRMPayer; }

  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  bool CanDelete(String& errorText) override;

  TvqField* BookingName() const { return fBookingName; }
  TvqField* CourseName() const { return fCourseName; }
  TvqField* CourseNumber() const { return fCourseNumber; }
  TvqField* BookingDateFrom() const { return fBookingDateFrom; }
  TvqField* BookingDateTo() const { return fBookingDateTo; }
  TvqField* SalesPersonName() const { return fSalesPersonName; }
  TvqField* MasterBookingStatus() const { return fMasterBookingStatus; }
  TvqField* SettleStatus() const { return fSettleStatus; }
  TvqField* ExtraDesc() const { return fExtraDesc; }
  TvqField* BookingNumber() const { return fBookingNumber; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableEMParticipants"; }

 private:
  void MasterAfterScroll(TvqTable& master);
  void SetUpFieldsByBookingType();
  void CalcBookingFields();
  // The table id and record id that own the participant's remarks memo.
  std::pair<int32_t, int32_t> RemarksOwner();
  // The booking the row belongs to: EventBookingRecordId, or the booking the user typed the
  // number of when that is 0.
  int32_t BookingIdForChecks();
  bool OtherRowHasSameParty(int32_t bookingId);
  Variant StoredValue(TvqField& field);
  // participant_post_delete.cpp
  void PostWithDependents();
  void DeleteWithDependents();
  void StorePersonCustomer(TCRMPerson& person, const String& number);
  void TakeTypedPersonData();
  void DeleteActionLogRows(int32_t bookingId, int32_t participantId);

  TRegisteredScrollLink<TTableEMBooking, TTableEMParticipants, &TTableEMBooking::LinkParticipants>
      fMasterLink{*this, [this](TvqTable& master) { MasterAfterScroll(master); }};
  std::unique_ptr<TCRMPerson> fCRMParticipant, fCRMPayer;
  TTableGeActionLogg* fActionLog = nullptr;
  TvqField *fBookingName = nullptr, *fCourseName = nullptr, *fCourseNumber = nullptr,
           *fBookingDateFrom = nullptr, *fBookingDateTo = nullptr, *fSalesPersonName = nullptr,
           *fMasterBookingStatus = nullptr, *fSettleStatus = nullptr, *fExtraDesc = nullptr,
           *fBookingNumber = nullptr;
};

}  // namespace brennic
