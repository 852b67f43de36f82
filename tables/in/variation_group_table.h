// The variation groups: INVAGR.DAT in the company folder (index 1 Code). A group joins up to two
// variation heads into an item's scheme; items name it in their Variation field.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableINVariationGroup : public TBoundTable<INVariationGroupObject> {
 public:
  TTableINVariationGroup();
  // Refused while an item names the group.
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableINVariationGroup"; }
  void DoCreateFields() override;
};

}  // namespace brennic
