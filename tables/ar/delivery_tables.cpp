#include "tables/ar/delivery_tables.h"

#include "db/table_ids.h"

namespace brennic {

TTableARDeliverer::TTableARDeliverer()
    : TBoundTable(u"ARDLVRER.DAT", u"COMPANY", IDTABLEARDELIVERERS) {}
TTableArVirtualCard::TTableArVirtualCard()
    : TBoundTable(u"ARVCARD.DAT", u"COMPANY", IDTABLEARVIRTUALCARDS) {}

}  // namespace brennic
