// The customer settlements ("ARSETTLE"): each links a payment or credit to one transaction.
#pragma once

#include "records/base_tables/settle_base_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARSettled : public TTableBaseSettleTable {
 public:
  TTableARSettled();
  // The record definition, bound after the base's settlement fields; null before the first open.
  ARSettledObject* Obj() const { return fObj; }

 protected:
  String ClassName() const override { return u"_TTableARSettled"; }
  void DoCreateFields() override;

 private:
  ARSettledObject* fObj = nullptr;
};

}  // namespace brennic
