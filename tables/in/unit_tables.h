// The item units of the company (INUNITS.DAT) with the UBL unit each stands for, and the
// warehouses (INWHOUSE.DAT, index 1 = Code): the read-only lookup class the stock tables share
// and the full class with the rules of a row.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

// A unit needs a code; its UBL unit is looked up in the UBL constants.
class TTableInUnits : public TBoundTable<InUnitsObject> {
 public:
  TTableInUnits();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInUnits"; }
};

class TTableInWarehouseLookup : public TBoundTable<InWarehouseObject> {
 public:
  TTableInWarehouseLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInWarehouseLookup"; }
};

// A warehouse needs a code; an EAN number, when given, has 13 digits and belongs to no other
// warehouse.
class TTableInWarehouse : public TTableInWarehouseLookup {
 public:
  TTableInWarehouse();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInWarehouse"; }
};

}  // namespace brennic
