// The shared country table; index 3 is LocalName.
#pragma once

#include "records/base_tables/country_base_table.h"

namespace brennic {

class CountryObject;

class TTableCountry : public TBaseTableCountry {
 public:
  CountryObject* Obj() const { return fObj; }
  // An ISO2 code and a local or an English name.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCountry"; }

 private:
  CountryObject* fObj = nullptr;
};

}  // namespace brennic
