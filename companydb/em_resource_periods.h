// The event-management objects of the database cache: booking-period groups with their periods
// and time slots, and resource-group price lists. Date-times are the system's day-count doubles
// (whole part the day, fraction the time of day). Each list owns its entries and is kept sorted
// after every append; the sort is stable, so entries that compare equal keep the order in which
// they were added. Booking periods and prices compare by the difference of their start dates
// truncated to whole days (starts less than a day apart are equal), time slots by the sign of
// the difference of their start times.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TEMResourceBookingPeriodTimeSlot {
 public:
  TEMResourceBookingPeriodTimeSlot(TDateTime timeFrom, TDateTime timeTo, double periodRatio,
                                   TDateTime timeFromCalcMapping, TDateTime timeToCalcMapping);
  TDateTime TimeFrom() const { return fTimeFrom; }
  TDateTime TimeTo() const { return fTimeTo; }
  // The part of a day the slot counts for.
  double PeriodRatio() const { return fPeriodRatio; }
  TDateTime TimeFromCalcMapping() const { return fTimeFromCalcMapping; }
  TDateTime TimeToCalcMapping() const { return fTimeToCalcMapping; }

 private:
  TDateTime fTimeFrom, fTimeTo;
  double fPeriodRatio;
  TDateTime fTimeFromCalcMapping, fTimeToCalcMapping;
};

class TEMResourceBookingPeriod {
 public:
  TEMResourceBookingPeriod(TDateTime validDateFrom, TDateTime validDateTo);
  ~TEMResourceBookingPeriod();
  TDateTime ValidDateFrom() const { return fValidDateFrom; }
  TDateTime ValidDateTo() const { return fValidDateTo; }
  const std::vector<std::unique_ptr<TEMResourceBookingPeriodTimeSlot>>& TimeSlots() const {
    return fTimeSlots;
  }
  // Appends a slot and sorts again; the slot stays owned by the period.
  TEMResourceBookingPeriodTimeSlot* AddTimeSlot(TDateTime timeFrom, TDateTime timeTo,
                                                double periodRatio, TDateTime timeFromCalcMapping,
                                                TDateTime timeToCalcMapping);
  // The first slot whose two times equal the arguments exactly, or null.
  TEMResourceBookingPeriodTimeSlot* GetTimeSlot(TDateTime timeFrom, TDateTime timeTo) const;
  // The sum of the ratios of the slots that start or end within the span; only times of day are
  // compared, with a tolerance of 0.0001 day.
  double GetDaySlotLength(TDateTime timeFrom, TDateTime timeTo) const;

 private:
  TDateTime fValidDateFrom, fValidDateTo;
  std::vector<std::unique_ptr<TEMResourceBookingPeriodTimeSlot>> fTimeSlots;
};

class TEMResourceBookingPeriodGroup {
 public:
  TEMResourceBookingPeriodGroup(const String& groupID, const String& description);
  ~TEMResourceBookingPeriodGroup();
  const String& GroupID() const { return fGroupID; }
  const String& Description() const { return fDescription; }
  const std::vector<std::unique_ptr<TEMResourceBookingPeriod>>& BookingPeriods() const {
    return fBookingPeriods;
  }
  TEMResourceBookingPeriod* AddResourceBookingPeriod(TDateTime validDateFrom,
                                                     TDateTime validDateTo);
  // The first period in list order whose two dates equal the arguments exactly, or null.
  TEMResourceBookingPeriod* GetResourceBookingPeriod(TDateTime validDateFrom,
                                                     TDateTime validDateTo) const;
  // The whole days strictly between the two days, plus the part of the first day from the time
  // of dateFrom (to 23:59, or to dateTo on the same day) and of the last day up to the time of
  // dateTo, each taken from the last period in list order that covers that day.
  double GetNumberOfDays(TDateTime dateFrom, TDateTime dateTo) const;

 private:
  String fGroupID, fDescription;
  std::vector<std::unique_ptr<TEMResourceBookingPeriod>> fBookingPeriods;
};

class TEMResourceGroupPrice {
 public:
  TEMResourceGroupPrice(TDateTime dateFrom, TDateTime dateTo, const String& itemCode,
                        const String& itemDescription, double unitPrice1,
                        double unitPrice1WithTax, double unitPrice1Foreign,
                        double unitPrice1ForeignWithTax);
  TDateTime DateFrom() const { return fDateFrom; }
  TDateTime DateTo() const { return fDateTo; }
  const String& ItemCode() const { return fItemCode; }
  const String& ItemDescription() const { return fItemDescription; }
  double UnitPrice1WithTax() const { return fUnitPrice1WithTax; }
  double UnitPrice1() const { return fUnitPrice1; }
  double UnitPrice1ForeignWithTax() const { return fUnitPrice1ForeignWithTax; }
  double UnitPrice1Foreign() const { return fUnitPrice1Foreign; }

 private:
  TDateTime fDateFrom, fDateTo;
  String fItemCode, fItemDescription;
  double fUnitPrice1WithTax, fUnitPrice1, fUnitPrice1ForeignWithTax, fUnitPrice1Foreign;
};

class TEMResourceGroupPriceList {
 public:
  TEMResourceGroupPriceList(int32_t resourceGroupOwnerRecID, const String& resourceGroupID,
                            const String& description);
  ~TEMResourceGroupPriceList();
  const std::vector<std::unique_ptr<TEMResourceGroupPrice>>& PriceList() const {
    return fPriceList;
  }
  int32_t ResourceGroupOwnerRecID() const { return fResourceGroupOwnerRecID; }
  const String& ResourceGroup() const { return fResourceGroup; }
  const String& ResourceGroupDescription() const { return fResourceGroupDescription; }
  TEMResourceGroupPrice* AddResourceGroupPrice(TDateTime dateFrom, TDateTime dateTo,
                                               const String& itemCode,
                                               const String& itemDescription, double unitPrice1,
                                               double unitPrice1WithTax, double unitPrice1Foreign,
                                               double unitPrice1ForeignWithTax);
  // The first price whose two dates equal the arguments exactly, or null.
  TEMResourceGroupPrice* GetResourceGroupPrice(TDateTime dateFrom, TDateTime dateTo) const;
  // The owner record id in decimal, "_" and ResourceGroup: the price list's key in the cache.
  String GetKeyString() const;

 private:
  std::vector<std::unique_ptr<TEMResourceGroupPrice>> fPriceList;
  int32_t fResourceGroupOwnerRecID;
  String fResourceGroup, fResourceGroupDescription;
};

}  // namespace brennic
