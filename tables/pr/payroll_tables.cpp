#include "tables/pr/payroll_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTablePrFishingTrips::TTablePrFishingTrips() { SetUpCompanyTable(*this, IDTABLEPRFISHINGTRIPS); }

TTablePrShips::TTablePrShips() { SetUpCompanyTable(*this, IDTABLEPRSHIPS); }

void TTablePrShips::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
