// The payment batches sent to the banks (GEPAYBAT.DAT). The batch rules and the lines come with
// the payments module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGePaymentBatch : public TBoundTable<GePaymentBatchObject> {
 public:
  TTableGePaymentBatch();

 protected:
  String ClassName() const override { return u"_TTableGePaymentBatch"; }
};

}  // namespace brennic
