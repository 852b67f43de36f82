// The company's posted member-payment heads (MEPPHEAD); index 0 is RecordId. Fields are reached
// by name.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableMEPostedPaymentHead : public TvqTable {
 public:
  TTableMEPostedPaymentHead();

 protected:
  String ClassName() const override { return u"_TTableMEPostedPaymentHead"; }
};

}  // namespace brennic
