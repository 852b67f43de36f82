// The head totals of a sales head, kept from its lines.
#include "db/field/field.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"

namespace brennic {

void TTableSoHead::ZeroTotals() {
  if (NoSICalc) return;
  SOHeadObject& head = *fObj;
  for (TvqField* total :
       {head.NetAmount(), head.TotalDiscount(), head.TaxRoundOff(), head.CurTaxRoundOff(),
        head.TotalTax(), head.TotalAmount(), head.TotalCurDiscount(), head.NetCurAmount(),
        head.TotalCurTaxAmount(), head.TotalCurAmount(), head.DiscountRoundOff(),
        head.TotalSelfShare(), head.TotalPayerShare()}) {
    total->SetAsFloat(0);
  }
}

}  // namespace brennic
