/*
 * Keeps a booking's schedule lines: each start and end is stored as one date-time but edited
 * through a separate date field and time field. DoCreateCalcFields adds the extra fields,
 * DoCreateFields then finds them by name and binds the date and time pairs, and from there the
 * lookup, field change, check and post steps all work on those pairs. When linked to a booking
 * table, the schedule ranges itself on the current booking at every scroll and gives new lines
 * that booking's id. The booking and course facts come from the shared tables of the company
 * database, so calculating a row moves their positions.
 */
#include "tables/em/booking_schedule_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "tables/em/booking_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kScheduleLinesByBooking = 1;
constexpr int32_t kScheduleViewBookings = 11345;
constexpr int32_t kScheduleSemesterGroupType = 21;
constexpr int32_t kScheduleDefaultCourseColor = 8421504;  // grey, 808080 in hexadecimal

struct ScheduleCalcField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
};
// DoCreateFields finds these fields again by the same strings, so a name changed here has to
// change there as well.
constexpr ScheduleCalcField kScheduleCalcFields[] = {
    {u"DayFromName", ftString, 21, u"Dagur", 3030585},
    {u"BookingNumber", ftString, 11, u"Bókunarnúmer", 3030692},
    {u"BookingRecId", ftInteger, 4, u"Bókunarauðkenni", 3031103},
    {u"BookingInfo", ftString, 60, u"Bókunarupplýsingar", 3031104},
    {u"CourseName", ftString, 41, u"Námskeiðstegund", 3030694},
    {u"CourseNumber", ftString, 11, u"Námskeið", 3037744},
    {u"LabelColor", ftInteger, 4, u"Litur námskeiðs", 3030844},
    {u"CourseInfo", ftString, 80, u"Upplýsingar", 3031105},
    {u"DateFrom", ftDate, 8, u"Dagur frá", 3030581},
    {u"DateTo", ftDate, 8, u"Dagur til", 3030582},
    {u"TimeFrom", ftTime, 8, u"Tími frá", 3030583},
    {u"TimeTo", ftTime, 8, u"Tími til", 3030584},
};

// The pointers are null until DoCreateFields has run. Testing for an active field also saves the
// lookups behind values that nobody shows.
bool ScheduleFieldActive(const TvqField* field) { return field != nullptr && field->Active(); }

}  // namespace

TTableEMBookingSchedule::TTableEMBookingSchedule()
    : TBoundTable(u"COMPANY", IDTABLEEMBOOKINGSCHEDULE) {
  // This is the index that begins with the booking's record id, the same one AfterMasterScroll
  // ranges on.
  SetSeqNumberIndexNumber(kScheduleLinesByBooking);
  SetMemoFieldType(ftString);
}

// The link's scroll handler captures this object, so it must be off the booking before the
// schedule is gone.
TTableEMBookingSchedule::~TTableEMBookingSchedule() { LinkMaster(nullptr); }

String TTableEMBookingSchedule::PhysicalTableName() const {
  return IdTableConsToFileName(IDTABLEEMBOOKINGSCHEDULE, u".DAT");
}

void TTableEMBookingSchedule::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const ScheduleCalcField& field : kScheduleCalcFields) {
    AddLookupField(field.name, FormatCatalogMessage(field.label, {}, field.labelId), field.type,
                   field.size, nullptr, false, 0, 0);
  }
}

void TTableEMBookingSchedule::DoCreateFields() {
  TBoundTable::DoCreateFields();
  EMBookingScheduleObject& o = *Obj();
  for (TvqField* hidden : {o.CalendarEventType(), o.CalendarState(), o.BlobSize(), o.BlobOffset()}) {
    HideField(hidden);
  }
  fDayFromName = vqFieldByName(u"DayFromName", true);
  fBookingNumber = vqFieldByName(u"BookingNumber", true);
  fBookingRecId = vqFieldByName(u"BookingRecId", true);
  fBookingInfo = vqFieldByName(u"BookingInfo", true);
  fCourseName = vqFieldByName(u"CourseName", true);
  fCourseNumber = vqFieldByName(u"CourseNumber", true);
  fLabelColor = vqFieldByName(u"LabelColor", true);
  fCourseInfo = vqFieldByName(u"CourseInfo", true);
  if (fBookingNumber != nullptr) fBookingNumber->Viewid = kScheduleViewBookings;
  fFrom.Bind(*this, o.BookingTimeFrom(), u"DateFrom", u"TimeFrom");
  fTo.Bind(*this, o.BookingTimeTo(), u"DateTo", u"TimeTo");
}

