// The customer settlements ("ARSETTLE"): each links a payment or credit to one transaction.
#pragma once

#include "records/base_tables/settle_base_table.h"

namespace brennic {

class TTableARSettled : public TTableBaseSettleTable {
 public:
  TTableARSettled();

 protected:
  String ClassName() const override { return u"_TTableARSettled"; }
};

}  // namespace brennic
