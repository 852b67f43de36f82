/*
 * Ties the table to its id in COMPANY and hides one field, which can be looked up only after the
 * base has created the fields.
 */
#include "tables/pr/other_pay_code_table.h"

#include "db/table_ids.h"
#include "tables/ge/hidden_field.h"

namespace brennic {

TTablePrOtherPaymentCode::TTablePrOtherPaymentCode()
    : TBoundTable(u"COMPANY", IDTABLEPROTHERPAYMENTCODES) {}

void TTablePrOtherPaymentCode::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideFromDisplay(*vqFieldByName(u"NotUsed_WageResComTimeCode"));
}

}  // namespace brennic
