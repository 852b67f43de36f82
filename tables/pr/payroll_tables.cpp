/*
 * Ties two payroll table classes to their table ids through the shared company-table setup, the
 * only step in either constructor.
 */
#include "tables/pr/payroll_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTablePrKauptrygging::TTablePrKauptrygging() { SetUpCompanyTable(*this, IDTABLEPRKAUPTRYGGING); }

TTablePrCollectorEntity::TTablePrCollectorEntity() {
  SetUpCompanyTable(*this, IDTABLEPRCOLLECTORENTITY);
}

}  // namespace brennic
