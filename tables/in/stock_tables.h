// The stock rows of the company folder that the stock figures read: item-warehouse rows
// (INITMWH.DAT, index 1 = ItemCode, Warehouse), their variation rows (INVAITWH.DAT, index 1 = the
// item-warehouse row's record id). Each binds its record definition; their rules come with the
// inventory module.
#pragma once

#include <memory>
#include <vector>

#include "db/table/table.h"
// The inventory transactions live beside the stock rows they keep.
#include "tables/in/inventory_trans_tables.h"

namespace brennic {

class InItemObject;
class TTableINItems;
class InItemWarehouseObject;
class INVariationItemWareHouseObject;

// The read-only stock rows that the company's services share.
class TTableInItemWarehouseLookup : public TvqTable {
 public:
  TTableInItemWarehouseLookup();
  InItemWarehouseObject* Obj() const { return fObj; }
  bool Findkey(const std::vector<Variant>& keyValues) override;
  // The warehouse the item is taken from: its only stock row's warehouse; else the company's
  // default warehouse ("BG1" outside a company database), which the database's
  // OnGetDefaultWarehouse handler may replace. Leaves the table on index 1 without a range.
  String Default(const String& itemCode);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInItemWarehouseLookup"; }

 private:
  InItemWarehouseObject* fObj = nullptr;
};

// The stock rows with their item's figures as calculated fields, one row per item and warehouse.
// A user tied to a sales person with a warehouse sees that warehouse's rows only. With the
// pharmacy link on, an edit that changes a row's quantity writes the item's pharmacy-link file.
class TTableInItemWarehouse : public TTableInItemWarehouseLookup {
 public:
  TTableInItemWarehouse();
  ~TTableInItemWarehouse() override;
  // The item fields are filled only while this is set.
  bool ActivateLookupFields = false;
  // The shared items lookup, positioned on the row's item; null before the first open.
  InItemObject* InItemObj();
  void Validate(StringList* warningMessage) override;
  void ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) override;

 protected:
  void InternalOpen() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoAfterOpen() override;
  void DoOnCalcFields() override;
  void DoBeforePost() override;
  void DoAfterPost() override;
  String ClassName() const override { return u"_TTableInItemWarehouse"; }

 private:
  struct Lookups;
  TTableINItems& Items();
  void FilterBySalesPersonWarehouse();
  void LoadPharmacyLinkGroups();
  void FillItemFields();
  void WritePharmacyLinkItem();

  std::unique_ptr<Lookups> fLookups;
  bool fQuantityHasChanged = false;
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
