// The links between payment-batch lines and the rows they pay (GEPAYLNK.DAT); index 3 begins
// with PaymentBatchLineID. The batch lines keep them.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGePaymentBatchLineLink : public TBoundTable<GePaymentBatchLineLinkObject> {
 public:
  TTableGePaymentBatchLineLink()
      : TBoundTable(u"GEPAYLNK.DAT", u"COMPANY", IDTABLEGEPAYMENTBATCHLINELINK) {}

 protected:
  String PhysicalTableName() const override { return u"GEPAYLNK.DAT"; }
  String ClassName() const override { return u"_TTableGePaymentBatchLineLink"; }
};

}  // namespace brennic
