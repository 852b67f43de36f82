// The employees' contact persons ("GEEMPLCT.DAT"): each belongs to an employee, has a number of
// its own under that employee, and names only post codes, countries and job titles that exist.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeEmployeeContact : public TBoundTable<GeEmployeeContactObject> {
 public:
  TTableGeEmployeeContact();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeEmployeeContact"; }
};

}  // namespace brennic
