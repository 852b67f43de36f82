// The vendor settlements ("APSETTLE"): each links a payment or credit to one transaction.
#pragma once

#include "records/base_tables/settle_base_table.h"

namespace brennic {

class TTableAPSettled : public TTableBaseSettleTable {
 public:
  TTableAPSettled();

 protected:
  String ClassName() const override { return u"_TTableAPSettled"; }
};

}  // namespace brennic
