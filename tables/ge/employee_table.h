// The employees: GEEMPL.DAT in the company folder. Binds GeEmployeeObject; the employee rules and
// the employee lookup come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeEmployeeObject;

class TTableGeEmpl : public TvqTable {
 public:
  TTableGeEmpl();
  GeEmployeeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeEmpl"; }

 private:
  GeEmployeeObject* fObj = nullptr;
};

}  // namespace brennic
