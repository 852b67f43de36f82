// The employees as the other modules look them up ("GEEMPL" of the registry): read-only, without
// calculated fields, with the views, options and hidden fields every employee form shares.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeEmployeeObject;

class TTableGeEmplLookup : public TvqTable {
 public:
  TTableGeEmplLookup();
  // The bound record definition; null until the first open builds the fields.
  GeEmployeeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeEmplLookup"; }

 private:
  GeEmployeeObject* fObj = nullptr;
};

}  // namespace brennic
