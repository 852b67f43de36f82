/*
 * The constructor alone fixes file, area, sharing and table id; no record object is bound.
 */
#include "records/base_tables/country_base_table.h"

#include "db/table_ids.h"

namespace brennic {

TBaseTableCountry::TBaseTableCountry() {
  SetTableName(u"COUNTRY.DAT");
  SetDatapath(u"COMMON");
  UseCompany = false;
  SetCountryDependent(true);
  SetTableID(IDTABLECOUNTRY);
}

}  // namespace brennic
