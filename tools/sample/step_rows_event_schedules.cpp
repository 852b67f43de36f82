// The course catalogue and the event tables around bookings of the old company: course NAM1 of
// the seminar with its five extra texts, material, two semesters and two students; a schedule
// line of the seminar with two participant links; waiting-list rows in hotel and general mode; a
// reservation at the first hotel with two lines; availability and price periods of its room type
// that touch; a resource link; and booking-period group DAGAR with three slots a day.
#include <tuple>
#include <utility>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Record ids of their own, clear of the event rows' 7801 to 7874; the hotel, its room type,
// the seminar, its schedule line and participants are those rows'.
constexpr int32_t kScheduleHotel = 7801;
// Seminar SEM1 of step_rows_events.cpp, not the SEM2 of the participant rows. This id and the
// schedule line's are repeated here as literals and have to follow that file.
constexpr int32_t kScheduleSeminar = 7843;
constexpr int32_t kScheduleSeminarLine = 7870;
constexpr int32_t kSemesterGroup = 7875;
// The day slots refer to their group by this record id, whereas the course, its material and its
// semesters refer to theirs by the code V16.
constexpr int32_t kPeriodGroup = 7876;
// The memo pages and the students hold this id; the material and semester rows name the course by
// its text NAM1. Both have to lead to the same course row.
constexpr int32_t kCourse = 7877;
constexpr int32_t kReservation = 7888;

const TDateTime kSemesterStart = EncodeDate(2016, 1, 11);
// Noon on 5 June. One constant serves as end and start of the neighbouring periods, so the two
// stored values are exactly equal and leave neither gap nor overlap.
const TDateTime kPeriodTouch = EncodeDate(2016, 6, 5) + 12.0 / 24;

// Puts in the record id last and hands back the bytes by reference. Callers keep the record in a
// local variable and push_back copies the bytes before it goes out of scope; do not hold on to the
// reference longer.
std::vector<uint8_t>& ScheduleRow(SampleRecord& record, int32_t id) {
  return record.Integer(u"RecordId", id).Bytes();
}

// Both groups live in one table and are told apart by GroupType, 21 for the semester and 25 for
// the day periods. Only the semester uses Tala1, for its start date.
void Groups(RecordImages& rows) {
  SampleRecord semester(SampleTable(u"GEGROUPS"));
  semester.Integer(u"GroupType", 21).Text(u"Group", u"V16").Text(u"Description", u"Vorönn");
  semester.Float(u"Tala1", kSemesterStart);
  rows.push_back(ScheduleRow(semester, kSemesterGroup));
  SampleRecord periods(SampleTable(u"GEGROUPS"));
  periods.Integer(u"GroupType", 25).Text(u"Group", u"DAGAR").Text(u"Description", u"Hlutar dags");
  rows.push_back(ScheduleRow(periods, kPeriodGroup));
}

void CourseRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"EMCOURSE") {
    SampleRecord course(SampleTable(tableName));
    course.Text(u"Courses", u"NAM1").Text(u"Description", u"Námskeið 1").Text(u"Group", u"V16");
    course.Flag(u"Active", true).Text(u"BookingType", u"SEM").Integer(u"Color", 255);
    rows.push_back(ScheduleRow(course, kCourse));
  } else if (tableName == u"GEMEMO") {
    const char* const texts[] = {"Lysing\r\n", "Texti 1\r\n", "Texti 2\r\n", "Texti 3\r\n",
                                 "Texti 4\r\n"};
    // The five texts go to memo numbers 200 to 204 of the course record. The bound is a literal,
    // so it has to change with the array.
    for (int32_t i = 0; i < 5; ++i) {
      rows.push_back(OldMemoPage(IDTABLEEMCOURSES, kCourse, 200 + i, texts[i]));
    }
  } else if (tableName == u"EMCOUMAT") {
    SampleRecord material(SampleTable(tableName));
    material.Text(u"ItemCode", u"BOK").Text(u"Course", u"NAM1").Text(u"Group", u"V16");
    rows.push_back(ScheduleRow(material, 7878));
  } else if (tableName == u"EMCOUSEM") {
    // Two semesters of the same course; V16 is the group that the course row and its material name
    // as well.
    for (const auto& [id, semester, participants] :
         {std::tuple{7879, u"V16", 2}, std::tuple{7880, u"H16", 1}}) {
      SampleRecord row(SampleTable(tableName));
      row.Text(u"Course", u"NAM1").Text(u"Group", semester).Integer(u"Participants", participants);
      rows.push_back(ScheduleRow(row, id));
    }
  } else if (tableName == u"EMCOUSTU") {
    // Course is an integer here and takes the course's record id, unlike the text column of the
    // same name in the material and semester rows.
    for (const auto& [id, student] : {std::pair{7881, u"100"}, std::pair{7882, u"200"}}) {
      SampleRecord row(SampleTable(tableName));
      row.Integer(u"Course", kCourse).Text(u"Student", student).Text(u"Result", u"Lokið");
      rows.push_back(ScheduleRow(row, id));
    }
  }
}

void BookingRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"EMPARSCH") {
    // 7863 and 7864 are the two SEM1 participants of step_rows_events.cpp; both are linked to that
    // seminar's first schedule line, 7870.
    for (const auto& [id, participant] : {std::pair{7883, 7863}, std::pair{7884, 7864}}) {
      SampleRecord link(SampleTable(tableName));
      link.Integer(u"ParticipantRecId", participant)
          .Integer(u"BookingScheduleRecId", kScheduleSeminarLine)
          .Text(u"BookingNumber", u"SEM1");
      rows.push_back(ScheduleRow(link, id));
    }
  } else if (tableName == u"EMBSCH") {
    SampleRecord line(SampleTable(tableName));
    line.Integer(u"EventBookingRecordId", kScheduleSeminar)
        .Float(u"LineId", 2)
        .Float(u"BookingTimeFrom", EncodeDate(2016, 1, 20) + 9.0 / 24)
        .Float(u"BookingTimeTo", EncodeDate(2016, 1, 20) + 12.0 / 24)
        .Text(u"Description", u"Fyrsti tími");
    rows.push_back(ScheduleRow(line, 7885));
  } else if (tableName == u"EMWAITLS") {
    // Hotel mode: a room of the hotel's room type; general mode: no owner.
    for (const auto& [id, owner, group] :
         {std::tuple{7886, kScheduleHotel, u"DBL"}, std::tuple{7887, 0, u"SAL"}}) {
      SampleRecord wait(SampleTable(tableName));
      // Customer is written with its leading spaces in place, while the reservation below stores
      // K1 without them. Times are fractions of a day: 10.5 / 24 is 10:30.
      wait.Integer(u"ResourceOwnerRecId", owner)
          .Text(u"Customer", u"          K1")
          .Text(u"ResourceGroupID", group)
          .Float(u"RegisterDate", EncodeDate(2016, 1, 5) + 10.5 / 24)
          .Float(u"ArrivalDate", EncodeDate(2016, 2, 1))
          .Integer(u"ResourceGroupCount", 1)
          .Integer(u"NumberOfDays", 2);
      rows.push_back(ScheduleRow(wait, id));
    }
  } else if (tableName == u"EMRESV") {
    // ValidTo of 1 May lies a month before the stay of 1 to 3 June, so the reservation runs out
    // before its arrival date.
    SampleRecord head(SampleTable(tableName));
    head.Text(u"ReservationNumber", u"R1")
        .Integer(u"ResourceGroupOwnerId", kScheduleHotel)
        .Text(u"ArCustNumber", u"K1")
        .Float(u"DateFrom", EncodeDate(2016, 6, 1))
        .Float(u"DateTo", EncodeDate(2016, 6, 3))
        .Float(u"ValidTo", EncodeDate(2016, 5, 1));
    rows.push_back(ScheduleRow(head, kReservation));
  } else if (tableName == u"EMRRESV") {
    // Both lines ask for room type DBL under the same reservation; the second names room 101,
    // which step_rows_events.cpp creates for this hotel.
    for (const auto& [id, resource, count] :
         {std::tuple{7889, u"", 2}, std::tuple{7890, u"101", 1}}) {
      SampleRecord line(SampleTable(tableName));
      line.Integer(u"ReservationRecId", kReservation)
          .Text(u"GroupId", u"DBL")
          .Text(u"ResourceCode", resource)
          .Integer(u"Count", count);
      rows.push_back(ScheduleRow(line, id));
    }
  }
}

