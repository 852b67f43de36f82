#include "tables/em/booking_sale_lines_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "tables/em/booking_table.h"
#include "tables/em/pending_calc_fields.h"

namespace brennic {

bool TTableEMBookingSaleLines::CanDelete(String& errorText) {
  return DefaultDatabase(*this).EMBookingSaleLines_CanDelete(RecordId()->GetAsInteger(),
                                                             errorText);
}

void TTableEMBookingSaleLines::RefreshLineFields(TTableEMBooking& booking) {
  EMBookingObject& head = *booking.Obj();
  if (CompareTextIcelandic(Obj()->CurrencyCode()->GetAsString(),
                           head.CurrencyCode()->GetAsString()) == 0) {
    Obj()->Exchange()->SetAsFloat(head.Exchange()->GetAsFloat());
  }
}

void TTableEMBookingSaleLines::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"NetAmountWithTax", ftFloat, 8);
}

void TTableEMBookingSaleLines::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fNetAmountWithTax = vqFieldByName(u"NetAmountWithTax", true);
  fNetAmountWithTax->SetActive(false);
}

void TTableEMBookingSaleLines::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  RaiseIfPendingCalcFieldOn(ClassName(), {fNetAmountWithTax});
}

}  // namespace brennic
