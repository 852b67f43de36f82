// The warehouse of each computer: INCPWH.DAT in the company folder, index 1 by computer name (the
// host name; this program has no terminal client). The company database's default warehouse is
// the row of this computer. FixedWarehouse is kept hidden.
#pragma once

#include "db/table/table.h"

namespace brennic {

class InComputersInWarehouseObject;

class TTableInComputersInWarehouse : public TvqTable {
 public:
  TTableInComputersInWarehouse();
  InComputersInWarehouseObject* Obj() const { return fObj; }
  // A computer name, and a warehouse that exists.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInComputersInWarehouse"; }

 private:
  InComputersInWarehouseObject* fObj = nullptr;
};

}  // namespace brennic
