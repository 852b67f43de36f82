/*
 * Sets up the posted payment heads as a company table from the table id.
 */
#include "tables/or/me_posted_payment_head_table.h"

#include "db/table_ids.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableMEPostedPaymentHead::TTableMEPostedPaymentHead() {
  SetUpCompanyTable(*this, IDTABLEMEPOSTEDPAYMENTHEAD);
}

}  // namespace brennic
