// The customer transactions ("ARTRANS"); index 0 is RecordId.
#pragma once

#include "records/base_tables/ap_ar_trans_base_table.h"

namespace brennic {

class TTableARTrans : public TableBaseApArTransTable {
 public:
  TTableARTrans();
  // Adds the current row's amount to the monthly customer balances (the totals and each
  // non-empty dimension) without changing the row.
  void UpdateBalance();

 protected:
  String ClassName() const override { return u"_TTableARTrans"; }
};

}  // namespace brennic
