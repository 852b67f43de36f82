// The warehouse of each computer: INCPWH.DAT in the company folder, index 1 by computer name.
// Binds InComputersInWarehouseObject; the rules come with the inventory module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class InComputersInWarehouseObject;

class TTableInComputersInWarehouse : public TvqTable {
 public:
  TTableInComputersInWarehouse();
  InComputersInWarehouseObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInComputersInWarehouse"; }

 private:
  InComputersInWarehouseObject* fObj = nullptr;
};

}  // namespace brennic
