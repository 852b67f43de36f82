// The customer transactions ("ARTRANS"); index 0 is RecordId.
#pragma once

#include "records/base_tables/ap_ar_trans_base_table.h"

namespace brennic {

class TTableARTrans : public TableBaseApArTransTable {
 public:
  TTableARTrans();

 protected:
  String ClassName() const override { return u"_TTableARTrans"; }
};

}  // namespace brennic
