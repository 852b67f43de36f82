// The calendar types: GECALTYP.DAT in the company folder, index 1 by type. Binds
// GeCalendarTypeObject. The kinds of days payroll calendars and event schedules mark; a table
// object can be narrowed to the types one of the two systems uses.
#pragma once

#include <cstdint>

#include "db/table/table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class GeCalendarTypeObject;

class TTableGeCalendarType : public TvqTable {
 public:
  TTableGeCalendarType();
  GeCalendarTypeObject* Obj() const { return fObj; }

  TTableGeCalendarTypeSubView TypeFilter() const { return fTypeFilter; }
  // A narrowed filter makes the record count an estimate; while open the display name follows.
  void SetTypeFilter(TTableGeCalendarTypeSubView value);
  // The table's own filter keeps deciding which rows show: a handler from outside is only
  // stored (OutsideFilterRecord) and never asked.
  void SetOnFilterRecord(FilterRecordEvent handler) override;
  const FilterRecordEvent& OutsideFilterRecord() const { return fOnFilterRecord; }
  bool TypeFilterAccepts();
  void AssignProperties(TvqTable& aClone) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableGeCalendarType"; }

 private:
  void ApplyTypeFilterName();

  GeCalendarTypeObject* fObj = nullptr;
  TTableGeCalendarTypeSubView fTypeFilter = TTableGeCalendarTypeSubView::svGeCalTypeAll;
  FilterRecordEvent fOnFilterRecord;
};

}  // namespace brennic