void ResourceRows(const String& tableName, RecordImages& rows) {
  // The two tables share owner, room type and period, so one loop builds both. They differ in
  // first id (7891 or 7893), in the spelling of the group column, GroupId or GroupID, and in the
  // last column.
  if (tableName == u"EMRESAVA" || tableName == u"EMRESPRI") {
    const bool prices = tableName == u"EMRESPRI";
    const int32_t first = prices ? 7893 : 7891;
    // The first period ends where the second starts.
    for (const auto& [id, from, to] :
         {std::tuple{first, EncodeDate(2016, 6, 1) + 14.0 / 24, kPeriodTouch},
          std::tuple{first + 1, kPeriodTouch, EncodeDate(2016, 6, 10) + 12.0 / 24}}) {
      SampleRecord period(SampleTable(tableName));
      period.Integer(u"OwnerRecordId", kScheduleHotel)
          .Text(prices ? u"GroupID" : u"GroupId", u"DBL")
          .Float(u"DateFrom", from)
          .Float(u"DateTo", to);
      // A price period points to item GIST, the room price item of step_rows_events.cpp; an
      // availability period holds a count of 3.
      if (prices) {
        period.Text(u"ItemCode", u"GIST");
      } else {
        period.Integer(u"Availability", 3);
      }
      rows.push_back(ScheduleRow(period, id));
    }
  } else if (tableName == u"EMRLINK") {
    SampleRecord link(SampleTable(tableName));
    link.Text(u"ResourceGroupId", u"DBL")
        .Integer(u"ResourceOwnerRecId", kScheduleHotel)
        .Integer(u"ResourceLinkType", 1)
        .Text(u"ResourceLinkNumber", u"L1")
        .Integer(u"ResourceCount", 1);
    rows.push_back(ScheduleRow(link, 7898));
  } else if (tableName == u"EMRBOPER") {
    // Morning and afternoon half days and an evening slot of a third of a day.
    for (const auto& [id, from, to, ratio] :
         {std::tuple{7895, 8, 12, 0.5}, std::tuple{7896, 13, 17, 0.5},
          std::tuple{7897, 18, 22, 0.3}}) {
      // The hours are whole numbers and are divided by 24.0 because 8 / 24 in integers would be 0;
      // 8 becomes 0.333 and 12 becomes 0.5. The description number comes from the id, 7895 - 7894
      // = 1 up to 3, so ids and names move together.
      SampleRecord slot(SampleTable(tableName));
      slot.Integer(u"PeriodGroupID", kPeriodGroup)
          .Float(u"ValidDateFrom", EncodeDate(2016, 1, 1))
          .Float(u"ValidDateTo", EncodeDate(2016, 12, 31))
          .Float(u"TimeFrom", from / 24.0)
          .Float(u"TimeTo", to / 24.0)
          .Text(u"Description", u"Hluti " + IntToStr(id - 7894))
          .Float(u"PeriodRatio", ratio)
          .Float(u"TimeFromCalcMapping", from / 24.0)
          .Float(u"TimeToCalcMapping", to / 24.0);
      rows.push_back(ScheduleRow(slot, id));
    }
  }
}

}  // namespace

// Groups takes no table name and is therefore tested for here; the other three compare the name
// themselves. No table is handled by two of them, so the order of the calls does not matter.
void AppendEventScheduleStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GEGROUPS") Groups(rows);
  CourseRows(tableName, rows);
  BookingRows(tableName, rows);
  ResourceRows(tableName, rows);
}

}  // namespace brennic::sample
