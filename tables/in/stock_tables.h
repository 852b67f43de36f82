// The stock rows of the company folder that the stock figures read: item-warehouse rows
// (INITMWH.DAT, index 1 = ItemCode, Warehouse), their variation rows (INVAITWH.DAT, index 1 = the
// item-warehouse row's record id) and the inventory transactions (INTRANS.DAT, index 4 =
// ItemCode, Warehouse, JournalDate). Each binds its record definition; their rules come with the
// inventory module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class InItemWarehouseObject;
class INVariationItemWareHouseObject;
class InTransObject;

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

class TTableINTrans : public TvqTable {
 public:
  TTableINTrans();
  InTransObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINTrans"; }

 private:
  InTransObject* fObj = nullptr;
};

// The database's shared read-only view of the inventory transactions.
class TTableINTransLookup : public TTableINTrans {
 protected:
  String ClassName() const override { return u"_TTableINTransLookup"; }
};

}  // namespace brennic
