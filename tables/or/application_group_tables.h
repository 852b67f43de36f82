// The sub-groups a grant application is broken down into ("Sundurliðun styrkumsókna"):
// ORASUBGR.DAT in the company folder, index 1 by code.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORApplicationSubGroups : public TBoundTable<ORApplicationSubGroupsObject> {
 public:
  TTableORApplicationSubGroups();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableORApplicationSubGroups"; }
};

}  // namespace brennic
