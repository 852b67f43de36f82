// The heads of the general data groups (GEGHEAD.DAT in the company folder): index 1 is
// (GroupTypeRecordId, Number). A new head takes the caller's group type; deleting a head deletes
// its lines with it, all or nothing.
#pragma once

#include <cstdint>

#include "records/base_tables/ge_base_tables.h"

namespace brennic {

class GEGroupHeadObject;

class TTableGEGroupHead : public TBaseTableGEGroupHead {
 public:
  // The bound record definition; null until the first open builds the fields.
  GEGroupHeadObject* Obj() const { return fObj; }
  // Set by the caller: the group type new heads belong to.
  int32_t fGroupType = 0;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGEGroupHead"; }

 private:
  GEGroupHeadObject* fObj = nullptr;
};

}  // namespace brennic
