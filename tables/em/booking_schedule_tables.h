// An event booking's schedule ("EMBSCH", index 1 = EventBookingRecordId, LineId): lines with a
// start and an end edited as separate dates and times, a free text in the record's memo tail,
// and the facts of the booking and its course. A schedule can follow one booking table as its
// detail. The participants' links to schedule lines ("EMPARSCH") have no rules.
#pragma once

#include "records/base/registered_scroll_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_table.h"
#include "tables/em/split_date_time.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableEMBookingSchedule : public TBoundTable<EMBookingScheduleObject> {
 public:
  TTableEMBookingSchedule();
  ~TTableEMBookingSchedule() override;
  // No rule reads it.
  TComboBox_EMBookingTypes BookingType = TComboBox_EMBookingTypes::_cbEMEtUndefined;

  // Follows tableMaster (null: unlinks) and registers with it, so that a booking freed first lets
  // go of the schedule. Linking positions the schedule at once; unlinking puts back the booking's
  // former after-scroll handler, so that its other followers keep following.
  void LinkMaster(TTableEMBooking* tableMaster);
  TTableEMBooking* MasterTable() const { return fMasterLink.Master(); }
  void Validate(StringList* warningMessage) override;

  TvqField* DayFromName() const { return fDayFromName; }
  TvqField* BookingNumber() const { return fBookingNumber; }
  TvqField* BookingRecId() const { return fBookingRecId; }
  TvqField* BookingInfo() const { return fBookingInfo; }
  TvqField* CourseName() const { return fCourseName; }
  TvqField* CourseNumber() const { return fCourseNumber; }
  TvqField* LabelColor() const { return fLabelColor; }
  TvqField* CourseInfo() const { return fCourseInfo; }
  TvqField* DateFrom() const { return fFrom.Date(); }
  TvqField* DateTo() const { return fTo.Date(); }
  TvqField* TimeFrom() const { return fFrom.Time(); }
  TvqField* TimeTo() const { return fTo.Time(); }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalOpen() override;
  void InternalPost() override;
  String PhysicalTableName() const override;
  String ClassName() const override { return u"_TTableEMBookingSchedule"; }

 private:
  void AfterMasterScroll(TvqTable& dataSet);
  // The booking's and its course's facts; nothing when no field of them is active.
  void CalcBookingFields();
  // Per resource group, the resources booked for the booking's period (booking_schedule_course_info.cpp).
  String BookedResourcesText(const String& bookingNumber, double dateFrom, double dateTo);

  TRegisteredScrollLink<TTableEMBooking, TTableEMBookingSchedule,
                        &TTableEMBooking::LinkBookingSchedule>
      fMasterLink{*this, [this](TvqTable& master) { AfterMasterScroll(master); }};
  TvqField* fDayFromName = nullptr;
  TvqField* fBookingInfo = nullptr;
  TvqField* fBookingRecId = nullptr;
  TvqField* fBookingNumber = nullptr;
  TvqField* fCourseName = nullptr;
  TvqField* fCourseNumber = nullptr;
  TvqField* fLabelColor = nullptr;
  TvqField* fCourseInfo = nullptr;
  TSplitDateTime fFrom, fTo;
};

class TTableEMParticipantsSchedule : public TBoundTable<EMParticipantsScheduleObject> {
 public:
  TTableEMParticipantsSchedule();

 protected:
  String PhysicalTableName() const override { return u"EMPARSCH.DAT"; }
  String ClassName() const override { return u"_TTableEMParticipantsSchedule"; }
};

}  // namespace brennic
