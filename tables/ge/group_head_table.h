// The heads of the general data groups (GEGHEAD.DAT in the company folder): index 1 is
// (GroupTypeRecordId, Number). A new head takes the caller's group type; deleting a head deletes
// its lines with it, all or nothing.
#pragma once

#include <cstdint>

#include "records/base_tables/ge_base_tables.h"

namespace brennic {

class GEGroupHeadObject;
class TTableGEGroupLine;

class TTableGEGroupHead : public TBaseTableGEGroupHead {
 public:
  ~TTableGEGroupHead() override;
  // The bound record definition; null until the first open builds the fields.
  GEGroupHeadObject* Obj() const { return fObj; }
  // Set by the caller: the group type new heads belong to.
  int32_t fGroupType = 0;
  // The lines a delete takes with the head: one table on the head's database, made on first use.
  TTableGEGroupLine& Lines();

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGEGroupHead"; }

 private:
  GEGroupHeadObject* fObj = nullptr;
  TTableGEGroupLine* fLines = nullptr;  // the database frees it should it go first
};

}  // namespace brennic
