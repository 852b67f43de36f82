// The kinds of vehicle checks a sales line may charge for: SOVEINSP.DAT in the company folder.
// Binds its record object with the item view of its item code; the fees and flags are the
// inspection services' own.
#pragma once

#include "db/table/table.h"

namespace brennic {

class SOVehicleInspectionTypesObject;

class TTableSOVehicleInspectionTypes : public TvqTable {
 public:
  TTableSOVehicleInspectionTypes();
  SOVehicleInspectionTypesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOVehicleInspectionTypes"; }

 private:
  SOVehicleInspectionTypesObject* fObj = nullptr;
};

}  // namespace brennic
