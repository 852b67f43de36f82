// The stamp types of the time clock (GETRTYP): a type stays while a stamp of the time clock,
// open, transferred or posted, uses it.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeTransType : public TBoundTable<GETransTypeObject> {
 public:
  TTableGeTransType();
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeTransType"; }
};

}  // namespace brennic
