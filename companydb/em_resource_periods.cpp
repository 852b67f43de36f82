/*
 * Builds the sorted lists of booking periods, time slots and prices, and works out from periods
 * and slots how many days a span counts for. Each Add method appends an entry and lets SortInLast
 * move it into place; the pointer it returns stays valid while the list owns the entry, since
 * sorting swaps the owning pointers and not the objects. GetNumberOfDays picks the period that
 * covers the first or last day and leaves the part of that day to GetDaySlotLength. The order of
 * the lists matters to it, because a later covering period replaces an earlier one.
 */
#include "companydb/em_resource_periods.h"

#include <cmath>

#include "platform/numbers.h"

namespace brennic {
namespace {

// Times of day meet at the slot edges within 0.0001 day (about 9 seconds).
constexpr double kTimeTolerance = 0.0001;
// 23:59: one minute before the next midnight.
constexpr double kLastMinuteOfDay = 1.0 - 1.0 / 1440.0;

// Splits a date-time: 45000.75 has the whole day 45000 and the time of day 0.75, which is 18:00.
double WholeDay(TDateTime value) { return std::trunc(value); }
double TimeOfDay(TDateTime value) { return value - std::trunc(value); }

// Keeps the list sorted after an append: the new last entry moves in front of every entry that
// compares greater and stays behind those that compare equal. That is the order a stable sort
// of the list gives, and unlike an unstable one it does not depend on the sort's implementation.
template <class T, class Compare>
T* SortInLast(std::vector<std::unique_ptr<T>>& list, Compare compare) {
  // Taken before the loop, because afterwards the last place may hold another entry. The list must
  // have been sorted before the append: starts 1, 3, 5 with a new 3 become 1, 3, new 3, 5 after
  // one swap.
  T* added = list.back().get();
  for (size_t i = list.size() - 1; i > 0 && compare(*list[i - 1], *list[i]) > 0; --i) {
    std::swap(list[i - 1], list[i]);
  }
  return added;
}

// A vector's own destructor does not promise an order for its elements; popping from the back
// destroys the newest position first.
template <class T>
void FreeLastFirst(std::vector<std::unique_ptr<T>>& list) {
  while (!list.empty()) list.pop_back();
}

// Truncates the difference, not each date: 11.1 and 10.9 compare equal although they lie on
// different days, while 12.0 and 10.9 differ by 1.1 and do not.
int CompareByWholeDays(TDateTime a, TDateTime b) {
  const double days = std::trunc(a - b);
  return days > 0 ? 1 : (days < 0 ? -1 : 0);
}

int CompareBySign(TDateTime a, TDateTime b) { return a > b ? 1 : (a < b ? -1 : 0); }

}  // namespace

TEMResourceBookingPeriodTimeSlot::TEMResourceBookingPeriodTimeSlot(TDateTime timeFrom,
                                                                   TDateTime timeTo,
                                                                   double periodRatio,
                                                                   TDateTime timeFromCalcMapping,
                                                                   TDateTime timeToCalcMapping)
    : fTimeFrom(timeFrom),
      fTimeTo(timeTo),
      fPeriodRatio(periodRatio),
      fTimeFromCalcMapping(timeFromCalcMapping),
      fTimeToCalcMapping(timeToCalcMapping) {}

TEMResourceBookingPeriod::TEMResourceBookingPeriod(TDateTime validDateFrom, TDateTime validDateTo)
    : fValidDateFrom(validDateFrom), fValidDateTo(validDateTo) {}

TEMResourceBookingPeriod::~TEMResourceBookingPeriod() { FreeLastFirst(fTimeSlots); }

// Slots with equal times are not refused. They stay in the order added, so GetTimeSlot finds the
// one added first.
TEMResourceBookingPeriodTimeSlot* TEMResourceBookingPeriod::AddTimeSlot(
    TDateTime timeFrom, TDateTime timeTo, double periodRatio, TDateTime timeFromCalcMapping,
    TDateTime timeToCalcMapping) {
  fTimeSlots.push_back(std::make_unique<TEMResourceBookingPeriodTimeSlot>(
      timeFrom, timeTo, periodRatio, timeFromCalcMapping, timeToCalcMapping));
  return SortInLast(fTimeSlots, [](const auto& a, const auto& b) {
    return CompareBySign(a.TimeFrom(), b.TimeFrom());
  });
}

TEMResourceBookingPeriodTimeSlot* TEMResourceBookingPeriod::GetTimeSlot(TDateTime timeFrom,
                                                                        TDateTime timeTo) const {
  for (const auto& slot : fTimeSlots) {
    // Compares doubles exactly, day part included, so the caller must pass the same values the
    // slot was added with.
    if (slot->TimeFrom() == timeFrom && slot->TimeTo() == timeTo) return slot.get();
  }
  return nullptr;
}

// Example: slots 08:00-12:00 and 12:00-16:00 with ratio 0.5 each, asked for 12:00 to 23:59. The
// first only touches the span with its end and is left out; the second starts on its edge and
// counts, so the answer is 0.5.
double TEMResourceBookingPeriod::GetDaySlotLength(TDateTime timeFrom, TDateTime timeTo) const {
  const double from = TimeOfDay(timeFrom);
  const double to = TimeOfDay(timeTo);
  double length = 0;
  for (const auto& slot : fTimeSlots) {
    const double start = TimeOfDay(slot->TimeFrom());
    const double end = TimeOfDay(slot->TimeTo());
    // A start on the span's first edge counts, one on its last edge does not; for the slot's end
    // below it is the other way round. That keeps slots that merely touch the span out of the sum.
    const bool startsWithin = start - from > -kTimeTolerance && to - start >= kTimeTolerance;
    const bool endsWithin = end - from >= kTimeTolerance && to - end > -kTimeTolerance;
    // A slot that qualifies adds its full ratio, even when only part of it lies in the span.
    if (startsWithin || endsWithin) length += slot->PeriodRatio();
  }
  return length;
}

TEMResourceBookingPeriodGroup::TEMResourceBookingPeriodGroup(const String& groupID,
                                                             const String& description)
    : fGroupID(groupID), fDescription(description) {}

TEMResourceBookingPeriodGroup::~TEMResourceBookingPeriodGroup() { FreeLastFirst(fBookingPeriods); }

// Overlapping periods are accepted. Their place in the list then decides which one GetNumberOfDays
// uses for a day that several cover.
TEMResourceBookingPeriod* TEMResourceBookingPeriodGroup::AddResourceBookingPeriod(
    TDateTime validDateFrom, TDateTime validDateTo) {
  fBookingPeriods.push_back(std::make_unique<TEMResourceBookingPeriod>(validDateFrom, validDateTo));
  return SortInLast(fBookingPeriods, [](const auto& a, const auto& b) {
    return CompareByWholeDays(a.ValidDateFrom(), b.ValidDateFrom());
  });
}

TEMResourceBookingPeriod* TEMResourceBookingPeriodGroup::GetResourceBookingPeriod(
    TDateTime validDateFrom, TDateTime validDateTo) const {
  for (const auto& period : fBookingPeriods) {
    if (period->ValidDateFrom() == validDateFrom && period->ValidDateTo() == validDateTo) {
      return period.get();
    }
  }
  return nullptr;
}

// Example: from 100.5 to 103.5 the days differ by 3, less 1 makes 2 whole days between. With slots
// 08:00-12:00 and 12:00-16:00 of ratio 0.5, day 100 from noon adds 0.5 and day 103 up to noon adds
// 0.5, giving 3.
double TEMResourceBookingPeriodGroup::GetNumberOfDays(TDateTime dateFrom, TDateTime dateTo) const {
  const double firstDay = WholeDay(dateFrom);
  const double lastDay = WholeDay(dateTo);
  const bool sameDay = firstDay == lastDay;
  double days = lastDay - firstDay;
  // Takes off the last day, which is counted by its slots instead. On a single day the difference
  // is already 0 and must not become -1.
  if (lastDay > firstDay) days -= 1;
  double firstDayPart = 0;
  double lastDayPart = 0;
  // Runs through all periods without stopping, so the last covering one wins. A first or last day
  // that no period covers adds 0, while the days between count in full without being checked
  // against any period.
  for (const auto& period : fBookingPeriods) {
    const auto covers = [&period](double day) {
      // The day is a whole number but the limits are taken as stored: a period valid from 100.25
      // does not cover day 100.
      return period->ValidDateFrom() <= day && day <= period->ValidDateTo();
    };
    if (covers(firstDay)) {
      // A bare time of day will do, since GetDaySlotLength drops the day part. For the same reason
      // the end is 23:59 and not 1.0, whose time of day would be 0.
      firstDayPart = period->GetDaySlotLength(dateFrom, sameDay ? dateTo : kLastMinuteOfDay);
    }
    // On a single day the call above has already measured up to dateTo; measuring again would
    // count its slots twice.
    if (!sameDay && covers(lastDay)) lastDayPart = period->GetDaySlotLength(0, dateTo);
  }
  return days + firstDayPart + lastDayPart;
}

// The parameters give each price without tax before the one with tax, while the members are
// declared the other way round. All four are doubles, so the compiler does not notice swapped
// arguments.
TEMResourceGroupPrice::TEMResourceGroupPrice(TDateTime dateFrom, TDateTime dateTo,
                                             const String& itemCode, const String& itemDescription,
                                             double unitPrice1, double unitPrice1WithTax,
                                             double unitPrice1Foreign,
                                             double unitPrice1ForeignWithTax)
    : fDateFrom(dateFrom),
      fDateTo(dateTo),
      fItemCode(itemCode),
      fItemDescription(itemDescription),
      fUnitPrice1WithTax(unitPrice1WithTax),
      fUnitPrice1(unitPrice1),
      fUnitPrice1ForeignWithTax(unitPrice1ForeignWithTax),
      fUnitPrice1Foreign(unitPrice1Foreign) {}

TEMResourceGroupPriceList::TEMResourceGroupPriceList(int32_t resourceGroupOwnerRecID,
                                                     const String& resourceGroupID,
                                                     const String& description)
    : fResourceGroupOwnerRecID(resourceGroupOwnerRecID),
      fResourceGroup(resourceGroupID),
      fResourceGroupDescription(description) {}

TEMResourceGroupPriceList::~TEMResourceGroupPriceList() { FreeLastFirst(fPriceList); }

// The prices are passed on in the constructor's order, without tax first. Overlapping or repeated
// date ranges are accepted.
TEMResourceGroupPrice* TEMResourceGroupPriceList::AddResourceGroupPrice(
    TDateTime dateFrom, TDateTime dateTo, const String& itemCode, const String& itemDescription,
    double unitPrice1, double unitPrice1WithTax, double unitPrice1Foreign,
    double unitPrice1ForeignWithTax) {
  fPriceList.push_back(std::make_unique<TEMResourceGroupPrice>(
      dateFrom, dateTo, itemCode, itemDescription, unitPrice1, unitPrice1WithTax,
      unitPrice1Foreign, unitPrice1ForeignWithTax));
  return SortInLast(fPriceList, [](const auto& a, const auto& b) {
    return CompareByWholeDays(a.DateFrom(), b.DateFrom());
  });
}

// Finds an entry by its exact range; it does not search for the price that applies on a given day.
TEMResourceGroupPrice* TEMResourceGroupPriceList::GetResourceGroupPrice(TDateTime dateFrom,
                                                                        TDateTime dateTo) const {
  for (const auto& price : fPriceList) {
    if (price->DateFrom() == dateFrom && price->DateTo() == dateTo) return price.get();
  }
  return nullptr;
}

// Owner 12 with group "A" gives "12_A". The number comes first, so the first "_" always ends it
// and a group id that contains "_" cannot make two different pairs share a key.
String TEMResourceGroupPriceList::GetKeyString() const {
  return IntToStr(fResourceGroupOwnerRecID) + u"_" + fResourceGroup;
}

}  // namespace brennic
