// The price classes of the event module: the company's register of classes ("EMPRICES") and the
// classes a booking offers with their place counts ("EMPRICE"). A booking's price row shows its
// class's description, item and price through four calculated fields, active from the field
// set-up; a class that takes the item's price shows the item's price as it is at the read.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

// Index 1 is PriceId.
class TTableEMPriceSetup : public TBoundTable<EMPriceSetupObject> {
 public:
  TTableEMPriceSetup() : TBoundTable(u"COMPANY", IDTABLEEMPRICESETUP) {}

 protected:
  String ClassName() const override { return u"_TTableEMPriceSetup"; }
};

// Index 1 is (PriceId, EventBookingRecordId), index 2 EventBookingRecordId. The owned price-setup
// table is opened on this table's database at every open and freed with this object, unless the
// database is being destroyed (it frees the tables bound to it itself).
class TTableEMPrice : public TBoundTable<EMPriceObject> {
 public:
  TTableEMPrice() : TBoundTable(u"COMPANY", IDTABLEEMPRICE) {}
  ~TTableEMPrice() override;
  TvqField* Description() const { return fDescription; }
  TvqField* ItemCode() const { return fItemCode; }
  TvqField* UseItemPrice() const { return fUseItemPrice; }
  TvqField* PriceWithTax() const { return fPriceWithTax; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void InternalOpen() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableEMPrice"; }

 private:
  TTableEMPriceSetup* fPriceSetup = nullptr;
  TvqField* fDescription = nullptr;
  TvqField* fItemCode = nullptr;
  TvqField* fUseItemPrice = nullptr;
  TvqField* fPriceWithTax = nullptr;
};

}  // namespace brennic
