// The calendar of public holidays (HOLIDAYS in the country folder of COMMON). The rows are data:
// nothing here decides which dates are holidays. Each row shows its kind of day and, for the two
// half days (24 and 31 December), the working hours of the afternoon off.
#pragma once

#include "db/table/table.h"

namespace brennic {

class HoliDaysObject;

// The kinds of day of value list 357.
enum THoliDayType : int32_t { hdtGreatHoliday = 0, hdtBankHoliday = 1, hdtOtherHoliday = 3 };

class TTableHoliDays : public TvqTable {
 public:
  TTableHoliDays();
  HoliDaysObject* Obj() const { return fObj; }
  TvqField* TimeFrom() const { return fTimeFrom; }
  TvqField* TimeTo() const { return fTimeTo; }
  TvqField* DayType() const { return fDayType; }
  // A real date and a description, each attributed to its field.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableHoliDays"; }

 private:
  HoliDaysObject* fObj = nullptr;
  TvqField *fTimeFrom = nullptr, *fTimeTo = nullptr, *fDayType = nullptr;
};

}  // namespace brennic
