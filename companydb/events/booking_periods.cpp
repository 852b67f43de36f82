// Booking-period groups: the period rows of a group of kind 25 in the general groups table.
#include <cmath>
#include <memory>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/em_resource_periods.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {
namespace {

// Resolves a period group's code to a record id and walks the group's period rows in index order,
// where a visitor picks or combines rows and ends the walk by answering false. Record id 0 stands
// for an unknown group, and the methods that walk rows leave early on it. Date-times are doubles
// counted in days, so they are split into a whole day, tested against a row's validity, and a time
// of day, matched to a slot. The number of days comes from the cache instead of the table.
constexpr int32_t kGroupEMResourceBookingPeriod = 25;  // PERSISTENT: TComboBox_GeGroups
constexpr int32_t kPeriodsOfGroupIndex = 4;
constexpr TDateTime kOneMinute = 1.0 / 1440;

// The record id of the period group's groups row, or 0 when it does not exist.
int32_t PeriodGroupRecordId(TvqDefaultDatabase& database, const String& periodGroup) {
  // The kind is part of the key, so a group of another kind with the same code is not taken for a
  // period group.
  TvqTable& groups = tables::GeGroupsTable(database);
  if (!lookups::FindExact(groups, 1, {Variant::Integer(kGroupEMResourceBookingPeriod),
                                      Variant::Str(periodGroup)})) {
    return 0;
  }
  return groups.RecordId()->GetAsInteger();
}

// Visits the group's period rows in key order until visit answers false.
template <class Visit>
void WalkPeriods(TvqDefaultDatabase& database, int32_t groupRecordId, Visit&& visit) {
  TvqTable& rows = tables::EMResourceBookingPeriodsTable(database);
  const lookups::Key key{Variant::Integer(groupRecordId)};
  events::WalkRange(rows, kPeriodsOfGroupIndex, key, key, [&] { return visit(rows); });
}

bool ValidOn(const TvqTable& row, TDateTime day) {
  return lookups::FieldDateTime(row, u"ValidDateFrom") <= day &&
         day <= lookups::FieldDateTime(row, u"ValidDateTo");
}

// A time of day is the fraction left after taking the date off a double, so two equal clock times
// can differ in the last digits, and an exact comparison would miss slots.
bool SameTime(TDateTime a, TDateTime b) { return IsZeroAmount(a - b); }

// Maps time, when not yet mapped, through the row's start or end and their calculation times.
void MapTime(const TvqTable& row, TDateTime& time, bool& mapped) {
  // Without this stop a later row could map the time again: 14:00 turned into 12:00 would match a
  // slot that starts at 12:00 and change once more.
  if (mapped) return;
  if (SameTime(time, TimeOf(lookups::FieldDateTime(row, u"TimeFrom")))) {
    time = TimeOf(lookups::FieldDateTime(row, u"TimeFromCalcMapping"));
    mapped = true;
  } else if (SameTime(time, TimeOf(lookups::FieldDateTime(row, u"TimeTo")))) {
    time = TimeOf(lookups::FieldDateTime(row, u"TimeToCalcMapping"));
    mapped = true;
  }
}

}  // namespace

int32_t TvqDefaultDatabase::GetResourceBookingPeriodID(const String& periodGroup,
                                                       TDateTime dateTimeFrom, bool fromTime) {
  const int32_t groupId = PeriodGroupRecordId(*this, periodGroup);
  if (groupId == 0) return 0;
  const TDateTime day = DateOf(dateTimeFrom);
  const TDateTime time = TimeOf(dateTimeFrom);
  int32_t result = 0;
  WalkPeriods(*this, groupId, [&](TvqTable& row) {
    const TDateTime slotTime = lookups::FieldDateTime(row, fromTime ? u"TimeFrom" : u"TimeTo");
    if (!ValidOn(row, day) || !SameTime(slotTime, time)) return true;
    result = row.RecordId()->GetAsInteger();
    return false;
  });
  return result;
}

bool TvqDefaultDatabase::GetResourceBookingCalculatedPeriod(const String& periodGroup,
                                                            TDateTime dateTimeFrom,
                                                            TDateTime dateTimeTo,
                                                            double& numberOfDays) {
  const std::shared_ptr<TEMResourceBookingPeriodGroup> group =
      DatabaseCache().GetEMResourceBookingPeriod(periodGroup);
  if (!group) {
    // The output is filled even when the group is unknown: noon on the 10th to 18:00 on the 12th
    // gives 2.25 days.
    numberOfDays = dateTimeTo - dateTimeFrom;
    return false;
  }
  numberOfDays = group->GetNumberOfDays(dateTimeFrom, dateTimeTo);
  return true;
}

bool TvqDefaultDatabase::GetResourceBookingPeriodCalcMappingDates(const String& periodGroup,
                                                                  TDateTime& dateTimeFrom,
                                                                  TDateTime& dateTimeTo) {
  const int32_t groupId = PeriodGroupRecordId(*this, periodGroup);
  if (groupId == 0) return false;
  TDateTime from = TimeOf(dateTimeFrom);
  TDateTime to = TimeOf(dateTimeTo);
  bool fromMapped = false;
  bool toMapped = false;
  WalkPeriods(*this, groupId, [&](TvqTable& row) {
    MapTime(row, from, fromMapped);
    MapTime(row, to, toMapped);
    // Start and end may be mapped by different rows, so the walk goes on until both are done or
    // the rows run out.
    return !(fromMapped && toMapped);
  });
  // Only the time of day is replaced: the 10th at 14:00 with a calculation time of 12:00 becomes
  // the 10th at 12:00.
  if (fromMapped) dateTimeFrom = DateOf(dateTimeFrom) + from;
  if (toMapped) dateTimeTo = DateOf(dateTimeTo) + to;
  return fromMapped || toMapped;
}

String TvqDefaultDatabase::GetResourceBookingPeriodDescription(const String& periodGroup,
                                                               TDateTime compareDate,
                                                               String& description) {
  description.clear();
  const int32_t groupId = PeriodGroupRecordId(*this, periodGroup);
  if (groupId == 0) return description;
  WalkPeriods(*this, groupId, [&](TvqTable& row) {
    if (!ValidOn(row, compareDate)) return true;
    description = lookups::FieldText(row, u"Description");
    return false;
  });
  return description;
}

TDateTime TvqDefaultDatabase::GetNextResourceBookingPeriodDate(const String& periodGroup,
                                                               TDateTime previousDateTime,
                                                               String& description) {
  description.clear();
  const int32_t groupId = PeriodGroupRecordId(*this, periodGroup);
  if (groupId == 0) return 0;
  TDateTime result = 0;
  const TDateTime firstDay = DateOf(previousDateTime);
  // With slots at 08:00 and 14:00 and a previous time of 22:00, both starts of the first day lie
  // behind, so 08:00 of the next day is returned. If neither day has a start, the result stays 0.
  for (const TDateTime day : {firstDay, firstDay + 1}) {
    WalkPeriods(*this, groupId, [&](TvqTable& row) {
      const TDateTime start = day + TimeOf(lookups::FieldDateTime(row, u"TimeFrom"));
      // The margin keeps the start just returned, or one that differs from it by rounding, from
      // coming back when the result is passed in as the next previousDateTime.
      if (!ValidOn(row, day) || start - previousDateTime <= kOneMinute) return true;
      result = start;
      description = lookups::FieldText(row, u"Description");
      return false;
    });
    // Without the break the second day's walk would overwrite the start found on the first.
    if (result != 0) break;
  }
  return result;
}

}  // namespace brennic
