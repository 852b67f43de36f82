// Two kinds of links of an item: to another item (INITMLNK, index 1 = ItemCode1, ItemCode2),
// shown with the other item's description and stock; and to the other units it is sold in
// (INUCLINK, index 1 = ItemCode, UnitCode), with how many base units each holds and its price
// ratio, shown with the unit's price, cost and stock.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInItemCodesLink : public TBoundTable<InItemCodeLinkObject> {
 public:
  TTableInItemCodesLink();
  // Stops at the first failure: both codes given, both items known, the pair not stored on
  // another row.
  void Validate(StringList* warningMessage) override;
  // The warehouse whose stock of the second item InventOnHandInWarehouse shows; empty hides it.
  const String& ShowQuantityInWarehouse() const { return fWarehouse; }
  void SetShowQuantityInWarehouse(const String& warehouse);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableInItemCodesLink"; }

 private:
  String fWarehouse;
};

class TTableInItemUnitCodeLink : public TBoundTable<INItemUnitCodeObject> {
 public:
  TTableInItemUnitCodeLink();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  // The unit's price, price with VAT and cost from the item's level-1 figures times the unit's
  // quantity (and its price ratio when it has one), and the item's stock in units.
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  // A quantity or ratio that is zero to its decimals is stored as 1.
  void InternalPost() override;
  String ClassName() const override { return u"_TTableInItemUnitCodeLink"; }
};

}  // namespace brennic
