#include "tables/pr/payroll_tables.h"

#include "db/table_ids.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTablePrFishingTrips::TTablePrFishingTrips() { SetUpCompanyTable(*this, IDTABLEPRFISHINGTRIPS); }

TTablePrKauptrygging::TTablePrKauptrygging() { SetUpCompanyTable(*this, IDTABLEPRKAUPTRYGGING); }

TTablePrCollectorEntity::TTablePrCollectorEntity() {
  SetUpCompanyTable(*this, IDTABLEPRCOLLECTORENTITY);
}

}  // namespace brennic
