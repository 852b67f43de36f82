// The vendor settlements ("APSETTLE"): each links a payment or credit to one transaction.
#pragma once

#include "records/base_tables/settle_base_table.h"

namespace brennic {

class APSettledObject;

class TTableAPSettled : public TTableBaseSettleTable {
 public:
  TTableAPSettled();
  // The bound record definition; null until the first open builds the fields.
  APSettledObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPSettled"; }

 private:
  APSettledObject* fObj = nullptr;
};

}  // namespace brennic
