// The price rows of event bookings ("EMPRICE"). The calculated PriceWithTax is off until a service
// switches it on (tables/em/pending_calc_fields.h).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMPrice : public TBoundTable<EMPriceObject> {
 public:
  TTableEMPrice() : TBoundTable(u"COMPANY", IDTABLEEMPRICE) {}
  TvqField* PriceWithTax() const { return fPriceWithTax; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableEMPrice"; }

 private:
  TvqField* fPriceWithTax = nullptr;
};

}  // namespace brennic
