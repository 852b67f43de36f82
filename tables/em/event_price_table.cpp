#include "tables/em/event_price_table.h"

#include "db/field/field.h"
#include "tables/em/pending_calc_fields.h"

namespace brennic {

void TTableEMPrice::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"PriceWithTax", ftFloat, 8);
}

void TTableEMPrice::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fPriceWithTax = vqFieldByName(u"PriceWithTax", true);
  fPriceWithTax->SetActive(false);
}

void TTableEMPrice::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  RaiseIfPendingCalcFieldOn(ClassName(), {fPriceWithTax});
}

}  // namespace brennic
