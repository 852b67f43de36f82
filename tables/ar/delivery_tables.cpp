/*
 * Binds the deliverers and the virtual cards to their files; a virtual card's number is built from
 * its RecordId, so record 57 gives "vcard_57".
 */
#include "tables/ar/delivery_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"

namespace brennic {

TTableARDeliverer::TTableARDeliverer()
    : TBoundTable(u"ARDLVRER.DAT", u"COMPANY", IDTABLEARDELIVERERS) {}
TTableArVirtualCard::TTableArVirtualCard()
    : TBoundTable(u"ARVCARD.DAT", u"COMPANY", IDTABLEARVIRTUALCARDS) {}

void TTableArVirtualCard::RecNumber(String& number) const {
  number = u"vcard_" + IntToStr(RecordId()->GetAsInteger());
}

}  // namespace brennic
