// The stock rows of the company folder that the stock figures read: item-warehouse rows
// (INITMWH.DAT, index 1 = ItemCode, Warehouse), their variation rows (INVAITWH.DAT, index 1 = the
// item-warehouse row's record id). Each binds its record definition; their rules come with the
// inventory module.
#pragma once

#include "db/table/table.h"
// The inventory transactions live beside the stock rows they keep.
#include "tables/in/inventory_trans_tables.h"

namespace brennic {

class InItemWarehouseObject;
class INVariationItemWareHouseObject;

class TTableInItemWarehouse : public TvqTable {
 public:
  TTableInItemWarehouse();
  InItemWarehouseObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInItemWarehouse"; }

 private:
  InItemWarehouseObject* fObj = nullptr;
};

class TTableINVariationItemWareHouse : public TvqTable {
 public:
  TTableINVariationItemWareHouse();
  INVariationItemWareHouseObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationItemWareHouse"; }

 private:
  INVariationItemWareHouseObject* fObj = nullptr;
};

}  // namespace brennic
