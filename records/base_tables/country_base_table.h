// The installation's shared country table ("COUNTRY.DAT" under COMMON, in the folder of the
// database's country code). Fields are reached by name.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TBaseTableCountry : public TvqTable {
 public:
  TBaseTableCountry();

 protected:
  String ClassName() const override { return u"_TBaseTableCountry"; }
};

}  // namespace brennic