void TTableEMBookingSchedule::InternalOpen() {
  TBoundTable::InternalOpen();
  if (TvqField* memo = MemoField()) {
    memo->SetDisplayLabel(FormatCatalogMessage(u"Aukalýsing", {}, 3038177));
    // Grids show the free text itself.
    memo->OnGetText = [](const TField& self, bool) { return self.GetAsString(); };
  }
}

void TTableEMBookingSchedule::DoLookupFields() {
  TBoundTable::DoLookupFields();
  fFrom.Show(*this);
  fTo.Show(*this);
}

void TTableEMBookingSchedule::InternalPost() {
  // The inherited post is handed over as a callback, so the split values and the write of the row
  // are handled in one call instead of posting directly.
  TSplitDateTime::PostBoth(*this, fFrom, fTo, [this] { TBoundTable::InternalPost(); });
}

// Only a change of the start adjusts the end. An end date set before the start is left as entered
// here and is stopped by Validate.
void TTableEMBookingSchedule::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  TvqField* dateFrom = DateFrom();
  TvqField* dateTo = DateTo();
  TvqField* timeFrom = TimeFrom();
  TvqField* timeTo = TimeTo();
  if (dateFrom == nullptr || dateTo == nullptr || timeFrom == nullptr || timeTo == nullptr) return;
  if (&field == dateFrom) {
    // The end moves to the start's day and keeps its time.
    if (dateTo->GetAsFloat() == 0 || dateTo->GetAsFloat() < dateFrom->GetAsFloat()) {
      // With an end on 5 March, moving the start to 10 March pulls the end to 10 March, while
      // moving it to 4 March leaves the end alone.
      dateTo->SetAsDateTime(dateFrom->GetAsDateTime());
    }
  } else if (&field == timeFrom) {
    // Times are compared only within one day, since a line from 22:00 to 02:00 the next day is in
    // order. On a single day from 14:00 to 16:00, a new start of 17:00 makes the end 17:00 too.
    if (dateFrom->GetAsFloat() == dateTo->GetAsFloat() &&
        timeTo->GetAsFloat() < timeFrom->GetAsFloat()) {
      timeTo->SetAsDateTime(timeFrom->GetAsDateTime());
    }
  }
}

void TTableEMBookingSchedule::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  if (MasterTable() != nullptr) {
    // The id puts the new line inside the range set by AfterMasterScroll. Without a master,
    // whoever adds the line has to supply the booking.
    Obj()->EventBookingRecordId()->SetAsInteger(MasterTable()->RecordId()->GetAsInteger());
  }
}

void TTableEMBookingSchedule::LinkMaster(TTableEMBooking* tableMaster) {
  if (fMasterLink.Link(tableMaster) && tableMaster != nullptr) AfterMasterScroll(*tableMaster);
}

void TTableEMBookingSchedule::AfterMasterScroll(TvqTable& dataSet) {
  if (MasterTable() != nullptr) {
    SetIndexNumber(kScheduleLinesByBooking);
    const Variant booking = Variant::Integer(MasterTable()->RecordId()->GetAsInteger());
    // Both bounds are the same booking id, the first part of the index, so booking 57 shows its
    // own lines whatever their line numbers.
    SetRange({booking}, {booking});
    First();
  }
  // The link has taken the place of an earlier scroll handler. That one runs here even without a
  // master, or the booking's other followers would stop following.
  fMasterLink.RunPrevious(dataSet);
}

