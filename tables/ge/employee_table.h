// The employees: GEEMPL.DAT in the company folder. Binds GeEmployeeObject. A new employee is
// paid into a bank; post codes and country codes are kept in capitals; a legal entity's
// identification number makes it a company (gender 2). Validate checks the number, the
// supervisor, county, gender, occupation and status.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeEmployeeObject;

class TTableGeEmpl : public TvqTable {
 public:
  TTableGeEmpl();
  GeEmployeeObject* Obj() const { return fObj; }
  // The contractual hours of a weekday, 1 Sunday .. 7 Saturday; another day raises.
  double GetWorkHours(int32_t day) const;
  void SetWorkHours(int32_t day, double value);
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableGeEmpl"; }

 private:
  TvqField* WorkHoursField(int32_t day, int32_t messageId) const;

  GeEmployeeObject* fObj = nullptr;
};

}  // namespace brennic
