// The heads of the general groups (GEGHEAD.DAT in the company folder): index 1 is
// (GroupTypeRecordId, Number). Its rules come with the general groups.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGEGroupHead : public TBoundTable<GEGroupHeadObject> {
 public:
  TTableGEGroupHead();

 protected:
  String ClassName() const override { return u"_TTableGEGroupHead"; }
};

}  // namespace brennic
