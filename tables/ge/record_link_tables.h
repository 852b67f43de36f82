// The general links between keys of records (GELINKS, ge_links_tables.h) and the links between
// two persons (GEPERLNK), each link a pair of rows pointing at each other.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_links_tables.h"

namespace brennic {

class TTableGePersonLink : public TBoundTable<GePersonLinkObject> {
 public:
  TTableGePersonLink();

 protected:
  String ClassName() const override { return u"_TTableGePersonLink"; }
};

}  // namespace brennic
