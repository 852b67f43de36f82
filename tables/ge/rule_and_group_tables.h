// The time rules' lines and the data groups' lines: rows numbered between their neighbours on
// index 0, bound to their record definitions.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/base_tables/ge_base_tables.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGERuleLine : public TBoundTable<GeRuleLineObject> {
 public:
  TTableGERuleLine();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGERuleLine"; }
};

class TTableGEGroupLine : public TBaseTableGEGroupLine {
 public:
  GEGroupLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGEGroupLine"; }

 private:
  GEGroupLineObject* fObj = nullptr;
};

}  // namespace brennic
