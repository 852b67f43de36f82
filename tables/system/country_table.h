// The shared country table; index 3 is LocalName.
#pragma once

#include "records/base_tables/country_base_table.h"

namespace brennic {

class TTableCountry : public TBaseTableCountry {
 protected:
  String ClassName() const override { return u"_TTableCountry"; }
};

}  // namespace brennic
