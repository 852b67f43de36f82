// The per-user control values of a company ("GECTRLU"): index 1 is (Key, UserId).
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeUsersControlValuesObject;

class TTableGeUsersControlValues : public TvqTable {
 public:
  TTableGeUsersControlValues();
  // The bound record definition; null until the first open builds the fields.
  GeUsersControlValuesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeUsersControlValues"; }

 private:
  GeUsersControlValuesObject* fObj = nullptr;
};

}  // namespace brennic
