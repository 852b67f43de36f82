// The vendor transactions ("APTRANS"); index 0 is RecordId.
#pragma once

#include "records/base_tables/ap_ar_trans_base_table.h"

namespace brennic {

class TTableAPTrans : public TableBaseApArTransTable {
 public:
  TTableAPTrans();

 protected:
  String ClassName() const override { return u"_TTableAPTrans"; }
};

}  // namespace brennic
