// The calendar types: GECALTYP.DAT in the company folder, index 1 by type. Binds
// GeCalendarTypeObject; the rules come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeCalendarTypeObject;

class TTableGeCalendarType : public TvqTable {
 public:
  TTableGeCalendarType();
  GeCalendarTypeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeCalendarType"; }

 private:
  GeCalendarTypeObject* fObj = nullptr;
};

}  // namespace brennic