void TTableEMBookingSchedule::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  const double start = Obj()->BookingTimeFrom()->GetAsDateTime();
  // A start without a valid date gets no day name.
  if (ScheduleFieldActive(fDayFromName) && IsValidDateRec(DateTimeToDateRec(start))) {
    fDayFromName->SetAsString(DayNameOfDateRec(DateTimeToDateRec(start), false));
  }
  CalcBookingFields();
}

void TTableEMBookingSchedule::CalcBookingFields() {
  bool anyActive = false;
  for (TvqField* field :
       {fBookingNumber, fBookingInfo, fCourseName, fCourseNumber, fLabelColor, fCourseInfo}) {
    anyActive = anyActive || ScheduleFieldActive(field);
  }
  if (!anyActive) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The lookup leaves the shared booking table on the row it found, and the reads below depend on
  // that position. A line whose booking does not exist gets none of these values.
  if (!company.EMBookingExists(Obj()->EventBookingRecordId()->GetAsInteger(), false)) return;
  TvqTable& bookings = tables::EMBookingTable(company);
  const String bookingNumber = bookings.vqFieldByName(u"BookingNumber")->GetAsString();
  const String course = bookings.vqFieldByName(u"Courses")->GetAsString();
  const double bookingFrom = bookings.vqFieldByName(u"DateFrom")->GetAsDateTime();
  const double bookingTo = bookings.vqFieldByName(u"DateTo")->GetAsDateTime();
  if (ScheduleFieldActive(fBookingNumber)) fBookingNumber->SetAsString(bookingNumber);
  if (ScheduleFieldActive(fBookingRecId)) {
    fBookingRecId->SetAsInteger(bookings.RecordId()->GetAsInteger());
  }
  if (ScheduleFieldActive(fBookingInfo)) {
    fBookingInfo->SetAsString(bookingNumber + u" - " +
                              bookings.vqFieldByName(u"Name")->GetAsString());
  }
  if (ScheduleFieldActive(fCourseNumber)) fCourseNumber->SetAsString(course);
  if (ScheduleFieldActive(fCourseName) || ScheduleFieldActive(fLabelColor)) {
    // One lookup serves both the name and the colour, and the course table is read only if it
    // succeeded.
    const bool courseExists = company.EMCourseExists(course, false);
    TvqTable& courses = tables::EMCoursesTable(company);
    if (ScheduleFieldActive(fCourseName) && courseExists) {
      fCourseName->SetAsString(courses.vqFieldByName(u"Description")->GetAsString());
    }
    if (ScheduleFieldActive(fLabelColor)) {
      // Zero stands for no colour. The semester group's colour wins, then the course's own, then
      // grey: group 255 and course 128 give 255, a missing group gives 128, and no colour at all
      // gives 8421504.
      int32_t color = 0;
      if (courseExists) {
        const int32_t courseColor = courses.vqFieldByName(u"Color")->GetAsInteger();
        const String semester = courses.vqFieldByName(u"Group")->GetAsString();
        if (company.GeGroupsExists(kScheduleSemesterGroupType, semester)) {
          color = tables::GeGroupsTable(company).vqFieldByName(u"Color")->GetAsInteger();
        }
        if (color == 0) color = courseColor;
      }
      fLabelColor->SetAsInteger(color != 0 ? color : kScheduleDefaultCourseColor);
    }
  }
  if (ScheduleFieldActive(fCourseInfo)) {
    // The period is the whole booking's, not this line's. The text walks the resource groups for
    // each calculated row, hence the test for an active field first.
    fCourseInfo->SetAsString(BookedResourcesText(bookingNumber, bookingFrom, bookingTo));
  }
}

void TTableEMBookingSchedule::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // The fields can be null before they are created, and then there is nothing to compare. Equal
  // dates pass, so a line may start and end on one day.
  if (DateTo() != nullptr && DateFrom() != nullptr &&
      DateTo()->GetAsFloat() < DateFrom()->GetAsFloat()) {
    messages.Fail(u"Dagur til má ekki vera á undan en degi frá.", 3031301, DateFrom());
  }
  messages.RaiseIfAnyOn(DateTo());
}

}  // namespace brennic
