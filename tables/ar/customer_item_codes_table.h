// The customers' own codes for items (ARINCODE.DAT): rows of customer, item code, the customer's
// code and its description.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARINItemCodes : public TBoundTable<ARINItemCodeObject> {
 public:
  TTableARINItemCodes() : TBoundTable(u"COMPANY", IDTABLEARINITEMCODES) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARINItemCodes"; }
};

}  // namespace brennic
