// The item units of the company (INUNITS.DAT) with the UBL unit each stands for, and the
// warehouses (INWHOUSE.DAT). Their rules come with the inventory module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInUnits : public TBoundTable<InUnitsObject> {
 public:
  TTableInUnits();

 protected:
  String ClassName() const override { return u"_TTableInUnits"; }
};

class TTableInWarehouse : public TBoundTable<InWarehouseObject> {
 public:
  TTableInWarehouse();

 protected:
  String ClassName() const override { return u"_TTableInWarehouse"; }
};

}  // namespace brennic
