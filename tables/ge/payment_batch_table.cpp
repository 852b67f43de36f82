#include "tables/ge/payment_batch_table.h"

#include "db/table_ids.h"

namespace brennic {

TTableGePaymentBatch::TTableGePaymentBatch() : TBoundTable(u"COMPANY", IDTABLEGEPAYMENTBATCH) {}

}  // namespace brennic
